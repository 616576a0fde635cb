#include "python/src/object_days.h"

// After pybind11, which brings Python.h.
#include <datetime.h>

#include <cmath>
#include <string>
#include <variant>

#include "kelvarn/ascii_text.h"
#include "kelvarn/term_names.h"
#include "python/src/iso_dates.h"

namespace py = pybind11;

namespace kelvarn::python {

namespace {

// The datetime module's C interface, fetched once (the pointer is this file's own).
void importDateTime() {
    if (PyDateTimeAPI == nullptr) {
        PyDateTime_IMPORT;
        if (PyDateTimeAPI == nullptr) throw py::error_already_set();
    }
}

// The elements of a one-dimensional object array, which the caller made contiguous.
PyObject* const* objectItems(const py::array& objects) {
    if (objects.dtype().kind() != 'O' || objects.ndim() != 1 ||
        (objects.shape(0) > 1 && objects.strides(0) != static_cast<py::ssize_t>(sizeof(void*))))
        throw py::type_error("expected a contiguous one-dimensional object array");
    return static_cast<PyObject* const*>(objects.data());
}

bool isMissing(PyObject* object, const py::tuple& missing) {
    if (object == Py_None) return true;
    if (PyFloat_Check(object)) return std::isnan(PyFloat_AS_DOUBLE(object));
    for (const py::handle singleton : missing)
        if (object == singleton.ptr()) return true;
    return false;
}

// "'...' (type int)" for messages: the object's repr, cut short, and its type.
std::string described(PyObject* object) {
    const py::handle handle(object);
    return printableExcerpt(py::str(py::repr(handle)).cast<std::string>(), 40) + " (type " +
           py::str(py::type::handle_of(handle).attr("__name__")).cast<std::string>() + ")";
}

std::string quotedStr(PyObject* object) {
    return "'" + printableExcerpt(py::str(object).cast<std::string>(), 40) + "'";
}

std::string_view utf8(PyObject* text) {
    Py_ssize_t size = 0;
    const char* data = PyUnicode_AsUTF8AndSize(text, &size);
    if (data == nullptr) throw py::error_already_set();
    return {data, static_cast<std::size_t>(size)};
}

// The day of a datetime.datetime (or pandas.Timestamp), or why it is refused.
std::variant<std::int64_t, std::string> dayOfDateTime(PyObject* object) {
    if (PyDateTime_DATE_GET_TZINFO(object) != Py_None)
        return quotedStr(object) + " has a time zone; kelvarn takes dates without one";
    bool midnight =
        PyDateTime_DATE_GET_HOUR(object) == 0 && PyDateTime_DATE_GET_MINUTE(object) == 0 &&
        PyDateTime_DATE_GET_SECOND(object) == 0 && PyDateTime_DATE_GET_MICROSECOND(object) == 0;
    // pandas.Timestamp keeps nanoseconds beyond what datetime.datetime holds.
    if (midnight && !PyDateTime_CheckExact(object)) {
        const py::handle handle(object);
        if (py::hasattr(handle, "nanosecond"))
            midnight = handle.attr("nanosecond").cast<std::int64_t>() == 0;
    }
    if (!midnight) return quotedStr(object) + " has a time of day; kelvarn takes whole days only";
    return dayOfCivil(PyDateTime_GET_YEAR(object), PyDateTime_GET_MONTH(object),
                      PyDateTime_GET_DAY(object));
}

// The day of any element, none for a missing one, or why it is refused.
std::variant<std::monostate, std::int64_t, std::string> dayOfObject(PyObject* object,
                                                                    const py::tuple& missing,
                                                                    const py::function& other) {
    if (isMissing(object, missing)) return std::monostate{};
    if (PyUnicode_Check(object)) {
        auto day = isoDay(utf8(object));
        if (std::holds_alternative<std::string>(day)) return std::get<std::string>(day);
        return std::get<std::int64_t>(day);
    }
    if (PyDateTime_Check(object)) {
        auto day = dayOfDateTime(object);
        if (std::holds_alternative<std::string>(day)) return std::get<std::string>(day);
        return std::get<std::int64_t>(day);
    }
    if (PyDate_Check(object))
        return dayOfCivil(PyDateTime_GET_YEAR(object), PyDateTime_GET_MONTH(object),
                          PyDateTime_GET_DAY(object));
    if (PyFloat_Check(object) || PyLong_Check(object) || PyBytes_Check(object))
        return described(object) + " is not a date";
    const py::object answer = other(py::handle(object));
    if (answer.is_none()) return std::monostate{};
    if (py::isinstance<py::str>(answer)) return answer.cast<std::string>();
    return answer.cast<std::int64_t>();
}

}  // namespace

py::array_t<std::int64_t> daysOfObjects(const py::array& objects, const py::tuple& missing,
                                        const py::function& other, Failures& failures) {
    importDateTime();
    PyObject* const* items = objectItems(objects);
    const auto size = static_cast<std::size_t>(objects.shape(0));
    py::array_t<std::int64_t> days(static_cast<py::ssize_t>(size));
    std::int64_t* out = days.mutable_data();
    for (std::size_t i = 0; i < size; ++i) {
        out[i] = kMissingDay;
        auto day = dayOfObject(items[i], missing, other);
        if (std::holds_alternative<std::int64_t>(day)) {
            out[i] = std::get<std::int64_t>(day);
        } else if (std::holds_alternative<std::string>(day) &&
                   !failures.fail(0, i, std::get<std::string>(std::move(day)))) {
            break;
        }
    }
    return days;
}

namespace {

// "2023-06-30 10:30:00", "2023-06-30 00:00:00.000000001": the day and time of a count.
std::string dayAndTime(std::int64_t day, std::int64_t ticks, std::int64_t ticksPerDay) {
    std::int64_t seconds = 0;
    std::string fraction;
    constexpr std::int64_t kSecondsPerDay = 86400;
    if (ticksPerDay % kSecondsPerDay == 0) {
        const std::int64_t ticksPerSecond = ticksPerDay / kSecondsPerDay;
        seconds = ticks / ticksPerSecond;
        if (const std::int64_t rest = ticks % ticksPerSecond; rest != 0) {
            fraction = std::to_string(rest + ticksPerSecond);  // "1" and the padded digits
            fraction[0] = '.';
        }
    } else {
        seconds = ticks * (kSecondsPerDay / ticksPerDay);
    }
    char time[16];
    std::snprintf(time, sizeof time, " %02d:%02d:%02d", static_cast<int>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return isoText(day) + time + fraction;
}

}  // namespace

py::array_t<std::int64_t> daysOfTicks(const py::array_t<std::int64_t, py::array::c_style>& ticks,
                                      std::int64_t ticksPerDay, Failures& failures) {
    if (ticksPerDay < 1) throw py::value_error("ticks per day must be positive");
    const auto size = static_cast<std::size_t>(ticks.size());
    py::array_t<std::int64_t> days(static_cast<py::ssize_t>(size));
    const std::int64_t* in = ticks.data();
    std::int64_t* out = days.mutable_data();
    py::gil_scoped_release unlocked;
    for (std::size_t i = 0; i < size; ++i) {
        out[i] = kMissingDay;
        if (in[i] == kMissingDay) continue;
        // Floor division: counts before 1970 belong to the day they fall in.
        std::int64_t day = in[i] / ticksPerDay;
        std::int64_t rest = in[i] % ticksPerDay;
        if (rest < 0) {
            rest += ticksPerDay;
            --day;
        }
        if (rest == 0) {
            out[i] = day;
        } else if (!failures.fail(0, i,
                                  dayAndTime(day, rest, ticksPerDay) +
                                      " has a time of day; kelvarn takes whole days only")) {
            break;
        }
    }
    return days;
}

py::array_t<std::uint8_t> tenorsOfObjects(const py::array& objects, const py::tuple& missing,
                                          Failures& failures) {
    PyObject* const* items = objectItems(objects);
    const auto size = static_cast<std::size_t>(objects.shape(0));
    py::array_t<std::uint8_t> codes(static_cast<py::ssize_t>(size));
    std::uint8_t* out = codes.mutable_data();
    for (std::size_t i = 0; i < size; ++i) {
        out[i] = kMissingTenor;
        PyObject* object = items[i];
        if (isMissing(object, missing)) continue;
        std::string reason;
        if (!PyUnicode_Check(object)) {
            reason = described(object) + " is not a tenor";
        } else if (const std::optional<Tenor> tenor = parseTerm<Tenor>(utf8(object))) {
            out[i] = static_cast<std::uint8_t>(*tenor);
            continue;
        } else {
            reason =
                "unknown tenor " + quotedStr(object) + "; the tenors are " + termCodes<Tenor>(", ");
        }
        if (!failures.fail(0, i, std::move(reason))) break;
    }
    return codes;
}

}  // namespace kelvarn::python
