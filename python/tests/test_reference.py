"""The module against independent references: kvdate, the command-line calculator, on whole
deals (the same results to the last bit); NumPy's business-day functions for the conventions
and business days; and the day-count and month rules written out here in plain Python from
their definitions, over the whole span of years 301 to 9999."""

import calendar as pycalendar
import csv
import datetime as dt
import io
import json
import random
import subprocess

import numpy as np
import pandas as pd
import pytest

import kelvarn

D = np.datetime64
CALENDARS = ["none", "GBLO", "USNY", "EUTA", "JPTO", "CHZU", "GBLO+USNY", "EUTA+JPTO+CHZU"]


def random_deals(count, seed):
    rng = random.Random(seed)
    tenors, conventions, bases = (list(kelvarn.tenors()), list(kelvarn.conventions()),
                                  list(kelvarn.bases()))
    first = dt.date(1975, 1, 1).toordinal()
    deals = []
    for _ in range(count):
        start = dt.date.fromordinal(first + rng.randrange(0, 365 * 80)).isoformat()
        deals.append((start, rng.choice(tenors), rng.choice(conventions), rng.choice(bases),
                      rng.choice([1, 2, 4]), rng.choice(CALENDARS)))
    return deals


# Deals chosen for what they exercise, then deals drawn at random from every name.
KVDATE_DEALS = [
    ("2023-06-30", "3M", "MF", "ACT/360", 1, "none"),
    ("2023-02-08", "3M", "MF", "ACT/365", 1, "GBLO"),
    ("2024-03-25", "1W", "MF", "ACT/365", 1, "GBLO+USNY"),
    ("2024-02-29", "1Y", "P", "30/360", 1, "USNY"),
    ("2023-01-31", "1M", "F", "30E+/360", 1, "EUTA"),
    ("2023-06-30", "FRA6", "IMM-PRECEDING", "ACT/ACT", 2, "JPTO"),
    ("2023-06-30", "F12", "MF", "ACT/ACT", 4, "CHZU"),
    ("1999-12-31", "30Y", "MF", "30E/360", 1, "EUTA+JPTO+CHZU"),
] + random_deals(90, seed=1)


def kvdate_end(kvdate, start, tenor, convention, basis, frequency, calendar, files=()):
    command = [kvdate, "end", start, tenor, "--convention", convention, "--basis", basis,
               "--frequency", str(frequency), "--calendar", calendar, "--json"]
    for file in files:
        command += ["--holidays", str(file)]
    return subprocess.run(command, capture_output=True, text=True, timeout=60)


@pytest.mark.parametrize("deal", KVDATE_DEALS, ids=[" ".join(map(str, d)) for d in KVDATE_DEALS])
def test_a_deal_gives_what_kvdate_end_gives_to_the_last_bit(kvdate, deal):
    start, tenor, convention, basis, frequency, calendar = deal
    run = kvdate_end(kvdate, *deal)
    assert run.returncode == 0, run.stderr
    expected = json.loads(run.stdout)
    end = kelvarn.end_date(start, tenor, convention, calendar)
    assert end.isoformat() == expected["end"]
    days = kelvarn.days(start, end, basis, frequency=frequency, calendar=calendar)
    assert days == expected["days"] and type(days) is int
    years = kelvarn.year_fraction(start, end, basis, frequency, calendar)
    assert years == expected["years"]  # JSON writes the shortest text that reads back exactly


def test_a_book_in_arrays_gives_what_the_deals_one_by_one_give():
    book = pd.DataFrame(KVDATE_DEALS, columns=["start", "tenor", "convention", "basis",
                                               "frequency", "calendar"])
    book["start"] = pd.to_datetime(book["start"])
    for (convention, basis, frequency, calendar), deals in book.groupby(
            ["convention", "basis", "frequency", "calendar"]):
        ends = kelvarn.end_date(deals["start"], deals["tenor"], convention, calendar)
        fractions = kelvarn.year_fraction(deals["start"], ends, basis, frequency, calendar)
        for (_, deal), end, years in zip(deals.iterrows(), ends, fractions):
            alone = kelvarn.end_date(deal["start"], deal["tenor"], convention, calendar)
            assert end == alone
            assert years == kelvarn.year_fraction(deal["start"], alone, basis, frequency, calendar)


def test_failures_are_kvdate_failures(kvdate, tmp_path):
    holidays = tmp_path / "imm.txt"
    holidays.write_text("# the IMM date of June 2023\n2023-06-21\n")
    run = kvdate_end(kvdate, "2023-06-20", "1D", "IMM", "ACT/360", 1, "none", [holidays])
    assert run.returncode == 1 and "Holiday defined on ImmDay" in run.stderr
    with pytest.raises(kelvarn.ElementError, match="Holiday defined on ImmDay"):
        kelvarn.end_date("2023-06-20", "1D", "IMM", kelvarn.Calendar(files=[holidays]))

    run = kvdate_end(kvdate, "9990-06-30", "30Y", "MF", "ACT/360", 1, "none")
    assert run.returncode == 1 and "after 31 December 9999" in run.stderr
    with pytest.raises(kelvarn.ElementError, match="10020-06-30 is outside 0301-01-01 to 9999"):
        kelvarn.end_date("9990-06-30", "30Y")


