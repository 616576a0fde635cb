// The compiled half of the Python module kelvarn: the library's calendars, names and loops over
// arrays of days. The package's Python half (kelvarn/__init__.py) turns dates, arrays, pandas
// objects and errors="..." into the plain arrays and flags taken here, and the results back.
//
// Every function that runs over elements answers (results, failure): failure is None, or
// (argument, position, reason) for the element that stopped the loop, which the Python half
// raises as ValueError naming the argument and position. Under coerce it is always None.

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kelvarn/business_centres.h"
#include "kelvarn/currencies.h"
#include "kelvarn/holiday_calendar.h"
#include "kelvarn/import/holiday_choice.h"
#include "kelvarn/import/holiday_file.h"
#include "kelvarn/kv_exception.h"
#include "kelvarn/term_names.h"
#include "kelvarn/value_dates.h"
#include "kv_build_info.h"
#include "python/src/day_numbers.h"
#include "python/src/kernels.h"
#include "python/src/object_days.h"

namespace py = pybind11;

namespace kelvarn::python {

namespace {

using Days = py::array_t<std::int64_t, py::array::c_style | py::array::forcecast>;
using Codes = py::array_t<std::uint8_t, py::array::c_style | py::array::forcecast>;

// A built holiday calendar with the names it was made from. The Python class Calendar holds
// one; nothing changes it after it is made, so that any number of threads may read it while
// the interpreter's lock is released.
class HolidayTable {
public:
    // `centres` as businessCentreCalendar reads them ("GBLO+USNY", "none" or empty for none);
    // each file as (name for messages, its whole content).
    HolidayTable(const std::string& centres,
                 const std::vector<std::pair<std::string, std::string>>& files) {
        std::vector<std::string> fileNames;
        for (const auto& file : files) fileNames.push_back(file.first);
        choice_ = holidayChoiceOf(centres, std::move(fileNames));
        // Every file is read before any is used, so that a day one marks open wins over them all.
        HolidayFileDays days;
        for (const auto& [name, text] : files) days.append(readHolidayText(text, name));
        holidays_ = choice_.calendarWith(days);
    }

    std::string name() const { return choice_.empty() ? "none" : choice_.name(); }
    std::vector<std::string> centres() const { return choice_.centres; }
    const HolidayCalendar& holidays() const { return holidays_; }

private:
    HolidayChoice choice_;
    HolidayCalendar holidays_;
};

py::object failureOf(const Failures& failures) {
    const std::optional<Failure>& failure = failures.first();
    if (!failure) return py::none();
    return py::make_tuple(failure->argument, failure->position, failure->reason);
}

// The number of elements of a call: each argument has n elements or one that stands for all.
std::size_t elementCount(std::initializer_list<py::ssize_t> sizes) {
    const py::ssize_t count = std::min(sizes) == 0 ? 0 : std::max(sizes);
    for (const py::ssize_t size : sizes)
        if (size != count && size != 1)
            throw py::value_error("arguments of " + std::to_string(size) + " and " +
                                  std::to_string(count) + " elements");
    return static_cast<std::size_t>(count);
}

template <class T>
Column<T> columnOf(const py::array_t<T, py::array::c_style | py::array::forcecast>& values) {
    return Column<T>(std::span<const T>(values.data(), static_cast<std::size_t>(values.size())));
}

ResultDays resultDays(std::int64_t first, std::int64_t last, std::string holder) {
    ResultDays days;
    days.first = std::max(first, kFirstDay);
    days.last = std::min(last, kLastDay);
    if (!holder.empty()) days.holder = std::move(holder);
    return days;
}

// A family of names: the singular and plural words messages use for it.
template <class Value>
struct Family;
template <>
struct Family<Convention> {
    static constexpr const char* kOne = "convention";
    static constexpr const char* kMany = "conventions";
};
template <>
struct Family<Basis> {
    static constexpr const char* kOne = "basis";
    static constexpr const char* kMany = "bases";
};
template <>
struct Family<Frequency> {
    static constexpr const char* kOne = "frequency";
    static constexpr const char* kMany = "frequencies";
};
template <>
struct Family<Tenor> {
    static constexpr const char* kOne = "tenor";
    static constexpr const char* kMany = "tenors";
};

template <class Value>
int codeOf(const std::string& name) {
    if (const std::optional<Value> value = parseTerm<Value>(name)) return static_cast<int>(*value);
    throw py::value_error(std::string("unknown ") + Family<Value>::kOne + " '" +
                          printableExcerpt(name, 40) + "'; the " + Family<Value>::kMany + " are " +
                          termCodes<Value>(", "));
}

template <class Value>
std::vector<std::pair<std::string, std::string>> namesOf() {
    std::vector<std::pair<std::string, std::string>> names;
    for (const TermName<Value>& name : termNames<Value>())
        names.emplace_back(std::string(name.code), std::string(name.text));
    return names;
}

// A deal's term from spot: a short date ("O/N", "T/N", "S/N", "S/W"), a tenor code ("3M",
// "FRA6") or any count and unit ("18M", "1Y6M", "10B").
ValueTerm valueTermOf(const std::string& tenor, bool endOfMonth) {
    if (const std::optional<ShortDate> shortDate = parseShortDate(tenor))
        return {.shortDate = shortDate, .endOfMonth = endOfMonth};
    if (const std::optional<Tenor> code = parseTerm<Tenor>(tenor))
        return {.period = Period::of(*code), .endOfMonth = endOfMonth};
    if (const std::optional<Period> period = Period::parse(tenor))
        return {.period = *period, .endOfMonth = endOfMonth};
    throw py::value_error("tenor: unknown tenor '" + printableExcerpt(tenor, 40) +
                          "'; O/N, T/N, S/N, S/W, a count and a unit from 1 to 10,000 years' "
                          "worth (10D, 2W, 18M, 5Y, 1Y6M, 10B) or a tenor code (F4, FRA6)");
}

// The market of a currency or a pair; an unknown one raises ValueError naming the argument.
Market marketOf(const std::string& currencyOrPair, CentreCalendars& calendars) {
    try {
        return Market(currencyOrPair, calendars);
    } catch (const KVException& e) {
        throw py::value_error(std::string("currency_or_pair: ") + e.message());
    }
}

template <class Result, class Loop>
py::tuple run(std::size_t count, bool coerce, Loop&& loop) {
    py::array_t<Result> out(static_cast<py::ssize_t>(count));
    Failures failures(coerce);
    {
        const std::span<Result> results(out.mutable_data(), count);
        py::gil_scoped_release unlocked;
        loop(results, failures);
    }
    return py::make_tuple(std::move(out), failureOf(failures));
}

}  // namespace

}  // namespace kelvarn::python

