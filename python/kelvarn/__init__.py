"""Money-market dates for NumPy, pandas and Dask.

The date library of the KV Date Calculator over arrays: end dates of deals by tenor,
business-day conventions, holiday calendars of financial centres and day-count bases, each
computed by the same rules as the calculator window and ``kvdate``.

Every function takes a date or an array of dates and gives back the same form:

- a date: ``datetime.date``, ``numpy.datetime64``, ``pandas.Timestamp`` or an ISO text
  ``"YYYY-MM-DD"``; the result is a ``datetime.date`` (for a date or a text), a
  ``numpy.datetime64`` in days or a ``pandas.Timestamp``;
- an array: a NumPy ``datetime64`` array of any shape (any unit from days to picoseconds),
  an array or list of dates and texts, a pandas ``Series`` (the result keeps its index and
  name) or ``DatetimeIndex``. With several array arguments the result takes the form of the
  first; they must have the same shape (and Series the same index). A scalar argument stands
  for every element.

Dates are whole days from 0301-01-01 to 9999-12-31. A date with a time of day (other than
midnight) is refused, and so is a date with a time zone: a tz-aware Series or DatetimeIndex
with TypeError, a tz-aware element of an array as a bad element.

Missing values: NaT, None, NaN and pandas.NA give a missing result (NaT for dates, NaN for
numbers, False for is_business_day). An element that can't be read or computed raises
ElementError, a ValueError naming the argument, its position and the reason; with
``errors="coerce"`` it gives the missing result instead. An argument of a type that holds no
dates raises TypeError, and an unknown convention, basis or frequency ValueError, whatever
``errors`` says.

pandas results are datetime64[ns], which holds 1677-09-22 to 2262-04-11: a result outside
those days is a bad element. The loops run in C++ with the interpreter's lock released.
"""

from __future__ import annotations

import functools as _functools
import os as _os

import numpy as _np

from . import _arrays
from . import _kelvarn
from ._arrays import ElementError

__version__ = _kelvarn.__version__

__all__ = [
    "Calendar",
    "ElementError",
    "adjust",
    "bases",
    "business_centres",
    "conventions",
    "currencies",
    "days",
    "end_date",
    "frequencies",
    "holidays",
    "is_business_day",
    "spot",
    "tenors",
    "value_dates",
    "year_fraction",
]


class Calendar:
    """The holidays counted besides weekends: business centres and holiday files.

    ``Calendar("GBLO+USNY")`` holds the holidays of London and New York (a day off in either is
    a holiday); ``Calendar()`` or ``Calendar("none")`` weekends only. Centres are the library's
    codes (see business_centres()), in any case, joined by ``+`` or given as a list. Each of
    ``files`` is an iCalendar file (``.ics``) or a text file of ``YYYY-MM-DD`` dates, one a
    line; their holidays are added.

    The files are read when the calendar is made: a calendar is pickled with its centres and
    the files' contents, so that a Dask worker gets it whole, without the files. A calendar
    never changes once made, and may be shared by threads.

    Raises ValueError for an unknown centre or a file that can't be read as holidays (naming
    the file and the line), and OSError for a file that can't be opened.
    """

    __slots__ = ("_table", "_files")

    def __init__(self, centres=None, files=()):
        if isinstance(files, (str, bytes, _os.PathLike)):
            raise TypeError("files: a list of files, not one file name")
        texts = []
        for file in files:
            path = _os.fspath(file)
            with open(path, "rb") as stream:
                texts.append((path, stream.read()))
        self._build(centres, texts)

    def _build(self, centres, texts):
        if centres is None:
            centres = "none"
        elif not isinstance(centres, str):
            centres = "+".join(centres)
        self._files = tuple(texts)
        self._table = _kelvarn.HolidayTable(centres, list(self._files))

    @classmethod
    def _from_texts(cls, centres, texts):
        calendar = cls.__new__(cls)
        calendar._build(centres, texts)
        return calendar

    def __reduce__(self):
        return (_calendar_from_texts, (self.centres, self._files))

    @property
    def name(self):
        """The centres, then the files' names without their folders, joined by "+"
        ("GBLO+USNY", "GBLO+holidays.ics"); "none" for weekends only."""
        return self._table.name

    @property
    def centres(self):
        """The centres' codes, in the library's order: ("GBLO", "USNY")."""
        return tuple(self._table.centres)

    @property
    def files(self):
        """The files' names as given."""
        return tuple(name for name, _ in self._files)

    def holidays(self, first, last):
        """The holidays from first to last inclusive that fall on Monday to Friday, as a
        datetime64[D] array: the days that are no business day for a reason other than the
        weekend, as ``kvdate holidays`` lists them."""
        return holidays(self, first, last)

    def __eq__(self, other):
        if not isinstance(other, Calendar):
            return NotImplemented
        return self.centres == other.centres and self._files == other._files

    def __hash__(self):
        return hash((self.centres, self._files))

    def __repr__(self):
        if self._files:
            return f"Calendar({'+'.join(self.centres) or 'none'!r}, files={list(self.files)!r})"
        return f"Calendar({'+'.join(self.centres) or 'none'!r})"


