"""What the functions take and give back: dates of every kind, arrays of every form, missing
values, refused elements and refused arguments. The calculation is adjust(..., "F") on
weekdays (a Monday to Friday is its own next business day, so each date comes back as it
went in) unless a case says otherwise."""

import datetime as dt
import pickle
import random

import numpy as np
import pandas as pd
import pytest

import kelvarn

D = np.datetime64
FRIDAY = dt.date(2023, 6, 30)  # a Friday
WEDNESDAY = dt.date(2023, 2, 8)


def same_date(result, expected):
    """Equal in type and value, NaT and None included."""
    assert type(result) is type(expected), (result, expected)
    if expected is pd.NaT:
        assert result is pd.NaT
    elif isinstance(expected, np.datetime64) and np.isnat(expected):
        assert np.isnat(result)
    else:
        assert result == expected


# Each row: the case, what goes in, what comes out.
ACCEPTED_SCALARS = [
    ("iso text", "2023-06-30", FRIDAY),
    ("datetime.date", FRIDAY, FRIDAY),
    ("datetime.datetime at midnight", dt.datetime(2023, 6, 30), FRIDAY),
    ("datetime64[D]", D("2023-06-30"), D("2023-06-30", "D")),
    ("datetime64[ns] at midnight", D("2023-06-30T00:00:00.000000000"), D("2023-06-30", "D")),
    ("datetime64[h] at midnight", D("2023-06-30T00", "h"), D("2023-06-30", "D")),
    ("0-d array", np.array("2023-06-30", dtype="M8[D]"), D("2023-06-30", "D")),
    ("pandas.Timestamp", pd.Timestamp("2023-06-30"), pd.Timestamp("2023-06-30")),
    ("None", None, None),
    ("NaN", float("nan"), None),
    ("pandas.NaT", pd.NaT, pd.NaT),
    ("datetime64 NaT", D("NaT"), D("NaT", "D")),
    ("first day", "0301-01-01", dt.date(301, 1, 1)),  # a Tuesday
    ("last day", "9999-12-31", dt.date(9999, 12, 31)),  # a Friday
]


@pytest.mark.parametrize("given, expected", [r[1:] for r in ACCEPTED_SCALARS],
                         ids=[r[0] for r in ACCEPTED_SCALARS])
def test_a_scalar_comes_back_as_its_kind(given, expected):
    same_date(kelvarn.adjust(given, "F"), expected)


REFUSED_SCALARS = [
    ("impossible day", "2023-02-30", "'2023-02-30': February 2023 has 28 days", None),
    ("no month 13", "2023-13-01", "'2023-13-01': there is no month 13", None),
    ("day first", "30/06/2023", "'30/06/2023' is not a date in the form YYYY-MM-DD", None),
    ("with a time", "2023-06-30T00:00", "is not a date in the form YYYY-MM-DD", None),
    ("leading space", " 2023-06-30", "is not a date in the form YYYY-MM-DD", None),
    ("empty text", "", "'' is not a date in the form YYYY-MM-DD", None),
    ("non-ASCII text", "2023-06-3\u00e9", "is not a date in the form YYYY-MM-DD", None),
    ("before the first day", "0300-12-31",
     "0300-12-31 is outside 0301-01-01 to 9999-12-31, the days kelvarn computes with", None),
    ("year 0", "0000-01-01", "0000-01-01 is outside 0301-01-01", None),
    ("far before", D("-200000-01-01"), "-200000-01-01 is outside 0301-01-01", D("NaT", "D")),
    ("after the last day", D("10000-01-01"), "10000-01-01 is outside", D("NaT", "D")),
    ("time of day", dt.datetime(2023, 6, 30, 10, 30),
     "'2023-06-30 10:30:00' has a time of day; kelvarn takes whole days only", None),
    ("a nanosecond", pd.Timestamp("2023-06-30 00:00:00.000000001"), "has a time of day",
     pd.NaT),
    ("datetime64 time of day", D("2023-06-30T10:30", "m"), "2023-06-30 10:30:00 has a time of day",
     D("NaT", "D")),
    ("datetime64 nanosecond", D("2023-06-30T00:00:00.000000001"),
     "2023-06-30 00:00:00.000000001 has a time of day", D("NaT", "D")),
    ("time zone", dt.datetime(2023, 6, 30, tzinfo=dt.timezone.utc),
     "has a time zone; kelvarn takes dates without one", None),
    ("pandas time zone", pd.Timestamp("2023-06-30", tz="Europe/London"), "has a time zone",
     pd.NaT),
]