def test_a_holiday_file_counts_as_kvdate_counts_it(kvdate, tmp_path):
    holidays = tmp_path / "extra.txt"
    holidays.write_text("2023-09-29\n2023-09-28\n")
    run = kvdate_end(kvdate, "2023-06-30", "3M", "MF", "ACT/360", 1, "GBLO", [holidays])
    expected = json.loads(run.stdout)
    calendar = kelvarn.Calendar("GBLO", files=[holidays])
    end = kelvarn.end_date("2023-06-30", "3M", "MF", calendar)
    assert end.isoformat() == expected["end"] == "2023-09-27"
    assert kelvarn.year_fraction("2023-06-30", end, "ACT/360", 1, calendar) == expected["years"]


def test_thousands_of_deals_give_what_kvdate_batch_gives(kvdate):
    """kvdate batch takes the calendar line by line and prints years to six decimals; the end
    dates and days must be the same, the years the same when rounded so."""
    deals = random_deals(3000, seed=2)
    lines = io.StringIO()
    writer = csv.writer(lines)
    writer.writerow(["start", "tenor", "convention", "basis", "calendar"])
    for start, tenor, convention, basis, _, calendar in deals:
        writer.writerow([start, tenor, convention, basis, calendar])
    run = subprocess.run([kvdate, "batch"], input=lines.getvalue(), capture_output=True,
                         text=True, timeout=120)
    expected = pd.read_csv(io.StringIO(run.stdout), keep_default_na=False, dtype=str)
    assert len(expected) == len(deals)

    book = pd.DataFrame(deals, columns=["start", "tenor", "convention", "basis", "frequency",
                                        "calendar"])
    for (convention, basis, calendar), rows in book.groupby(["convention", "basis", "calendar"]):
        ends = kelvarn.end_date(rows["start"].to_numpy(), rows["tenor"].to_numpy(), convention,
                                calendar, errors="coerce")
        days = kelvarn.days(rows["start"].to_numpy(), ends, basis, calendar=calendar)
        years = kelvarn.year_fraction(rows["start"].to_numpy(), ends, basis, 1, calendar)
        reference = expected.loc[rows.index]
        failed = reference["error"] != ""
        assert np.array_equal(np.isnat(ends), failed.to_numpy())
        np.testing.assert_array_equal(ends[~failed], reference["end"][~failed].to_numpy("M8[D]"))
        np.testing.assert_array_equal(days[~failed], reference["days"][~failed].astype(float))
        for ours, theirs in zip(years[~failed], reference["years"][~failed]):
            assert f"{ours:.6f}" == theirs


def numpy_holidays(calendar):
    return kelvarn.holidays(calendar, "1960-01-01", "2110-12-31")


@pytest.mark.parametrize("calendar", CALENDARS)
def test_conventions_and_business_days_agree_with_numpy(calendar):
    rng = np.random.default_rng(3)
    dates = D("1970-01-01") + rng.integers(0, 365 * 130, 100_000)
    holidays = numpy_holidays(calendar)
    for convention, roll in [("F", "following"), ("P", "preceding"),
                             ("MF", "modifiedfollowing")]:
        np.testing.assert_array_equal(
            kelvarn.adjust(dates, convention, calendar),
            np.busday_offset(dates, 0, roll=roll, holidays=holidays), err_msg=convention)
    np.testing.assert_array_equal(kelvarn.is_business_day(dates, calendar),
                                  np.is_busday(dates, holidays=holidays))


def test_actual_day_counts_agree_with_numpy_arithmetic():
    rng = np.random.default_rng(4)
    starts = D("0301-01-01") + rng.integers(0, 3_540_000, 200_000)
    ends = np.minimum(starts + rng.integers(-20_000, 20_000, starts.size), D("9999-12-31"))
    ends = np.maximum(ends, D("0301-01-01"))
    counts = (ends - starts).astype(np.int64)
    np.testing.assert_array_equal(kelvarn.days(starts, ends, "ACT/360"), counts)
    np.testing.assert_array_equal(kelvarn.year_fraction(starts, ends, "ACT/360"), counts / 360.0)
    np.testing.assert_array_equal(kelvarn.year_fraction(starts, ends, "ACT/365"), counts / 365.0)


