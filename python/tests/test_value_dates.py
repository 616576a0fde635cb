"""Spot and value dates of the currencies and pairs, and the end-of-month rule, on cases worked
by hand from the printed calendar and the centres' published holidays (TARGET closes on Good
Friday and Easter Monday; England's 2023 bank holidays include the coronation on 8 May; New
York's include 4 July; Tokyo's Golden Week is 3 to 5 May), then checked against kvdate, the
command line over the same library."""

import datetime as dt
import subprocess

import numpy as np
import pandas as pd
import pytest

import kelvarn

D = np.datetime64

SPOTS = [
    # (currency or pair, trade date, spot, why)
    ("EUR", "2024-03-28", "2024-04-03", "Good Friday and Easter Monday"),
    ("EUR", "2023-06-30", "2023-07-04", "over the weekend"),
    ("GBP", "2023-12-25", "2023-12-27", "the same day, past Christmas and Boxing Day"),
    ("USD", "2023-07-03", "2023-07-06", "Independence Day"),
    ("JPY", "2023-05-02", "2023-05-09", "Golden Week"),
    ("CHF", "2023-05-17", "2023-05-22", "Ascension Day in Zurich"),
    ("EUR/GBP", "2023-05-04", "2023-05-09", "the coronation holiday in London"),
    ("GBPUSD", "2023-07-03", "2023-07-05", "the dollar's holiday on the way does not count"),
]


@pytest.mark.parametrize("market, trade, spot, why", SPOTS, ids=[f"{r[0]} {r[1]}" for r in SPOTS])
def test_spot_of_hand_worked_trades(market, trade, spot, why):
    assert kelvarn.spot(market, trade) == dt.date.fromisoformat(spot), why


def test_spot_over_an_array_keeps_missing_trades_missing():
    trades = np.array(["2024-03-28", "NaT", "2023-06-30"], dtype="M8[D]")
    np.testing.assert_array_equal(kelvarn.spot("eur", trades),
                                  np.array(["2024-04-03", "NaT", "2023-07-04"], dtype="M8[D]"))


VALUES = [
    # (market, tenor, trade date, eom, start, end, why)
    ("EUR", "1M", "2023-04-26", True, "2023-04-28", "2023-05-31", "month end to month end"),
    ("EUR", "1M", "2023-04-26", False, "2023-04-28", "2023-05-29", "28 May a Sunday"),
    ("EUR", "FRA1", "2023-04-26", True, "2023-04-28", "2023-05-31", "a tenor code"),
    ("GBP", "O/N", "2023-12-22", True, "2023-12-22", "2023-12-27", "over Christmas"),
    ("EUR", "T/N", "2024-03-28", True, "2024-04-02", "2024-04-03", "over Easter"),
    ("EUR/GBP", "S/W", "2023-05-04", True, "2023-05-09", "2023-05-16", "a week from spot"),
    ("EURGBP", "SN", "2023-05-04", True, "2023-05-09", "2023-05-10", "the next business day"),
    ("GBP", "2W", "2023-07-01", True, "2023-07-03", "2023-07-17", "two weeks from Monday"),
    ("USD", "1Y6M", "2023-06-28", True, "2023-06-30", "2024-12-31", "18 months, month end"),
    ("USD", "10B", "2023-06-28", True, "2023-06-30", "2023-07-17", "4 July is skipped"),
]


@pytest.mark.parametrize("market, tenor, trade, eom, start, end, why", VALUES,
                         ids=[f"{r[0]} {r[1]} {r[2]} {r[3]}" for r in VALUES])
def test_value_dates_of_hand_worked_trades(market, tenor, trade, eom, start, end, why):
    assert kelvarn.value_dates(market, tenor, trade, eom) == (
        dt.date.fromisoformat(start), dt.date.fromisoformat(end)), why