@pytest.mark.parametrize("given, reason, coerced", [r[1:] for r in REFUSED_SCALARS],
                         ids=[r[0] for r in REFUSED_SCALARS])
def test_a_refused_scalar_names_the_reason_or_is_coerced(given, reason, coerced):
    with pytest.raises(kelvarn.ElementError) as raised:
        kelvarn.adjust(given, "F")
    assert isinstance(raised.value, ValueError)
    assert str(raised.value).startswith("dates: ")
    assert reason in str(raised.value)
    assert raised.value.position is None
    same_date(kelvarn.adjust(given, "F", errors="coerce"), coerced)


WRONG_TYPES = [
    ("int", 20230630),
    ("float", 2023.5),
    ("bytes", b"2023-06-30"),
    ("dict", {"start": "2023-06-30"}),
    ("set", {"2023-06-30"}),
    ("generator", (d for d in ["2023-06-30"])),
    ("object", object()),
    ("int array", np.array([20230630])),
    ("float array", np.array([1.5])),
    ("bool array", np.array([True])),
    ("int Series", pd.Series([1, 2])),
    ("DataFrame", pd.DataFrame({"start": ["2023-06-30"]})),
    ("months", D("2023-06", "M")),
    ("array of years", np.array(["2023"], dtype="M8[Y]")),
    ("steps of two days", np.array(["2023-06-30"], dtype="M8[2D]")),
    ("femtoseconds", np.array(["2023-06-30"], dtype="M8[fs]")),
    ("tz-aware Series", pd.Series(pd.date_range("2023-06-30", periods=2, tz="UTC"))),
    ("tz-aware index", pd.date_range("2023-06-30", periods=2, tz="Asia/Tokyo")),
]


@pytest.mark.parametrize("given", [r[1] for r in WRONG_TYPES], ids=[r[0] for r in WRONG_TYPES])
@pytest.mark.parametrize("errors", ["raise", "coerce"])
def test_an_argument_that_holds_no_dates_is_a_type_error_whatever_errors_says(given, errors):
    with pytest.raises(TypeError, match="^dates: "):
        kelvarn.adjust(given, "F", errors=errors)


def test_a_tz_aware_series_says_how_to_take_its_local_dates():
    with pytest.raises(TypeError, match=r"time zone UTC.*tz_localize\(None\)"):
        kelvarn.is_business_day(pd.Series(pd.date_range("2023-06-30", periods=1, tz="UTC")))


NAT = D("NaT", "D")
FRI, WED = D("2023-06-30", "D"), D("2023-02-08", "D")

ACCEPTED_ARRAYS = [
    ("datetime64[D]", np.array([FRI, NAT, WED]), np.array([FRI, NAT, WED])),
    ("datetime64[ns]", np.array([FRI, NAT, WED], dtype="M8[ns]"), np.array([FRI, NAT, WED])),
    ("datetime64[s], 2 x 2", np.array([[FRI, NAT], [WED, FRI]], dtype="M8[s]"),
     np.array([[FRI, NAT], [WED, FRI]])),
    ("Fortran order", np.asfortranarray(np.array([[FRI, WED], [WED, NAT]])),
     np.array([[FRI, WED], [WED, NAT]])),
    ("every other element", np.array([FRI, FRI, NAT, NAT, WED, WED])[::2],
     np.array([FRI, NAT, WED])),
    ("big-endian", np.array([FRI, WED], dtype=">M8[D]"), np.array([FRI, WED])),
    ("weeks", np.array(["2023-06-29"], dtype="M8[W]"), np.array(["2023-06-29"], dtype="M8[D]")),
    ("NaT without a unit", np.array(["NaT"], dtype="M8"), np.array([NAT])),
    ("ISO texts", np.array(["2023-06-30", "2023-02-08"]), np.array([FRI, WED])),
    ("list of every kind",
     [FRIDAY, "2023-02-08", None, D("2023-06-30"), pd.Timestamp("2023-02-08"), pd.NaT,
      float("nan"), dt.datetime(2023, 6, 30), D("NaT")],
     np.array([FRI, WED, NAT, FRI, WED, NAT, NAT, FRI, NAT])),
    ("tuple", (FRIDAY, WEDNESDAY), np.array([FRI, WED])),
    ("one-element list", [FRIDAY], np.array([FRI])),
]