def thirty_360_days(basis, start, end):
    """The 30-day-month counts, from their definitions."""
    (y1, m1, d1), (y2, m2, d2) = (start.year, start.month, start.day), (end.year, end.month,
                                                                        end.day)
    if basis == "30/360":  # US: a 31st starts as the 30th; an end on the 31st after a 30th too
        if d1 == 31:
            d1 = 30
        if d2 == 31 and d1 == 30:
            d2 = 30
    elif basis == "30E/360":  # any 31st is the 30th
        d1, d2 = min(d1, 30), min(d2, 30)
    elif basis == "30E+/360":  # a 31st starts as the 30th; an end on the 31st is the 1st after
        d1 = min(d1, 30)
        if d2 == 31:
            d2, m2 = 1, m2 + 1
    return 360 * (y2 - y1) + 30 * (m2 - m1) + (d2 - d1)


@pytest.mark.parametrize("basis", ["30/360", "30E/360", "30E+/360"])
def test_thirty_day_month_counts_agree_with_their_definitions_in_every_year(basis):
    rng = np.random.default_rng(5)
    starts = D("0301-01-01") + rng.integers(0, 3_540_000, 20_000)
    # Month ends, where the rules differ, one pair in four.
    month_end = rng.random(starts.size) < 0.25
    starts[month_end] = (starts[month_end].astype("M8[M]") + 1).astype("M8[D]") - 1
    ends = np.minimum(starts + rng.integers(0, 2_000, starts.size), D("9999-12-31"))
    ends[::4] = (ends[::4].astype("M8[M]") + 1).astype("M8[D]") - 1
    expected = [thirty_360_days(basis, s, e)
                for s, e in zip(starts.astype(object), ends.astype(object))]
    np.testing.assert_array_equal(kelvarn.days(starts, ends, basis), expected)
    np.testing.assert_array_equal(kelvarn.year_fraction(starts, ends, basis),
                                  np.array(expected) / 360.0)


def add_months(date, months):
    """The library's month arithmetic: a day the target month lacks is its last day."""
    total = date.year * 12 + date.month - 1 + months
    year, month = divmod(total, 12)
    last = pycalendar.monthrange(year, month + 1)[1]
    return dt.date(year, month + 1, min(date.day, last))


def roll(date, convention):
    """Weekends only: Following, Preceding, Modified Following."""
    step = -1 if convention == "P" else 1
    moved = date
    while moved.weekday() >= 5:
        moved += dt.timedelta(days=step)
    if convention == "MF" and moved.month != date.month:
        return roll(date, "P")
    return moved


TENOR_MONTHS = {"1M": 1, "3M": 3, "6M": 6, "9M": 9, "1Y": 12, "2Y": 24, "5Y": 60, "30Y": 360,
                "F1": 3, "F5": 15, "F12": 36, "FRA1": 1, "FRA7": 7, "FRA12": 12}
TENOR_DAYS = {"1D": 1, "1W": 7}


@pytest.mark.parametrize("convention", ["MF", "F", "P"])
def test_end_dates_agree_with_month_arithmetic_in_every_year(convention):
    rng = random.Random(6)
    first, last = dt.date(301, 1, 1).toordinal(), dt.date(9960, 12, 31).toordinal()
    starts = [dt.date.fromordinal(rng.randrange(first, last)) for _ in range(20_000)]
    tenors = [rng.choice(list(TENOR_MONTHS) + list(TENOR_DAYS)) for _ in starts]
    expected = []
    for start, tenor in zip(starts, tenors):
        moved = (start + dt.timedelta(days=TENOR_DAYS[tenor]) if tenor in TENOR_DAYS
                 else add_months(start, TENOR_MONTHS[tenor]))
        expected.append(roll(moved, convention))
    ends = kelvarn.end_date(np.array(starts, dtype="M8[D]"), tenors, convention)
    np.testing.assert_array_equal(ends, np.array(expected, dtype="M8[D]"))


def test_imm_dates_are_third_wednesdays_in_every_year():
    def third_wednesday(year, month):
        first = dt.date(year, month, 1)
        return first + dt.timedelta(days=(2 - first.weekday()) % 7 + 14)

    def imm_on_or_before(date):
        year, month = date.year, date.month - (date.month - 1) % 3 + 2  # the quarter's last month
        while True:
            candidate = third_wednesday(year, month)
            if candidate <= date:
                return candidate
            month -= 3
            if month < 1:
                year, month = year - 1, month + 12

    rng = random.Random(7)
    first, last = dt.date(302, 1, 1).toordinal(), dt.date(9999, 12, 31).toordinal()
    dates = [dt.date.fromordinal(rng.randrange(first, last)) for _ in range(20_000)]
    np.testing.assert_array_equal(
        kelvarn.adjust(np.array(dates, dtype="M8[D]"), "IMM-PRECEDING"),
        np.array([imm_on_or_before(d) for d in dates], dtype="M8[D]"))


def test_weekdays_agree_with_numpy_in_every_year():
    dates = np.arange(D("0301-01-01"), D("9999-12-31") + 1)
    np.testing.assert_array_equal(kelvarn.is_business_day(dates), np.is_busday(dates))
    np.testing.assert_array_equal(kelvarn.adjust(dates, "F"),
                                  np.busday_offset(dates, 0, roll="following"))
