#pragma once

// Reading what Python code holds into arrays the loops can run over: object arrays of dates,
// ISO texts and missing values; datetime64 counts finer than a day; tenor names. These hold the
// interpreter's lock, as they touch Python objects (datetime64 counts excepted).

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include "python/src/kernels.h"

namespace kelvarn::python {

// The days of a one-dimensional object array: datetime.date, naive datetime.datetime (and
// pandas.Timestamp) at midnight, ISO texts YYYY-MM-DD; None, NaN and the objects in `missing`
// (pandas.NaT, pandas.NA) are missing days. Any other object is handed to `other`, which
// answers with its day (int), None (missing) or the reason it is refused (str).
pybind11::array_t<std::int64_t> daysOfObjects(const pybind11::array& objects,
                                              const pybind11::tuple& missing,
                                              const pybind11::function& other, Failures& failures);

// The days of datetime64 counts of a unit finer than a day (ticksPerDay of them a day);
// a count with a time of day is refused.
pybind11::array_t<std::int64_t> daysOfTicks(
    const pybind11::array_t<std::int64_t, pybind11::array::c_style>& ticks,
    std::int64_t ticksPerDay, Failures& failures);

// The tenor codes of a one-dimensional object array of tenor names; None, NaN and the objects
// in `missing` are kMissingTenor.
pybind11::array_t<std::uint8_t> tenorsOfObjects(const pybind11::array& objects,
                                                const pybind11::tuple& missing, Failures& failures);

}  // namespace kelvarn::python