@pytest.mark.parametrize("given, expected", [r[1:] for r in ACCEPTED_ARRAYS],
                         ids=[r[0] for r in ACCEPTED_ARRAYS])
def test_an_array_comes_back_as_datetime64_days_of_its_shape(given, expected):
    result = kelvarn.adjust(given, "F")
    assert isinstance(result, np.ndarray)
    assert result.dtype == np.dtype("M8[D]")
    np.testing.assert_array_equal(result, expected)


PANDAS_INPUTS = [
    ("datetime64[ns] Series", pd.Series([FRI, NAT, WED], dtype="M8[ns]", index=["a", "b", "c"],
                                        name="start")),
    ("Series of texts", pd.Series(["2023-06-30", None, "2023-02-08"], index=["a", "b", "c"],
                                  name="start")),
    ("string Series", pd.Series(["2023-06-30", pd.NA, "2023-02-08"], dtype="string",
                                index=["a", "b", "c"], name="start")),
    ("categorical Series", pd.Series(["2023-06-30", None, "2023-02-08"], dtype="category",
                                     index=["a", "b", "c"], name="start")),
]


@pytest.mark.parametrize("given", [r[1] for r in PANDAS_INPUTS], ids=[r[0] for r in PANDAS_INPUTS])
def test_a_series_keeps_its_index_and_name(given):
    result = kelvarn.adjust(given, "F")
    expected = pd.Series([FRI, NAT, WED], dtype="M8[ns]", index=["a", "b", "c"], name="start")
    pd.testing.assert_series_equal(result, expected)


@pytest.mark.parametrize("given", [
    pd.DatetimeIndex([FRI, NAT, WED], name="start"),
    pd.Index(["2023-06-30", None, "2023-02-08"], name="start"),
], ids=["DatetimeIndex", "Index of texts"])
def test_an_index_gives_a_datetime_index(given):
    result = kelvarn.adjust(given, "F")
    pd.testing.assert_index_equal(result, pd.DatetimeIndex([FRI, NAT, WED], name="start"))


EMPTY = [
    ("list", [], np.ndarray),
    ("float array", np.array([]), np.ndarray),
    ("datetime64 array", np.array([], dtype="M8[D]"), np.ndarray),
    ("object Series", pd.Series([], dtype=object), pd.Series),
    ("datetime64 Series", pd.Series([], dtype="M8[ns]"), pd.Series),
    ("DatetimeIndex", pd.DatetimeIndex([]), pd.Index),
]


@pytest.mark.parametrize("given, kind", [r[1:] for r in EMPTY], ids=[r[0] for r in EMPTY])
def test_an_empty_array_gives_an_empty_result(given, kind):
    for result in (kelvarn.adjust(given, "F"), kelvarn.end_date(given, "3M"),
                   kelvarn.is_business_day(given), kelvarn.days(given, given, "ACT/360"),
                   kelvarn.year_fraction(given, "2023-06-30", "ACT/360")):
        assert isinstance(result, kind)
        assert len(result) == 0


ELEMENT_FAILURES = [
    # (case, given, message, coerced)
    ("impossible day with a label",
     pd.Series(["2023-06-30", "2023-02-30"], index=["T1", "T2"]),
     "dates[1] (index 'T2'): '2023-02-30': February 2023 has 28 days",
     pd.Series([FRI, NAT], dtype="M8[ns]", index=["T1", "T2"])),
    ("a number in a list", [FRIDAY, WEDNESDAY, 5],
     "dates[2]: 5 (type int) is not a date", np.array([FRI, WED, NAT])),
    ("bytes in a list", [b"2023-06-30"], "dates[0]: b'2023-06-30' (type bytes) is not a date",
     np.array([NAT])),
    ("a list in a list", [[FRIDAY, WEDNESDAY]], "(type list) is not a date", np.array([NAT])),
    ("mixed time zones",
     [pd.Timestamp("2023-06-30", tz="UTC"), pd.Timestamp("2023-06-30", tz="Asia/Tokyo")],
     "dates[0]: '2023-06-30 00:00:00+00:00' has a time zone", np.array([NAT, NAT])),
    ("time of day in datetime64[ns]",
     pd.Series(pd.to_datetime(["2023-06-30", "2023-06-30 10:30"]), index=["a", "b"]),
     "dates[1] (index 'b'): 2023-06-30 10:30:00 has a time of day",
     pd.Series([FRI, NAT], dtype="M8[ns]", index=["a", "b"])),
    ("time of day before 1970", np.array(["1969-12-31T23:59"], dtype="M8[m]"),
     "dates[0]: 1969-12-31 23:59:00 has a time of day", np.array([NAT])),
    ("datetime64 months in a list", [D("2023-06", "M")],
     "dates[0]: '2023-06' is not a day", np.array([NAT])),
    ("datetime64 time of day in a list", [FRIDAY, D("2023-06-30T10:30")],
     "dates[1]: '2023-06-30T10:30' has a time of day", np.array([FRI, NAT])),
    ("outside the days, 2 x 2", np.array([[FRI, WED], [D("0200-01-01"), FRI]]),
     "dates[1, 0]: 0200-01-01 is outside 0301-01-01 to 9999-12-31",
     np.array([[FRI, WED], [NAT, FRI]])),
    ("far outside", np.array([np.iinfo(np.int64).max], dtype="M8[D]"), "dates[0]: a day ",
     np.array([NAT])),
]


