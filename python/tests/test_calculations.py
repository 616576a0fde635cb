"""The calculations, on hand-worked cases: end dates, conventions, business days, day counts,
holiday lists and the names of terms. Weekdays and holidays are worked out from the calendar
(1 September 2023 was a Friday) and the published bank holidays."""

import concurrent.futures
import datetime as dt

import numpy as np
import pandas as pd
import pytest

import kelvarn

D = np.datetime64

END_DATES = [
    # (start, tenor, convention, calendar, end, why)
    ("2023-06-30", "3M", "MF", None, "2023-09-29", "30 Sep is a Saturday; 2 Oct a later month"),
    ("2023-06-30", "3M", "F", None, "2023-10-02", "the Monday after"),
    ("2023-06-30", "3M", "P", None, "2023-09-29", "the Friday before"),
    ("2023-06-30", "1D", "MF", None, "2023-07-03", "Saturday 1 July rolls to Monday"),
    ("2023-01-31", "1M", "MF", None, "2023-02-28", "no 31 February: the month's last day"),
    ("2024-01-31", "1M", "MF", None, "2024-02-29", "a leap year"),
    ("2024-02-29", "1Y", "MF", None, "2025-02-28", "29 February in a common year"),
    ("2023-06-30", "F1", "MF", None, "2023-09-29", "a futures strip is a quarter"),
    ("2023-06-30", "FRA6", "MF", None, "2023-12-29", "30 Dec a Saturday, 1 Jan a later month"),
    ("2023-06-30", "3M", "IMM-PRECEDING", None, "2023-09-20", "the third Wednesday of September"),
    ("2023-06-30", "3M", "IMM", None, "2023-12-20", "30 September is past September's"),
    ("2023-02-08", "3M", "MF", "GBLO", "2023-05-09", "8 May 2023, the coronation holiday"),
    ("2023-02-08", "3M", "MF", None, "2023-05-08", "a Monday without holidays"),
    ("2024-03-25", "1W", "MF", "GBLO+USNY", "2024-04-02", "1 April 2024, Easter Monday in London"),
    ("2023-12-18", "1W", "F", "GBLO", "2023-12-27", "Christmas Day and Boxing Day"),
    ("2023-06-27", "1W", "F", "USNY", "2023-07-05", "Independence Day in New York"),
    ("2023-06-27", "1W", "F", "GBLO", "2023-07-04", "not in London"),
]


@pytest.mark.parametrize("start, tenor, convention, calendar, end, why", END_DATES,
                         ids=[f"{r[0]} {r[1]} {r[2]} {r[3]}" for r in END_DATES])
def test_end_dates_of_hand_worked_deals(start, tenor, convention, calendar, end, why):
    assert kelvarn.end_date(start, tenor, convention, calendar) == dt.date.fromisoformat(end), why


def test_one_call_computes_a_book_of_tenors_and_conventions_alike():
    starts = np.array([r[0] for r in END_DATES], dtype="M8[D]")
    tenors = np.array([r[1] for r in END_DATES])
    for convention in ("MF", "F", "P", "IMM", "IMM-PRECEDING"):
        for calendar in (None, "GBLO", "GBLO+USNY"):
            rows = [r for r in END_DATES if r[2] == convention and r[3] == calendar]
            if not rows:
                continue
            picked = [END_DATES.index(r) for r in rows]
            np.testing.assert_array_equal(
                kelvarn.end_date(starts[picked], tenors[picked], convention, calendar),
                np.array([r[4] for r in rows], dtype="M8[D]"))


