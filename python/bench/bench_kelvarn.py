#!/usr/bin/python3
"""Measures the module beside what NumPy and pandas users would otherwise write, in one run, on
one million dates with the holidays of London and New York (GBLO+USNY):

- adjust(dates, "MF", calendar) against numpy.busday_offset(dates, 0,
  roll="modifiedfollowing", holidays=...) (target: no slower, a ratio of at most 1);
- end_date(dates, "3M", "MF", calendar) against pandas: DateOffset(months=3), then Modified
  Following with CustomBusinessDay (target: at least 50 times faster). pandas runs on a
  sample of 10,000 dates and is scaled to a million, as it applies the business-day offset
  one date at a time;
- year_fraction(starts, ends, "ACT/360") against plain NumPy arithmetic,
  (ends - starts).astype(float) / 360 (target: at most 2 times its time).

Each pair is timed in alternation, so that both meet the same load; the figure of each is the
median of the repetitions' CPU times (which a shared machine disturbs less than wall time),
and every result is checked against the other side's first. Arrays of a million elements are
large enough for the C library to map fresh pages for each one, or not, depending on what was
freed before; the first thing the script does is have every allocation served from the reused
heap, so that both sides' figures are of their computations, not of the kernel's page faults.
Run it with the build's module on PYTHONPATH, best from a Release build:

    PYTHONPATH=build-release/python /usr/bin/python3 python/bench/bench_kelvarn.py [--check]

--check exits with 1 when a target is missed.
"""

import argparse
import ctypes
import statistics
import sys
import time
import warnings

import numpy as np
import pandas as pd

import kelvarn

SIZE = 1_000_000
PANDAS_SAMPLE = 10_000
CENTRES = "GBLO+USNY"


def serve_allocations_from_the_heap():
    """glibc's mallopt: no mmap for large blocks, and freed memory kept for reuse."""
    try:
        libc = ctypes.CDLL("libc.so.6")
    except OSError:
        return
    m_trim_threshold, m_mmap_threshold = -1, -3
    libc.mallopt(m_mmap_threshold, 1 << 30)
    libc.mallopt(m_trim_threshold, (1 << 31) - 1)


def cpu_seconds(call):
    start = time.process_time()
    call()
    return time.process_time() - start


def alternate(ours, theirs, repetitions):
    """Median CPU seconds of each call, timed in turns after one warm-up run of each."""
    ours()
    theirs()
    mine, others = [], []
    for _ in range(repetitions):
        mine.append(cpu_seconds(ours))
        others.append(cpu_seconds(theirs))
    return statistics.median(mine), statistics.median(others)


def pandas_end_dates(starts, holidays):
    """3M Modified Following end dates as pandas writes them: the months by DateOffset, then
    the next business day unless it falls in a later month, else the one before."""
    business_day = pd.offsets.CustomBusinessDay(1, holidays=holidays)
    moved = pd.DatetimeIndex(starts) + pd.DateOffset(months=3)
    with warnings.catch_warnings():  # pandas warns that the offset is applied date by date
        warnings.simplefilter("ignore", pd.errors.PerformanceWarning)
        following = (moved - pd.Timedelta(days=1)) + business_day
        preceding = (moved + pd.Timedelta(days=1)) - business_day
    return following.where(following.month == moved.month, preceding)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--repetitions", type=int, default=9)
    parser.add_argument("--check", action="store_true", help="exit 1 when a target is missed")
    options = parser.parse_args()
    serve_allocations_from_the_heap()

    rng = np.random.default_rng(2023)
    starts = np.datetime64("2000-01-01") + rng.integers(0, 365 * 40, SIZE)
    ends = starts + rng.integers(1, 3650, SIZE)
    calendar = kelvarn.Calendar(CENTRES)
    holidays = calendar.holidays("1990-01-01", "2060-12-31")
    sample = starts[:PANDAS_SAMPLE]

    # The same answers first: the comparison is of equal work.
    np.testing.assert_array_equal(
        kelvarn.adjust(starts, "MF", calendar),
        np.busday_offset(starts, 0, roll="modifiedfollowing", holidays=holidays))
    np.testing.assert_array_equal(
        kelvarn.end_date(sample, "3M", "MF", calendar),
        pandas_end_dates(sample, holidays).to_numpy().astype("M8[D]"))
    np.testing.assert_array_equal(kelvarn.year_fraction(starts, ends, "ACT/360"),
                                  (ends - starts).astype(np.float64) / 360.0)

    rows = []
    ours, theirs = alternate(
        lambda: kelvarn.adjust(starts, "MF", calendar),
        lambda: np.busday_offset(starts, 0, roll="modifiedfollowing", holidays=holidays),
        options.repetitions)
    rows.append(("adjust MF, over numpy.busday_offset", ours, theirs, ours / theirs, "<= 1"))

    ours, theirs = alternate(
        lambda: kelvarn.end_date(starts, "3M", "MF", calendar),
        lambda: pandas_end_dates(sample, holidays),
        max(3, options.repetitions // 3))
    theirs *= SIZE / PANDAS_SAMPLE
    rows.append(("3M end dates, pandas over kelvarn", ours, theirs, theirs / ours, ">= 50"))

    ours, theirs = alternate(
        lambda: kelvarn.year_fraction(starts, ends, "ACT/360"),
        lambda: (ends - starts).astype(np.float64) / 360.0,
        options.repetitions)
    rows.append(("ACT/360 year fractions, over NumPy", ours, theirs, ours / theirs, "<= 2"))

    print(f"{SIZE:,} dates, {CENTRES}; median CPU seconds of {options.repetitions} "
          "alternated repetitions (pandas: a sample of "
          f"{PANDAS_SAMPLE:,} dates, scaled)")
    print(f"{'What':40} {'kelvarn':>9} {'other':>9} {'ratio':>8} {'target':>7}")
    missed = False
    for what, mine, other, ratio, target in rows:
        limit = float(target.split()[1])
        met = ratio <= limit if target.startswith("<=") else ratio >= limit
        missed |= not met
        print(f"{what:40} {mine:9.4f} {other:9.4f} {ratio:8.2f} {target:>7}"
              f"{'' if met else '  MISSED'}")
    return 1 if options.check and missed else 0


if __name__ == "__main__":
    sys.exit(main())