@pytest.mark.parametrize("given, message, coerced", [r[1:] for r in ELEMENT_FAILURES],
                         ids=[r[0] for r in ELEMENT_FAILURES])
def test_a_bad_element_names_its_position_or_is_coerced(given, message, coerced):
    with pytest.raises(kelvarn.ElementError) as raised:
        kelvarn.adjust(given, "F")
    assert message in str(raised.value)
    result = kelvarn.adjust(given, "F", errors="coerce")
    if isinstance(coerced, pd.Series):
        pd.testing.assert_series_equal(result, coerced)
    else:
        np.testing.assert_array_equal(result, coerced)


def test_an_element_error_carries_where_and_why_and_survives_pickling():
    with pytest.raises(kelvarn.ElementError) as raised:
        kelvarn.end_date(pd.Series(["2023-06-30", "2023-02-30"], index=["T1", "T2"]), "3M")
    error = raised.value
    assert (error.argument, error.position, error.label) == ("start", 1, "T2")
    assert error.reason == "'2023-02-30': February 2023 has 28 days"
    copy = pickle.loads(pickle.dumps(error))
    assert type(copy) is kelvarn.ElementError
    assert str(copy) == str(error)
    assert (copy.argument, copy.position, copy.label, copy.reason) == (
        error.argument, error.position, error.label, error.reason)


RESULT_LIMITS = [
    # (case, start, tenor, message); the start itself is a day the module takes
    ("after 9999", "9999-12-31", "1D",
     "end_date: the end date 10000-01-03 is outside 0301-01-01 to 9999-12-31"),
    ("after 9999 in an array", np.array(["2023-06-30", "9990-06-30"], dtype="M8[D]"), "30Y",
     "end_date[1]: the end date 10020-06-30 is outside 0301-01-01 to 9999-12-31"),
    ("after what pandas holds", pd.Series(pd.to_datetime(["2262-03-01"]), index=["x"]), "3M",
     "end_date[0] (index 'x'): the end date 2262-06-02 is outside 1677-09-22 to 2262-04-11, "
     "the days pandas holds in datetime64[ns]"),
    ("a Timestamp past 2262", pd.Timestamp("2262-01-02"), "1Y",
     "end_date: the end date 2263-01-02 is outside 1677-09-22 to 2262-04-11"),
]


@pytest.mark.parametrize("start, tenor, message", [r[1:] for r in RESULT_LIMITS],
                         ids=[r[0] for r in RESULT_LIMITS])
def test_a_result_outside_what_the_output_holds_is_refused_or_coerced(start, tenor, message):
    with pytest.raises(kelvarn.ElementError, match="^" + message.replace("(", r"\(").replace(
            ")", r"\)").replace("[", r"\[").replace("]", r"\]")):
        kelvarn.end_date(start, tenor)
    result = kelvarn.end_date(start, tenor, errors="coerce")
    missing = pd.isna(result) if np.ndim(result) == 0 else pd.isna(np.asarray(result))[-1]
    assert missing


def test_the_same_end_date_fits_a_numpy_array_past_2262():
    np.testing.assert_array_equal(
        kelvarn.end_date(np.array(["2262-03-01"], dtype="M8[D]"), "3M"),
        np.array(["2262-06-02"], dtype="M8[D]"))  # 1 June is a Sunday