ADJUSTMENTS = [
    # (date, convention, calendar, adjusted, why)
    ("2023-09-30", "MF", None, "2023-09-29", "Saturday; Monday is in October"),
    ("2023-09-30", "F", None, "2023-10-02", "Saturday to Monday"),
    ("2023-09-30", "P", None, "2023-09-29", "Saturday to Friday"),
    ("2023-09-30", "Modified Following", None, "2023-09-29", "the convention's text"),
    ("2023-09-29", "P", None, "2023-09-29", "a business day stays"),
    ("2023-04-30", "F", None, "2023-05-01", "Sunday to Monday"),
    ("2023-04-30", "F", "GBLO", "2023-05-02", "1 May 2023, the early May bank holiday"),
    ("2023-04-30", "MF", "GBLO", "2023-04-28", "2 May is a later month"),
    ("2023-12-25", "F", "GBLO", "2023-12-27", "Christmas Day and Boxing Day"),
    ("2023-12-25", "P", "GBLO", "2023-12-22", "back to the Friday"),
    ("2023-07-04", "F", "USNY", "2023-07-05", "Independence Day"),
    ("2023-07-04", "F", "GBLO", "2023-07-04", "a business day in London"),
    ("2023-01-02", "F", "JPTO", "2023-01-04", "Tokyo's bank holidays to 3 January"),
    ("2023-05-01", "F", "EUTA", "2023-05-02", "Labour Day, a TARGET closing day"),
    ("2023-06-21", "IMM", None, "2023-06-21", "the third Wednesday of June"),
    ("2023-06-20", "IMM", None, "2023-06-21", "the day before: June's"),
    ("2023-06-22", "IMM", "GBLO", "2023-09-20", "the day after: September's"),
    ("2023-12-21", "IMM", None, "2024-03-20", "on into the next year"),
    ("2023-06-21", "IMM-PRECEDING", None, "2023-06-21", "the third Wednesday of June"),
    ("2023-06-20", "IMM-PRECEDING", None, "2023-03-15", "the day before: March's"),
    ("2023-01-10", "IMM-PRECEDING", "GBLO", "2022-12-21", "back into the year before"),
]


@pytest.mark.parametrize("date, convention, calendar, adjusted, why", ADJUSTMENTS,
                         ids=[f"{r[0]} {r[1]} {r[2]}" for r in ADJUSTMENTS])
def test_conventions_on_hand_worked_dates(date, convention, calendar, adjusted, why):
    assert kelvarn.adjust(D(date), convention, calendar) == D(adjusted, "D"), why


def test_an_imm_date_that_is_a_holiday_is_a_failed_element(tmp_path):
    file = tmp_path / "imm.txt"
    file.write_text("2023-06-21\n")
    calendar = kelvarn.Calendar(files=[file])
    dates = pd.Series(pd.to_datetime(["2023-06-21", "2023-09-20"]), index=["a", "b"])
    with pytest.raises(kelvarn.ElementError,
                       match=r"^adjust\[0\] \(index 'a'\): Holiday defined on ImmDay$"):
        kelvarn.adjust(dates, "IMM", calendar)
    pd.testing.assert_series_equal(
        kelvarn.adjust(dates, "IMM", calendar, errors="coerce"),
        pd.Series(pd.to_datetime([None, "2023-09-20"]), index=["a", "b"]))
    with pytest.raises(kelvarn.ElementError, match=r"^end_date: Holiday defined on ImmDay$"):
        kelvarn.end_date("2023-06-20", "1D", "IMM", calendar)


def test_a_result_before_the_first_day_is_refused():
    # The IMM date before 1 February 301 is in December 300, which the module does not name.
    with pytest.raises(kelvarn.ElementError, match="^adjust: the adjusted date 0300-12-"):
        kelvarn.adjust("0301-02-01", "IMM-PRECEDING")
    assert kelvarn.adjust("0301-02-01", "IMM-PRECEDING", errors="coerce") is None


BUSINESS_DAYS = [
    # (date, calendar, business day)
    ("2023-05-08", None, True),
    ("2023-05-08", "GBLO", False),
    ("2023-05-08", "GBLO+USNY", False),
    ("2023-07-04", "USNY", False),
    ("2023-07-04", "GBLO", True),
    ("2023-09-30", None, False),  # Saturday
    ("2023-10-01", "JPTO", False),  # Sunday
    ("2023-01-03", "JPTO", False),
    ("2023-08-01", "CHZU", False),  # Swiss National Day
    ("2023-08-01", "EUTA", True),
]