def _calendar_from_texts(centres, texts):
    return Calendar._from_texts(centres, texts)


@_functools.lru_cache(maxsize=64)
def _calendar_of_codes(codes):
    return Calendar(codes)


def _calendar(calendar):
    if calendar is None:
        return _calendar_of_codes("none")
    if isinstance(calendar, Calendar):
        return calendar
    if isinstance(calendar, str):
        return _calendar_of_codes(calendar)
    raise TypeError(f"calendar: a Calendar, centre codes or None, not {type(calendar).__name__}")


def _names(family):
    return dict(_kelvarn.term_names(family))


def conventions():
    """The business-day conventions: {code: name}, as "MF": "Modified Following"."""
    return _names("convention")


def bases():
    """The day-count bases: {code: name}, as "ACT/360": "Actual/360"."""
    return _names("basis")


def frequencies():
    """The coupon frequencies: {code: name}, as "2": "Semi-annual"."""
    return _names("frequency")


def tenors():
    """The tenors: {code: name}, as "3M": "3M"."""
    return _names("tenor")


def business_centres():
    """The business centres a Calendar takes: {code: name}, as "GBLO": "London"."""
    return dict(_kelvarn.business_centres())


def currencies():
    """The currencies spot and value_dates take: {code: (name, spot lag, centre, basis)}, as
    "EUR": ("Euro", 2, "EUTA", "ACT/360"); the lag in business days of the centre."""
    return {code: (name, lag, centre, basis)
            for code, name, lag, centre, basis in _kelvarn.currencies()}


def end_date(start, tenor, convention="MF", calendar=None, eom=False, *, errors="raise"):
    """The end date of a deal: the start moved on by the tenor, then adjusted once by the
    convention against the calendar, as ``kvdate end`` and the calculator compute it.

    start: dates (taken as given, also on a weekend or a holiday). tenor: a tenor name ("3M",
    "1Y", "FRA6" ...; see tenors()) or an array of them. convention: "MF" (Modified
    Following), "F", "P", "IMM" (the next IMM date) or "IMM-PRECEDING", by code or name in any
    case. calendar: a Calendar, centre codes such as "GBLO+USNY", or None for weekends only.
    eom: the end-of-month rule, as
    ``kvdate end --eom``: a month or year tenor from the last business day of a month (in the
    calendar) ends on the last business day of the end month (28 April 2023 + 1M is 31 May).
    Without it month ends follow the library's month arithmetic: 31 January + 1M is the last
    day of February.
    """
    coerce = _arrays.coerce_flag(errors)
    convention_code = _arrays.term_code("convention", convention, "convention")
    table = _calendar(calendar)._table
    starts = _arrays.read_dates(start, "start", coerce)
    tenor_codes = _arrays.read_tenors(tenor, "tenor", coerce)
    arguments = [starts, tenor_codes]
    template = _arrays.template_of(arguments)
    first, last, holder = _arrays.result_days(template)
    ends, failure = _kelvarn.end_dates(
        starts.values, tenor_codes.values, convention_code, bool(eom), table, first, last, holder,
        coerce
    )
    _arrays.check_failure(failure, arguments, template, "end_date")
    return _arrays.results(ends, template, "dates")


def _market(currency_or_pair):
    if not isinstance(currency_or_pair, str):
        raise TypeError("currency_or_pair: a currency (\"EUR\") or a pair (\"EURUSD\", "
                        f"\"EUR/USD\"), not {type(currency_or_pair).__name__}")
    return currency_or_pair


def spot(currency_or_pair, trade_dates, *, errors="raise"):
    """The spot date of each trade date, as ``kvdate spot``: a currency's spot lag in business
    days of its centre (sterling the same day, or the next business day); a pair's two business
    days in each currency's centre but the dollar's, the later, moved on to a business day of
    both centres and New York. currency_or_pair: "EUR", "EURUSD" or "EUR/USD" in any case (see
    currencies()); an unknown one raises ValueError."""
    coerce = _arrays.coerce_flag(errors)
    market = _market(currency_or_pair)
    trades = _arrays.read_dates(trade_dates, "trade_dates", coerce)
    first, last, holder = _arrays.result_days(trades)
    spots, failure = _kelvarn.spot_dates(market, trades.values, first, last, holder, coerce)
    _arrays.check_failure(failure, [trades], trades, "spot")
    return _arrays.results(spots, trades, "dates")


