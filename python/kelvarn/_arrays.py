"""Arguments in, results out.

Every function of the package reads its date and tenor arguments into flat int64 (days since
1970, NaT for a missing day) or uint8 (tenor codes) arrays, which the compiled loops take, and
gives the results back in the form of its first array argument: a NumPy array of the same
shape, a pandas Series with the same index, or an Index; with no array argument, a scalar of
the kind of its first date. Elements that can't be read or computed raise ElementError, a
ValueError naming the argument and the position, unless errors="coerce" makes them missing.
"""

from __future__ import annotations

import datetime as _dt

import numpy as np

from . import _kelvarn

try:
    import pandas as _pd
except ImportError:  # NumPy arrays and scalars work without pandas
    _pd = None

NAT = np.iinfo(np.int64).min
_EPOCH_ORDINAL = _dt.date(1970, 1, 1).toordinal()

# datetime64[ns] runs from 1677-09-21 00:12:43 to 2262-04-11 23:47:16: its whole days are
# these, and a pandas result must fall within them.
PANDAS_FIRST_DAY = int(np.datetime64("1677-09-22", "D").astype(np.int64))
PANDAS_LAST_DAY = int(np.datetime64("2262-04-11", "D").astype(np.int64))
_PANDAS_HOLDER = "the days pandas holds in datetime64[ns]"

# Counts of the datetime64 units finer than a day, a day.
_TICKS_PER_DAY = {
    "h": 24,
    "m": 24 * 60,
    "s": 86_400,
    "ms": 86_400 * 10**3,
    "us": 86_400 * 10**6,
    "ns": 86_400 * 10**9,
    "ps": 86_400 * 10**12,
}

# The missing values that are single objects: pandas.NaT and pandas.NA (None and NaN are known
# to the compiled reader itself).
_MISSING = (_pd.NaT, _pd.NA) if _pd is not None else ()


class ElementError(ValueError):
    """An element that can't be read or computed.

    A ValueError whose message names the argument, the position (a tuple for an array of more
    than one dimension, None for a scalar argument), the index label of a pandas Series, and
    the reason, as in "start[2] (index 'T3'): '2023-02-30': February 2023 has 28 days".
    """

    def __init__(self, argument, position, label, reason):
        where = argument
        if position is not None:
            if isinstance(position, tuple):
                where += f"[{', '.join(map(str, position))}]"
            else:
                where += f"[{position}]"
        if label is not None:
            where += f" (index {label!r})"
        super().__init__(f"{where}: {reason}")
        self.argument = argument
        self.position = position
        self.label = label
        self.reason = reason

    def __reduce__(self):  # so that a Dask worker can send it back whole
        return (type(self), (self.argument, self.position, self.label, self.reason))


class Argument:
    """One argument read into a flat array, with what is needed to give results its form.

    kind is "date", "datetime64", "timestamp" or "none" for a scalar date (shape None), "tenor"
    for a single tenor name, and "ndarray", "series" or "index" for an array.
    """

    __slots__ = ("name", "values", "shape", "kind", "index", "label")

    def __init__(self, name, shape, kind, index=None, label=None):
        self.name = name
        self.values = None
        self.shape = shape
        self.kind = kind
        self.index = index  # a Series' index, for labels in messages and the results
        self.label = label  # a Series' or an Index's name, kept on the results

    @property
    def is_array(self):
        return self.shape is not None

    def fail(self, position, reason):
        """Raises ElementError for the element at a flat position of this argument."""
        if not self.is_array:
            raise ElementError(self.name, None, None, reason)
        label = self.index[position] if self.index is not None else None
        if len(self.shape) > 1:
            where = tuple(int(i) for i in np.unravel_index(position, self.shape))
        else:
            where = int(position)
        raise ElementError(self.name, where, label, reason)


def coerce_flag(errors):
    if errors == "raise":
        return False
    if errors == "coerce":
        return True
    raise ValueError(f"errors must be 'raise' or 'coerce', not {errors!r}")


def _describe(value):
    text = repr(value)
    return f"{text[:40]}{'...' if len(text) > 40 else ''} (type {type(value).__name__})"


def _other_element(value):
    """The day of an element the compiled reader does not know (a numpy.datetime64), None for a
    missing one, or the reason it is refused."""
    if isinstance(value, np.datetime64):
        if np.isnat(value):
            return None
        unit, count = np.datetime_data(value.dtype)
        if unit in ("Y", "M") or count != 1:
            return f"'{value}' is not a day (datetime64[{unit}])"
        day = value.astype("M8[D]")
        if unit not in ("D", "W") and day != value:
            return f"'{value}' has a time of day; kelvarn takes whole days only"
        return int(day.astype(np.int64))
    return f"{_describe(value)} is not a date"