def test_business_days_of_hand_worked_dates():
    for date, calendar, expected in BUSINESS_DAYS:
        assert kelvarn.is_business_day(date, calendar) is expected, (date, calendar)


def test_business_days_of_an_array_missing_ones_false():
    dates = np.array(["2023-05-08", "NaT", "2023-05-09", "2023-05-13"], dtype="M8[D]")
    np.testing.assert_array_equal(kelvarn.is_business_day(dates, "GBLO"),
                                  [False, False, True, False])


DAY_COUNTS = [
    # (start, end, basis, days, why)
    ("2023-06-30", "2023-09-29", "ACT/360", 91, "actual days"),
    ("2023-09-29", "2023-06-30", "ACT/360", -91, "an end before the start"),
    ("2023-01-01", "2024-01-01", "ACT/365", 365, "a common year"),
    ("2024-01-01", "2025-01-01", "Actual/365", 366, "a leap year, by the basis' text"),
    ("2023-01-31", "2023-02-28", "30/360", 28, "the 31st starts as the 30th"),
    ("2023-01-30", "2023-03-31", "30/360", 60, "an end on the 31st after a 30th is the 30th"),
    ("2023-01-15", "2023-03-31", "30/360", 76, "after the 15th it stays the 31st"),
    ("2023-01-15", "2023-03-31", "30E/360", 75, "any 31st is the 30th"),
    ("2023-01-31", "2023-02-28", "30e/360", 28, "in any case"),
    ("2023-01-31", "2023-03-31", "30E+/360", 61, "an end on the 31st is 1 April"),
    ("2023-01-15", "2023-12-31", "30E+/360", 346, "31 December is 1 January"),
]


@pytest.mark.parametrize("start, end, basis, count, why", DAY_COUNTS,
                         ids=[f"{r[2]} {r[0]} {r[1]}" for r in DAY_COUNTS])
def test_days_and_year_fractions_of_hand_worked_periods(start, end, basis, count, why):
    days = kelvarn.days(start, end, basis)
    assert type(days) is int and days == count, why
    denominator = 365 if "365" in basis else 360
    assert kelvarn.year_fraction(start, end, basis) == count / denominator, why


def test_day_counts_of_arrays_are_float64_with_nan_where_a_date_is_missing():
    starts = np.array(["2023-06-30", "NaT", "2023-01-31"], dtype="M8[D]")
    ends = pd.Series(pd.to_datetime(["2023-09-29", "2023-09-29", None]))
    counts = kelvarn.days(starts, ends, "ACT/360")
    assert counts.dtype == np.float64
    np.testing.assert_array_equal(counts, [91.0, np.nan, np.nan])
    np.testing.assert_array_equal(kelvarn.year_fraction(starts, ends, "ACT/360"),
                                  [91 / 360, np.nan, np.nan])
    assert np.isnan(kelvarn.days(None, "2023-06-30", "ACT/360"))


def test_every_basis_frequency_and_convention_the_library_names_is_taken():
    for code, text in kelvarn.bases().items():
        for frequency in list(kelvarn.frequencies()) + [1, 2, 4, "Semi-annual"]:
            by_code = kelvarn.year_fraction("2023-06-30", "2023-12-29", code, frequency, "GBLO")
            assert by_code == kelvarn.year_fraction("2023-06-30", "2023-12-29", text.upper(),
                                                    frequency, "GBLO")
            assert np.isfinite(by_code)
    for code, text in kelvarn.conventions().items():
        assert kelvarn.adjust("2023-06-30", code) == kelvarn.adjust("2023-06-30", text.lower())