def value_dates(currency_or_pair, tenor, trade_dates, eom=True, *, errors="raise"):
    """The start and end of a deal traded on each date, as ``kvdate value``: (starts, ends), each
    in the form of trade_dates. tenor, one for every trade: "O/N" and "T/N" from the trade date
    (or the next business day), "S/N" and "S/W" from spot, or a tenor from spot: a code ("3M",
    "FRA6") or any count and unit ("2W", "18M", "1Y6M", "10B"). Day and week tenors end
    Following, month and year tenors Modified Following, with the end-of-month rule unless
    eom=False. The business days are the currency's centre's, or a pair's both centres' and
    New York's."""
    coerce = _arrays.coerce_flag(errors)
    market = _market(currency_or_pair)
    if not isinstance(tenor, str):
        raise TypeError(f"tenor: one tenor name, not {type(tenor).__name__}")
    trades = _arrays.read_dates(trade_dates, "trade_dates", coerce)
    first, last, holder = _arrays.result_days(trades)
    starts, ends, failure = _kelvarn.value_dates(
        market, tenor, bool(eom), trades.values, first, last, holder, coerce
    )
    _arrays.check_failure(failure, [trades], trades, "value_dates")
    return _arrays.results(starts, trades, "dates"), _arrays.results(ends, trades, "dates")


def adjust(dates, convention="MF", calendar=None, *, errors="raise"):
    """Each date adjusted by the business-day convention against the calendar: "MF" the next
    business day unless that is in the next month (then the one before), "F" the next, "P" the
    previous, "IMM" the next IMM date (third Wednesday of March, June, September, December) on
    or after it, "IMM-PRECEDING" the IMM date on or before it."""
    coerce = _arrays.coerce_flag(errors)
    convention_code = _arrays.term_code("convention", convention, "convention")
    table = _calendar(calendar)._table
    argument = _arrays.read_dates(dates, "dates", coerce)
    first, last, holder = _arrays.result_days(argument)
    adjusted, failure = _kelvarn.adjust(
        argument.values, convention_code, table, first, last, holder, coerce
    )
    _arrays.check_failure(failure, [argument], argument, "adjust")
    return _arrays.results(adjusted, argument, "dates")


def is_business_day(dates, calendar=None, *, errors="raise"):
    """Whether each date is a business day: Monday to Friday and no holiday of the calendar.
    A missing date is not a business day (False), as numpy.is_busday has it."""
    coerce = _arrays.coerce_flag(errors)
    table = _calendar(calendar)._table
    argument = _arrays.read_dates(dates, "dates", coerce)
    flags, failure = _kelvarn.business_days(argument.values, table, coerce)
    _arrays.check_failure(failure, [argument], argument, "is_business_day")
    return _arrays.results(flags, argument, "bool")


def _day_counts(start, end, basis, frequency, calendar, errors, years, what):
    coerce = _arrays.coerce_flag(errors)
    basis_code = _arrays.term_code("basis", basis, "basis")
    frequency_code = _arrays.term_code("frequency", frequency, "frequency")
    table = _calendar(calendar)._table
    starts = _arrays.read_dates(start, "start", coerce)
    ends = _arrays.read_dates(end, "end", coerce)
    arguments = [starts, ends]
    template = _arrays.template_of(arguments)
    counts, failure = _kelvarn.day_counts(
        starts.values, ends.values, basis_code, frequency_code, table, years, coerce
    )
    _arrays.check_failure(failure, arguments, template, what)
    return _arrays.results(counts, template, "float" if years else "days")


def days(start, end, basis, *, frequency=1, calendar=None, errors="raise"):
    """The days from start to end under the basis ("ACT/360", "30/360" ...; see bases()):
    end minus start, negative when the end is earlier. Arrays of float64, every count whole
    and exact, NaN where a date is missing; a scalar is an int (NaN when missing)."""
    return _day_counts(start, end, basis, frequency, calendar, errors, False, "days")


def year_fraction(start, end, basis, frequency=1, calendar=None, *, errors="raise"):
    """The fraction of a year from start to end under the basis, as float64 (NaN where a date
    is missing). frequency, coupons a year (1, 2 or 4, or "Annual" ...; see frequencies()),
    matters to the period basis only; calendar to the bases that count business days."""
    return _day_counts(start, end, basis, frequency, calendar, errors, True, "year_fraction")


def holidays(calendar, first, last):
    """The holidays of the calendar (a Calendar or centre codes) from first to last inclusive
    that fall on Monday to Friday, as a datetime64[D] array, as ``kvdate holidays`` lists them:
    ready for numpy.busday_offset(..., holidays=...)."""
    table = _calendar(calendar)._table
    bounds = []
    for name, value in (("first", first), ("last", last)):
        argument = _arrays.read_dates(value, name, False)
        if argument.is_array:
            raise TypeError(f"{name}: one date, not an array")
        day = int(argument.values[0])
        if day == _arrays.NAT:
            raise ValueError(f"{name}: a missing date")
        if not _kelvarn.FIRST_DAY <= day <= _kelvarn.LAST_DAY:
            argument.fail(0, _kelvarn.outside_days_reason(day))
        bounds.append(day)
    if bounds[0] > bounds[1]:
        raise ValueError(f"first ({_np.datetime64(bounds[0], 'D')}) is after last "
                         f"({_np.datetime64(bounds[1], 'D')})")
    return table.holidays(bounds[0], bounds[1]).view("M8[D]")