def test_arrays_of_different_lengths_are_refused():
    with pytest.raises(ValueError, match="start has the shape .3,. and end .4,.: arrays must"):
        kelvarn.days(np.array([FRI] * 3), np.array([WED] * 4), "ACT/360")
    with pytest.raises(ValueError, match="same length"):
        kelvarn.end_date(np.array([FRI] * 3), ["3M", "6M"])
    with pytest.raises(ValueError, match="same length"):
        kelvarn.days(np.array([FRI] * 3), np.array([WED]), "ACT/360")  # one is still an array
    with pytest.raises(ValueError, match="different indexes: align"):
        kelvarn.days(pd.Series([FRI], index=["a"]), pd.Series([WED], index=["b"]), "ACT/360")


def test_a_scalar_stands_for_every_element_and_the_first_array_gives_the_form():
    start = pd.Series([FRI, WED], dtype="M8[ns]", index=["a", "b"])
    counts = kelvarn.days("2023-01-01", start, "ACT/365")
    pd.testing.assert_series_equal(counts, pd.Series([180.0, 38.0], index=["a", "b"]))
    ends = kelvarn.end_date("2023-06-30", pd.Series(["1M", "3M"], index=["x", "y"]))
    pd.testing.assert_series_equal(
        ends, pd.Series(pd.to_datetime(["2023-07-31", "2023-09-29"]), index=["x", "y"]))
    fractions = kelvarn.year_fraction(np.array([FRI]), pd.Series([D("2023-09-29")]), "ACT/360")
    assert isinstance(fractions, np.ndarray)


TENORS = [
    ("lower case", "3m", D("2023-09-29", "D")),
    ("FRA in any case", "fra6", D("2023-12-29", "D")),
]


@pytest.mark.parametrize("tenor, expected", [r[1:] for r in TENORS], ids=[r[0] for r in TENORS])
def test_tenors_are_read_by_code_in_any_case(tenor, expected):
    assert kelvarn.end_date(D("2023-06-30"), tenor) == expected


def test_an_array_of_tenors_with_missing_and_unknown_ones():
    tenors = pd.Series(["1M", None, "5M", 3], index=["a", "b", "c", "d"])
    with pytest.raises(kelvarn.ElementError, match=r"^tenor\[2\] \(index 'c'\): "
                                                   r"unknown tenor '5M'; the tenors are 1D, 1W"):
        kelvarn.end_date("2023-06-30", tenors)
    result = kelvarn.end_date("2023-06-30", tenors, errors="coerce")
    pd.testing.assert_series_equal(
        result, pd.Series(pd.to_datetime(["2023-07-31", None, None, None]), index=list("abcd")))
    with pytest.raises(kelvarn.ElementError,
                       match=r"tenor\[2\] \(index 'd'\): 3 \(type int\) is not a tenor"):
        kelvarn.end_date("2023-06-30", tenors.drop("c"))


BAD_NAMES = [
    # (case, call, exception, message)
    ("unknown tenor", lambda: kelvarn.end_date("2023-06-30", "5M"), ValueError,
     "unknown tenor '5M'; the tenors are 1D, 1W, 1M, 3M"),
    ("unknown convention", lambda: kelvarn.adjust("2023-06-30", "MFX"), ValueError,
     "unknown convention 'MFX'; the conventions are MF, P, F, IMM"),
    ("unknown basis", lambda: kelvarn.days("2023-06-30", "2023-09-29", "ACT/999"), ValueError,
     "unknown basis 'ACT/999'; the bases are ACT/365, ACT/360"),
    ("unknown frequency", lambda: kelvarn.year_fraction("2023-06-30", "2023-09-29", "ACT/360", 3),
     ValueError, "unknown frequency '3'; the frequencies are 1, 2, 4"),
    ("unknown centre", lambda: kelvarn.adjust("2023-06-30", "F", "GBLO+XXXX"), ValueError, "XXXX"),
    ("tenor as a number", lambda: kelvarn.end_date("2023-06-30", 3), TypeError,
     "tenor: expected a tenor name"),
    ("convention as a number", lambda: kelvarn.adjust("2023-06-30", 1), TypeError,
     "convention: expected a convention name"),
    ("frequency as a bool", lambda: kelvarn.year_fraction(FRIDAY, FRIDAY, "ACT/360", True),
     TypeError, "frequency: expected a frequency name"),
    ("calendar as a number", lambda: kelvarn.adjust("2023-06-30", "F", 5), TypeError,
     "calendar: a Calendar, centre codes or None"),
    ("errors misspelt", lambda: kelvarn.adjust("2023-06-30", "F", errors="ignore"), ValueError,
     "errors must be 'raise' or 'coerce'"),
    ("unknown currency", lambda: kelvarn.spot("XYZ", "2023-06-30"), ValueError,
     'currency_or_pair: Unknown currency or currency pair "XYZ"'),
    ("a pair of one currency", lambda: kelvarn.value_dates("EUREUR", "1M", "2023-06-30"),
     ValueError, 'currency_or_pair: A pair of one currency twice "EUREUR"'),
    ("currency as a number", lambda: kelvarn.spot(978, "2023-06-30"), TypeError,
     "currency_or_pair: a currency"),
    ("a tenor of zero from spot", lambda: kelvarn.value_dates("EUR", "0M", "2023-06-30"),
     ValueError, "tenor: unknown tenor '0M'"),
    ("a tenor past 10,000 years", lambda: kelvarn.value_dates("EUR", "99999Y", "2023-06-30"),
     ValueError, "tenor: unknown tenor '99999Y'"),
    ("tenors from spot as an array", lambda: kelvarn.value_dates("EUR", ["1M"], "2023-06-30"),
     TypeError, "tenor: one tenor name"),
]