def _check(failure, argument):
    if failure is not None:
        argument.fail(failure[1], failure[2])


def _objects_to_days(objects, argument, coerce):
    days, failure = _kelvarn.days_of_objects(
        np.ascontiguousarray(objects, dtype=object), _MISSING, _other_element, coerce
    )
    _check(failure, argument)
    return days


def _array_to_days(flat, argument, coerce):
    """The days of a one-dimensional array of any dtype that holds dates."""
    if not flat.dtype.isnative:
        flat = flat.astype(flat.dtype.newbyteorder("="))
    kind = flat.dtype.kind
    if kind == "M":
        unit, count = np.datetime_data(flat.dtype)
        if count != 1:
            raise TypeError(f"{argument.name}: datetime64 in steps of {count} {unit} is not read")
        if unit == "D":
            return flat.view(np.int64)
        if unit == "W":
            return flat.astype("M8[D]").view(np.int64)
        if unit == "generic":  # holds NaT only
            return np.full(flat.size, NAT, dtype=np.int64)
        if unit in _TICKS_PER_DAY:
            days, failure = _kelvarn.days_of_ticks(
                flat.view(np.int64), _TICKS_PER_DAY[unit], coerce)
            _check(failure, argument)
            return days
        raise TypeError(f"{argument.name}: datetime64[{unit}] holds no days")
    if kind == "O":
        return _objects_to_days(flat, argument, coerce)
    if kind in "US":
        return _objects_to_days(flat.astype(object), argument, coerce)
    if flat.size == 0:
        return np.empty(0, dtype=np.int64)
    raise TypeError(f"{argument.name}: an array of {flat.dtype} holds no dates")


def _pandas_values(value, name):
    """A Series' or an Index's values as a NumPy array of datetime64, strings or objects."""
    dtype = value.dtype
    if isinstance(dtype, _pd.DatetimeTZDtype):
        raise TypeError(
            f"{name}: dates with the time zone {dtype.tz}; kelvarn takes dates without one "
            "(.dt.tz_localize(None) gives the local dates)"
        )
    if isinstance(dtype, np.dtype) and dtype.kind in "MOUS":
        return value.to_numpy()
    if len(value) == 0:
        return np.empty(0, dtype=np.int64)
    if _pd.api.types.is_string_dtype(dtype) or isinstance(dtype, _pd.CategoricalDtype):
        return value.to_numpy(dtype=object)
    raise TypeError(f"{name}: a {type(value).__name__} of {dtype} holds no dates")


def _objects_of(sequence):
    """A list or tuple as a one-dimensional object array, element by element: a list of lists
    is a list of elements that are no dates, not a table."""
    return np.fromiter(sequence, dtype=object, count=len(sequence))


def _is_missing_scalar(value):
    return value is None or (isinstance(value, float) and value != value)


def read_dates(value, name, coerce):
    """The argument `name` read as dates."""
    if _pd is not None:
        if isinstance(value, _pd.DataFrame):
            raise TypeError(f"{name}: a DataFrame; pass its column of dates")
        if isinstance(value, _pd.Series):
            argument = Argument(name, (len(value),), "series", value.index, value.name)
            argument.values = _array_to_days(_pandas_values(value, name), argument, coerce)
            return argument
        if isinstance(value, _pd.Index):
            argument = Argument(name, (len(value),), "index", None, value.name)
            argument.values = _array_to_days(_pandas_values(value, name), argument, coerce)
            return argument
        if isinstance(value, _pd.Timestamp) or value is _pd.NaT:
            argument = Argument(name, None, "timestamp")
            argument.values = _objects_to_days([value], argument, coerce)
            return argument
    if isinstance(value, np.ndarray) and value.ndim == 0:
        value = value[()]
    if isinstance(value, np.ndarray):
        argument = Argument(name, value.shape, "ndarray")
        argument.values = _array_to_days(np.ascontiguousarray(value).reshape(-1), argument, coerce)
        return argument
    if isinstance(value, (list, tuple)):
        objects = _objects_of(value)
        argument = Argument(name, objects.shape, "ndarray")
        argument.values = _objects_to_days(objects, argument, coerce)
        return argument
    if isinstance(value, np.datetime64):
        argument = Argument(name, None, "datetime64")
        argument.values = _array_to_days(np.asarray(value).reshape(1), argument, coerce)
        return argument
    if isinstance(value, (str, _dt.date)) or _is_missing_scalar(value):
        argument = Argument(name, None, "none" if _is_missing_scalar(value) else "date")
        argument.values = _objects_to_days([value], argument, coerce)
        return argument
    raise TypeError(
        f"{name}: expected a date (datetime.date, numpy.datetime64, pandas.Timestamp or "
        f"'YYYY-MM-DD') or an array of them, not {type(value).__name__}"
    )


