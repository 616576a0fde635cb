"""A book valued on a Dask cluster of two worker processes gives what one process gives: the
calendar, holiday file included, travels to the workers in its pickle, and the module runs in
each worker as it runs here."""

import os

import numpy as np
import pandas as pd
import pytest

import kelvarn

dask_dataframe = pytest.importorskip(
    "dask.dataframe",
    reason="dask is not installed (scripts/install-deps.sh installs python3-dask)")
distributed = pytest.importorskip(
    "distributed",
    reason="distributed is not installed (scripts/install-deps.sh installs python3-distributed)")

# Debian's tornado warns of its own event-loop set-up when distributed starts it.
pytestmark = pytest.mark.filterwarnings("ignore:make_current is deprecated:DeprecationWarning")


def make_book(size, seed):
    rng = np.random.default_rng(seed)
    starts = np.datetime64("2015-01-01") + rng.integers(0, 365 * 20, size)
    starts[rng.random(size) < 0.01] = np.datetime64("NaT")  # missing starts give missing results
    return pd.DataFrame({
        "start": starts.astype("M8[ns]"),
        "tenor": rng.choice(["1W", "1M", "3M", "6M", "1Y", "5Y", "FRA3"], size),
        "basis": rng.choice(["ACT/360", "ACT/365", "30/360"], size),
    }, index=pd.Index([f"T{n:05d}" for n in range(size)], name="trade"))


def value(book, calendar):
    """One partition's end dates, days and year fractions; the basis varies by deal."""
    valued = book.assign(end=kelvarn.end_date(book["start"], book["tenor"], "MF", calendar),
                         days=np.nan, years=np.nan)
    for basis, deals in book.groupby("basis"):
        ends = valued.loc[deals.index, "end"]
        valued.loc[deals.index, "days"] = kelvarn.days(deals["start"], ends, basis)
        valued.loc[deals.index, "years"] = kelvarn.year_fraction(deals["start"], ends, basis)
    return valued


def test_a_book_valued_on_two_worker_processes_equals_one_process(tmp_path):
    closing_days = tmp_path / "closing.txt"
    closing_days.write_text("\n".join(str(np.datetime64("2016-01-04") + 7 * n)
                                      for n in range(1000)))  # every Monday for 19 years
    calendar = kelvarn.Calendar("GBLO+USNY", files=[closing_days])
    closing_days.unlink()  # the workers can only have the days from the calendar's pickle

    book = make_book(20_000, seed=8)
    here = value(book, calendar)
    assert (here["end"] != value(book, "GBLO+USNY")["end"]).any()  # the file's days count
    assert here["end"].isna().sum() == book["start"].isna().sum()

    with distributed.LocalCluster(n_workers=2, threads_per_worker=2, processes=True,
                                  dashboard_address=None) as cluster, \
            distributed.Client(cluster) as client:
        worker_processes = set(client.run(os.getpid).values())
        assert len(worker_processes) == 2 and os.getpid() not in worker_processes
        partitions = dask_dataframe.from_pandas(book, npartitions=8)
        meta = here.iloc[:0]
        valued = partitions.map_partitions(value, calendar, meta=meta).compute()

    pd.testing.assert_frame_equal(valued, here)