PYBIND11_MODULE(_kelvarn, m) {
    using namespace kelvarn;
    using namespace kelvarn::python;
    m.doc() = "The compiled half of kelvarn; use the package kelvarn.";

    py::register_exception_translator([](std::exception_ptr thrown) {
        try {
            if (thrown) std::rethrow_exception(thrown);
        } catch (const KVException& e) {
            PyErr_SetString(PyExc_ValueError, e.message());
        }
    });

    m.attr("__version__") = kv::kFileVersion;
    m.attr("FIRST_DAY") = kFirstDay;
    m.attr("LAST_DAY") = kLastDay;

    py::class_<HolidayTable>(m, "HolidayTable")
        .def(
            py::init<const std::string&, const std::vector<std::pair<std::string, std::string>>&>(),
            py::arg("centres"), py::arg("files"))
        .def_property_readonly("name", &HolidayTable::name)
        .def_property_readonly("centres", &HolidayTable::centres)
        .def(
            "holidays",
            [](const HolidayTable& table, std::int64_t first, std::int64_t last) {
                if (!withinDays(first) || !withinDays(last))
                    throw py::value_error(outsideDaysReason(withinDays(first) ? last : first));
                const std::vector<std::int64_t> days =
                    weekdayHolidays(table.holidays(), first, last);
                py::array_t<std::int64_t> out(static_cast<py::ssize_t>(days.size()));
                std::copy(days.begin(), days.end(), out.mutable_data());
                return out;
            },
            py::arg("first"), py::arg("last"));

    m.def("outside_days_reason", &outsideDaysReason);

    m.def("term_code", [](const std::string& family, const std::string& name) {
        if (family == "convention") return codeOf<Convention>(name);
        if (family == "basis") return codeOf<Basis>(name);
        if (family == "frequency") return codeOf<Frequency>(name);
        if (family == "tenor") return codeOf<Tenor>(name);
        throw py::value_error("no family of names '" + family + "'");
    });
    m.def("term_names", [](const std::string& family) {
        if (family == "convention") return namesOf<Convention>();
        if (family == "basis") return namesOf<Basis>();
        if (family == "frequency") return namesOf<Frequency>();
        if (family == "tenor") return namesOf<Tenor>();
        throw py::value_error("no family of names '" + family + "'");
    });
    m.def("business_centres", [] {
        std::vector<std::pair<std::string, std::string>> centres;
        for (const BusinessCentre& centre : businessCentres())
            centres.emplace_back(std::string(centre.code), std::string(centre.name));
        return centres;
    });

    m.def("days_of_objects", [](const py::array& objects, const py::tuple& missing,
                                const py::function& other, bool coerce) {
        Failures failures(coerce);
        py::array_t<std::int64_t> days = daysOfObjects(objects, missing, other, failures);
        return py::make_tuple(std::move(days), failureOf(failures));
    });
    m.def("days_of_ticks", [](const py::array_t<std::int64_t, py::array::c_style>& ticks,
                              std::int64_t ticksPerDay, bool coerce) {
        Failures failures(coerce);
        py::array_t<std::int64_t> days = daysOfTicks(ticks, ticksPerDay, failures);
        return py::make_tuple(std::move(days), failureOf(failures));
    });
    m.def("tenors_of_objects", [](const py::array& objects, const py::tuple& missing, bool coerce) {
        Failures failures(coerce);
        py::array_t<std::uint8_t> codes = tenorsOfObjects(objects, missing, failures);
        return py::make_tuple(std::move(codes), failureOf(failures));
    });

    m.def("currencies", [] {
        std::vector<py::tuple> rows;
        for (const Currency& currency : currencies()) {
            rows.push_back(py::make_tuple(std::string(currency.code), std::string(currency.name),
                                          currency.spotLag, std::string(currency.centre),
                                          std::string(findTermName(currency.basis)->code)));
        }
        return rows;
    });

    m.def("end_dates", [](const Days& starts, const Codes& tenors, int convention, bool eom,
                          const HolidayTable& table, std::int64_t first, std::int64_t last,
                          std::string holder, bool coerce) {
        const ResultDays results = resultDays(first, last, std::move(holder));
        return run<std::int64_t>(
            elementCount({starts.size(), tenors.size()}), coerce, [&](auto out, auto& failures) {
                endDates(columnOf(starts), columnOf(tenors), static_cast<Convention>(convention),
                         eom, table.holidays(), results, out, failures);
            });
    });
    // The market's calendars are built for the call; the loops only read them.
    m.def("spot_dates", [](const std::string& currencyOrPair, const Days& trades,
                           std::int64_t first, std::int64_t last, std::string holder, bool coerce) {
        CentreCalendars calendars;
        const Market market = marketOf(currencyOrPair, calendars);
        const ResultDays results = resultDays(first, last, std::move(holder));
        return run<std::int64_t>(static_cast<std::size_t>(trades.size()), coerce,
                                 [&](auto out, auto& failures) {
                                     spotDates(market, columnOf(trades), results, out, failures);
                                 });
    });
    m.def("value_dates", [](const std::string& currencyOrPair, const std::string& tenor, bool eom,
                            const Days& trades, std::int64_t first, std::int64_t last,
                            std::string holder, bool coerce) {
        CentreCalendars calendars;
        const Market market = marketOf(currencyOrPair, calendars);
        const ValueTerm term = valueTermOf(tenor, eom);
        const ResultDays results = resultDays(first, last, std::move(holder));
        const auto count = static_cast<py::ssize_t>(trades.size());
        py::array_t<std::int64_t> starts(count);
        py::array_t<std::int64_t> ends(count);
        Failures failures(coerce);
        {
            const std::span<std::int64_t> startDays(starts.mutable_data(),
                                                    static_cast<std::size_t>(count));
            const std::span<std::int64_t> endDays(ends.mutable_data(),
                                                  static_cast<std::size_t>(count));
            py::gil_scoped_release unlocked;
            valueDates(market, term, columnOf(trades), results, startDays, endDays, failures);
        }
        return py::make_tuple(std::move(starts), std::move(ends), failureOf(failures));
    });
    m.def("adjust", [](const Days& dates, int convention, const HolidayTable& table,
                       std::int64_t first, std::int64_t last, std::string holder, bool coerce) {
        const ResultDays results = resultDays(first, last, std::move(holder));
        return run<std::int64_t>(
            static_cast<std::size_t>(dates.size()), coerce, [&](auto out, auto& failures) {
                adjustDates(columnOf(dates), static_cast<Convention>(convention), table.holidays(),
                            results, out, failures);
            });
    });
    m.def("business_days", [](const Days& dates, const HolidayTable& table, bool coerce) {
        return run<std::uint8_t>(static_cast<std::size_t>(dates.size()), coerce,
                                 [&](auto out, auto& failures) {
                                     businessDays(columnOf(dates), table.holidays(), out, failures);
                                 });
    });
    m.def("day_counts", [](const Days& starts, const Days& ends, int basis, int frequency,
                           const HolidayTable& table, bool years, bool coerce) {
        return run<double>(
            elementCount({starts.size(), ends.size()}), coerce, [&](auto out, auto& failures) {
                dayCounts(columnOf(starts), columnOf(ends), static_cast<Basis>(basis),
                          static_cast<Frequency>(frequency), table.holidays(),
                          years ? Measure::YearFraction : Measure::Days, out, failures);
            });
    });
}