def term_code(family, value, name):
    """The code of a convention, basis, frequency or tenor named by the library's names."""
    if family == "frequency" and isinstance(value, (int, np.integer)) \
            and not isinstance(value, bool):
        value = str(int(value))
    if not isinstance(value, str):
        raise TypeError(f"{name}: expected a {family} name, not {type(value).__name__}")
    return _kelvarn.term_code(family, value)


def read_tenors(value, name, coerce):
    """The argument `name` read as one tenor or an array of them."""
    if isinstance(value, np.ndarray) and value.ndim == 0:
        value = value[()]
    if isinstance(value, str):
        argument = Argument(name, None, "tenor")
        argument.values = np.array([term_code("tenor", value, name)], dtype=np.uint8)
        return argument
    if _pd is not None and isinstance(value, (_pd.Series, _pd.Index)):
        is_series = isinstance(value, _pd.Series)
        argument = Argument(
            name, (len(value),), "series" if is_series else "index",
            value.index if is_series else None, value.name,
        )
        objects = value.to_numpy(dtype=object)
    elif isinstance(value, np.ndarray) and value.ndim > 0:
        argument = Argument(name, value.shape, "ndarray")
        objects = value.astype(object).reshape(-1)
    elif isinstance(value, (list, tuple)):
        objects = _objects_of(value)
        argument = Argument(name, objects.shape, "ndarray")
    else:
        raise TypeError(
            f"{name}: expected a tenor name or an array of them, not {type(value).__name__}")
    codes, failure = _kelvarn.tenors_of_objects(np.ascontiguousarray(objects), _MISSING, coerce)
    _check(failure, argument)
    argument.values = codes
    return argument


def template_of(arguments):
    """The argument whose form the results take: the first array, else the first date; and
    checks that the arrays have one shape (and the Series one index)."""
    arrays = [a for a in arguments if a.is_array]
    for other in arrays[1:]:
        first = arrays[0]
        if other.shape != first.shape:
            raise ValueError(
                f"{first.name} has the shape {first.shape} and {other.name} {other.shape}: "
                "arrays must have the same length"
            )
        if first.index is not None and other.index is not None \
                and not first.index.equals(other.index):
            raise ValueError(
                f"{first.name} and {other.name} have different indexes: align the Series first"
            )
    if arrays:
        return arrays[0]
    return next(a for a in arguments if a.kind != "tenor")


def result_days(template):
    """The days a date result may fall on, and whose limit that is, for the compiled loops."""
    if template.kind in ("series", "index", "timestamp"):
        return PANDAS_FIRST_DAY, PANDAS_LAST_DAY, _PANDAS_HOLDER
    return _kelvarn.FIRST_DAY, _kelvarn.LAST_DAY, ""


def check_failure(failure, arguments, template, what):
    """Raises the failure a compiled loop reported: of an argument, or (-1) of the result."""
    if failure is None:
        return
    index, position, reason = failure
    if index < 0:
        holder = Argument(what, template.shape, template.kind, template.index)
        holder.fail(position, reason)
    arguments[index].fail(position, reason)


def _scalar_date(day, kind):
    if kind == "datetime64":
        return np.datetime64(int(day), "D")
    missing = day == NAT
    if kind == "timestamp":
        return _pd.NaT if missing else _pd.Timestamp(np.datetime64(int(day), "D"))
    return None if missing else _dt.date.fromordinal(int(day) + _EPOCH_ORDINAL)


def results(values, template, result):
    """The flat results in the form of the template; result is "dates", "days", "float" or
    "bool"."""
    if not template.is_array:
        value = values[0]
        if result == "dates":
            return _scalar_date(value, template.kind)
        if result == "days":
            return float("nan") if np.isnan(value) else int(value)
        if result == "bool":
            return bool(value)
        return float(value)
    if result == "dates":
        values = values.view("M8[D]")
    elif result == "bool":
        values = values.view(np.bool_)
    if template.kind == "ndarray":
        return values.reshape(template.shape)
    if result == "dates":
        values = values.astype("M8[ns]")
    if template.kind == "series":
        return _pd.Series(values, index=template.index, name=template.label, copy=False)
    if result == "dates":
        return _pd.DatetimeIndex(values, name=template.label)
    return _pd.Index(values, name=template.label)