def test_names_of_the_terms():
    assert kelvarn.conventions() == {"MF": "Modified Following", "P": "Preceding",
                                     "F": "Following", "IMM": "Next IMM date",
                                     "IMM-PRECEDING": "Preceding IMM date"}
    assert kelvarn.frequencies() == {"1": "Annual", "2": "Semi-annual", "4": "Quarterly"}
    bases = kelvarn.bases()
    for code, text in [("ACT/365", "Actual/365"), ("ACT/360", "Actual/360"),
                       ("30/360", "30/360"), ("30E/360", "30E/360"), ("30E+/360", "30E+/360")]:
        assert bases[code] == text
    assert list(kelvarn.tenors()) == (
        ["1D", "1W", "1M", "3M", "6M", "9M", "1Y", "2Y", "3Y", "4Y", "5Y", "7Y", "10Y", "15Y",
         "20Y", "30Y"] + [f"F{n}" for n in range(1, 13)] + [f"FRA{n}" for n in range(1, 13)])
    assert list(kelvarn.business_centres()) == [
        "EUTA", "GBLO", "USNY", "JPTO", "CHZU", "USGS", "CATO", "NOOS", "SEST", "DKCO",
        "PLWA", "ZAJO", "AUSY", "NZAU", "NZWE", "HKHK", "SGSI", "CNBE", "INMU"]
    assert kelvarn.business_centres()["GBLO"] == "London"


HOLIDAY_LISTS = [
    # (calendar, first, last, holidays)
    ("GBLO", "2023-01-01", "2023-06-30",
     ["2023-01-02", "2023-04-07", "2023-04-10", "2023-05-01", "2023-05-08", "2023-05-29"]),
    # Christmas Day 2022 was a Sunday, made up for on Tuesday 27 December.
    ("GBLO", "2022-12-24", "2022-12-28", ["2022-12-26", "2022-12-27"]),
    ("gblo+usny", "2023-07-01", "2023-09-30", ["2023-07-04", "2023-08-28", "2023-09-04"]),
    ("none", "2023-01-01", "2023-12-31", []),
    ("USNY", "2023-07-04", "2023-07-04", ["2023-07-04"]),
]


@pytest.mark.parametrize("calendar, first, last, expected", HOLIDAY_LISTS,
                         ids=[f"{r[0]} {r[1]} {r[2]}" for r in HOLIDAY_LISTS])
def test_holidays_between_two_dates_on_weekdays(calendar, first, last, expected):
    result = kelvarn.holidays(calendar, first, last)
    assert result.dtype == np.dtype("M8[D]")
    np.testing.assert_array_equal(result, np.array(expected, dtype="M8[D]"))
    np.testing.assert_array_equal(kelvarn.Calendar(calendar).holidays(D(first), D(last)), result)


def test_holidays_want_two_dates_in_order():
    with pytest.raises(ValueError, match=r"first \(2023-02-01\) is after last \(2023-01-01\)"):
        kelvarn.holidays("GBLO", "2023-02-01", "2023-01-01")
    with pytest.raises(ValueError, match="last: a missing date"):
        kelvarn.holidays("GBLO", "2023-02-01", None)
    with pytest.raises(TypeError, match="first: one date, not an array"):
        kelvarn.holidays("GBLO", ["2023-02-01"], "2023-03-01")
    with pytest.raises(kelvarn.ElementError, match="first: 0001-01-01 is outside"):
        kelvarn.holidays("GBLO", "0001-01-01", "2023-03-01")


def test_threads_share_a_calendar_and_get_what_one_thread_gets():
    calendar = kelvarn.Calendar("GBLO+USNY")
    rng = np.random.default_rng(7)
    books = [D("2000-01-01") + rng.integers(0, 15000, 50_000) for _ in range(8)]
    alone = [kelvarn.end_date(book, "3M", "MF", calendar) for book in books]
    with concurrent.futures.ThreadPoolExecutor(4) as pool:
        together = list(pool.map(lambda book: kelvarn.end_date(book, "3M", "MF", calendar), books))
    for one, other in zip(alone, together):
        np.testing.assert_array_equal(one, other)