def test_value_dates_take_the_form_of_the_trade_dates():
    trades = pd.Series(pd.to_datetime(["2023-04-26", None]), index=["a", "b"], name="trade")
    starts, ends = kelvarn.value_dates("EUR", "1M", trades)
    pd.testing.assert_series_equal(
        starts, pd.Series(pd.to_datetime(["2023-04-28", None]), index=["a", "b"], name="trade"))
    pd.testing.assert_series_equal(
        ends, pd.Series(pd.to_datetime(["2023-05-31", None]), index=["a", "b"], name="trade"))
    starts, ends = kelvarn.value_dates("EUR", "3M", np.array(["2023-06-28"], dtype="M8[D]"))
    assert starts.dtype == np.dtype("M8[D]") and ends.dtype == np.dtype("M8[D]")


def test_a_date_past_9999_is_an_element_error_or_missing_under_coerce():
    with pytest.raises(kelvarn.ElementError, match=r"spot: the spot date 10000-01-04"):
        kelvarn.spot("EUR", "9999-12-31")
    starts, ends = kelvarn.value_dates("EUR", "1M", ["9999-12-29", "2023-04-26"], errors="coerce")
    np.testing.assert_array_equal(starts, np.array(["NaT", "2023-04-28"], dtype="M8[D]"))
    np.testing.assert_array_equal(ends, np.array(["NaT", "2023-05-31"], dtype="M8[D]"))


END_OF_MONTH = [
    # (start, tenor, calendar, end with the rule, end without, why)
    ("2023-04-28", "1M", None, "2023-05-31", "2023-05-29", "Friday 28 April ends April"),
    ("2023-06-30", "3M", None, "2023-09-29", "2023-09-29", "the same: 30 September a Saturday"),
    ("2023-02-28", "1M", None, "2023-03-31", "2023-03-28", "28 February ends February"),
    ("2023-04-27", "1M", None, "2023-05-29", "2023-05-29", "not the month's last business day"),
    ("2023-12-29", "1Y", "GBLO", "2024-12-31", "2024-12-30", "29 December 2023 ends the year"),
]


@pytest.mark.parametrize("start, tenor, calendar, with_rule, without, why", END_OF_MONTH,
                         ids=[f"{r[0]} {r[1]}" for r in END_OF_MONTH])
def test_end_date_with_the_end_of_month_rule(start, tenor, calendar, with_rule, without, why):
    assert kelvarn.end_date(start, tenor, "MF", calendar, eom=True) == \
        dt.date.fromisoformat(with_rule), why
    assert kelvarn.end_date(start, tenor, "MF", calendar) == dt.date.fromisoformat(without), why


def test_end_dates_with_the_rule_over_an_array_as_kvdate_gives_them(kvdate):
    starts = np.array([r[0] for r in END_OF_MONTH[:4]], dtype="M8[D]")
    tenors = np.array([r[1] for r in END_OF_MONTH[:4]])
    ends = kelvarn.end_date(starts, tenors, eom=True)
    for start, tenor, end in zip(starts, tenors, ends):
        line = subprocess.run([kvdate, "end", str(start), str(tenor), "--eom"], check=True,
                              capture_output=True, text=True).stdout
        assert line.split("\t")[0] == str(end)


def test_value_dates_as_kvdate_gives_them(kvdate):
    for market, tenor, trade, eom, start, end, _ in VALUES:
        args = [kvdate, "value", market, tenor, trade] + ([] if eom else ["--no-eom"])
        line = subprocess.run(args, check=True, capture_output=True, text=True).stdout
        assert line.split("\t")[:2] == [start, end]


def test_currencies_name_their_centres_and_bases():
    table = kelvarn.currencies()
    assert table["EUR"] == ("Euro", 2, "EUTA", "ACT/360")
    assert table["GBP"] == ("Pound sterling", 0, "GBLO", "ACT/365")
    assert set(table) == {"EUR", "GBP", "USD", "JPY", "CHF", "HKD", "SGD", "CNY", "INR", "CAD",
                          "NOK", "SEK", "DKK", "PLN", "AUD", "NZD", "ZAR"}
    assert {centre for _, _, centre, _ in table.values()} <= set(kelvarn.business_centres())
