# Types of the package kelvarn. A date is a datetime.date (pandas.Timestamp included), a
# numpy.datetime64 or an ISO text; an array of dates a NumPy array, a list or tuple, a pandas
# Series or Index. Results take the form of the first array argument, else of the first date.

import datetime
import os
from typing import Any, Iterable, Literal, Sequence, Union, overload

import numpy as np
import numpy.typing as npt
import pandas as pd

__version__: str

_Scalar = Union[datetime.date, np.datetime64, str, None]
_Array = Union[npt.NDArray[Any], Sequence[Any]]
_Dates = Union[_Scalar, _Array, pd.Series, pd.Index]
_Tenors = Union[str, _Array, pd.Series, pd.Index]
_Errors = Literal["raise", "coerce"]
_Frequency = Union[int, str]
_CalendarLike = Union[Calendar, str, None]

class ElementError(ValueError):
    argument: str
    position: int | tuple[int, ...] | None
    label: Any
    reason: str
    def __init__(self, argument: str, position: int | tuple[int, ...] | None, label: Any,
                 reason: str) -> None: ...

class Calendar:
    def __init__(self, centres: str | Iterable[str] | None = None,
                 files: Iterable[str | os.PathLike[str]] = ()) -> None: ...
    @property
    def name(self) -> str: ...
    @property
    def centres(self) -> tuple[str, ...]: ...
    @property
    def files(self) -> tuple[str, ...]: ...
    def holidays(self, first: _Scalar, last: _Scalar) -> npt.NDArray[np.datetime64]: ...
    def __eq__(self, other: object) -> bool: ...
    def __hash__(self) -> int: ...

def conventions() -> dict[str, str]: ...
def bases() -> dict[str, str]: ...
def frequencies() -> dict[str, str]: ...
def tenors() -> dict[str, str]: ...
def business_centres() -> dict[str, str]: ...
def currencies() -> dict[str, tuple[str, int, str, str]]: ...

@overload
def spot(currency_or_pair: str, trade_dates: _Scalar, *,
         errors: _Errors = ...) -> Any: ...
@overload
def spot(currency_or_pair: str, trade_dates: _Dates, *, errors: _Errors = ...) -> Any: ...

def value_dates(currency_or_pair: str, tenor: str, trade_dates: _Dates, eom: bool = ..., *,
                errors: _Errors = ...) -> tuple[Any, Any]: ...

@overload
def end_date(start: pd.Series, tenor: _Tenors, convention: str = ...,
             calendar: _CalendarLike = ..., eom: bool = ..., *,
             errors: _Errors = ...) -> pd.Series: ...
@overload
def end_date(start: pd.Index, tenor: _Tenors, convention: str = ...,
             calendar: _CalendarLike = ..., eom: bool = ..., *,
             errors: _Errors = ...) -> pd.DatetimeIndex: ...
@overload
def end_date(start: pd.Timestamp, tenor: str, convention: str = ...,
             calendar: _CalendarLike = ..., eom: bool = ..., *,
             errors: _Errors = ...) -> pd.Timestamp: ...
@overload
def end_date(start: np.datetime64, tenor: str, convention: str = ...,
             calendar: _CalendarLike = ..., eom: bool = ..., *,
             errors: _Errors = ...) -> np.datetime64: ...
@overload
def end_date(start: datetime.date | str | None, tenor: str, convention: str = ...,
             calendar: _CalendarLike = ..., eom: bool = ..., *,
             errors: _Errors = ...) -> datetime.date | None: ...
@overload
def end_date(start: _Dates, tenor: _Tenors, convention: str = ...,
             calendar: _CalendarLike = ..., eom: bool = ..., *,
             errors: _Errors = ...) -> Any: ...

@overload
def adjust(dates: pd.Series, convention: str = ..., calendar: _CalendarLike = ..., *,
           errors: _Errors = ...) -> pd.Series: ...
@overload
def adjust(dates: pd.Index, convention: str = ..., calendar: _CalendarLike = ..., *,
           errors: _Errors = ...) -> pd.DatetimeIndex: ...
@overload
def adjust(dates: pd.Timestamp, convention: str = ..., calendar: _CalendarLike = ..., *,
           errors: _Errors = ...) -> pd.Timestamp: ...
@overload
def adjust(dates: np.datetime64, convention: str = ..., calendar: _CalendarLike = ..., *,
           errors: _Errors = ...) -> np.datetime64: ...
@overload
def adjust(dates: datetime.date | str | None, convention: str = ...,
           calendar: _CalendarLike = ..., *, errors: _Errors = ...) -> datetime.date | None: ...
@overload
def adjust(dates: _Array, convention: str = ..., calendar: _CalendarLike = ..., *,
           errors: _Errors = ...) -> npt.NDArray[np.datetime64]: ...

@overload
def is_business_day(dates: pd.Series, calendar: _CalendarLike = ..., *,
                    errors: _Errors = ...) -> pd.Series: ...
@overload
def is_business_day(dates: pd.Index, calendar: _CalendarLike = ..., *,
                    errors: _Errors = ...) -> pd.Index: ...
@overload
def is_business_day(dates: _Scalar, calendar: _CalendarLike = ..., *,
                    errors: _Errors = ...) -> bool: ...
@overload
def is_business_day(dates: _Array, calendar: _CalendarLike = ..., *,
                    errors: _Errors = ...) -> npt.NDArray[np.bool_]: ...

@overload
def days(start: _Scalar, end: _Scalar, basis: str, *, frequency: _Frequency = ...,
         calendar: _CalendarLike = ..., errors: _Errors = ...) -> int | float: ...
@overload
def days(start: _Dates, end: _Dates, basis: str, *, frequency: _Frequency = ...,
         calendar: _CalendarLike = ..., errors: _Errors = ...) -> Any: ...

@overload
def year_fraction(start: _Scalar, end: _Scalar, basis: str, frequency: _Frequency = ...,
                  calendar: _CalendarLike = ..., *, errors: _Errors = ...) -> float: ...
@overload
def year_fraction(start: _Dates, end: _Dates, basis: str, frequency: _Frequency = ...,
                  calendar: _CalendarLike = ..., *, errors: _Errors = ...) -> Any: ...

def holidays(calendar: _CalendarLike, first: _Scalar,
             last: _Scalar) -> npt.NDArray[np.datetime64]: ...