@pytest.mark.parametrize("call, exception, message", [r[1:] for r in BAD_NAMES],
                         ids=[r[0] for r in BAD_NAMES])
def test_a_bad_name_or_option_is_refused_whatever_errors_says(call, exception, message):
    with pytest.raises(exception) as raised:
        call()
    assert message in str(raised.value)


def junk(rng, depth=0):
    """A value of any kind: dates, texts, numbers, containers, arrays of any dtype."""
    choices = [
        lambda: None,
        lambda: rng.choice([float("nan"), float("inf"), -0.0, 1e308]),
        lambda: rng.randrange(-2**70, 2**70),
        lambda: "".join(chr(rng.randrange(0, 0x2FF)) for _ in range(rng.randrange(0, 14))),
        lambda: "%04d-%02d-%02d" % (rng.randrange(0, 10000), rng.randrange(0, 14),
                                    rng.randrange(0, 33)),
        lambda: bytes(rng.randrange(256) for _ in range(rng.randrange(0, 12))),
        lambda: dt.date(rng.randrange(1, 10000), rng.randrange(1, 13), rng.randrange(1, 29)),
        lambda: dt.datetime(rng.randrange(1, 10000), 1, 1, rng.randrange(0, 2)),
        lambda: np.int64(rng.randrange(-2**62, 2**62)).astype(
            rng.choice(["M8[D]", "M8[ns]", "M8[Y]", "M8[us]", "M8[W]"])),
        lambda: pd.NaT,
        lambda: pd.NA,
        lambda: np.arange(rng.randrange(0, 5)).astype(rng.choice(["M8[D]", "i8", "f4", "U3", "O"])),
        lambda: [junk(rng, depth + 1) for _ in range(rng.randrange(0, 4))] if depth < 2 else [],
        lambda: {"a": 1},
        lambda: object(),
    ]
    return rng.choice(choices)()


def test_no_input_crashes_the_interpreter():
    """Whatever comes in, the answer is a result or one of the documented exceptions."""
    rng = random.Random(20230630)
    calls = [
        lambda a, b, e: kelvarn.end_date(a, b if rng.random() < 0.5 else "3M", errors=e),
        lambda a, b, e: kelvarn.adjust(a, "IMM", "GBLO", errors=e),
        lambda a, b, e: kelvarn.is_business_day(a, "JPTO", errors=e),
        lambda a, b, e: kelvarn.days(a, b, "30E+/360", errors=e),
        lambda a, b, e: kelvarn.year_fraction(a, b, "ACT/ACT", 2, errors=e),
        lambda a, b, e: kelvarn.holidays("EUTA", a, b),
        lambda a, b, e: kelvarn.spot("EUR/GBP", a, errors=e),
        lambda a, b, e: kelvarn.value_dates("JPY", "S/W", a, errors=e),
    ]
    for _ in range(3000):
        first, second = junk(rng), junk(rng)
        try:
            rng.choice(calls)(first, second, rng.choice(["raise", "coerce"]))
        except (TypeError, ValueError):
            pass
