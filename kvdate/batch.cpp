#include "kvdate/batch.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kelvarn/import/holiday_file.h"
#include "kelvarn/kv_date.h"
#include "kvdate/csv_reader.h"
#include "kvdate/csv_writer.h"
#include "kvdate/deal.h"
#include "kvdate/input_error.h"
#include "kvdate/iso_date.h"
#include "kvdate/names.h"
#include "kvdate/result_format.h"
#include "kvdate/warnings.h"

namespace kvdate {

namespace {

enum Column { kStart, kTenor, kConvention, kBasis, kCalendar, kColumnCount };
constexpr std::array<const char*, kColumnCount> kColumnNames = {"start", "tenor", "convention",
                                                                "basis", "calendar"};

// Where each known column stands in a record.
using ColumnPlaces = std::array<std::optional<std::size_t>, kColumnCount>;

ColumnPlaces readHeader(const CsvRecord& header) {
    if (!header.problem.empty()) throw InputError("header line: " + header.problem);
    ColumnPlaces places;
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        for (int column = 0; column < kColumnCount; ++column) {
            if (!kelvarn::equalIgnoringCase(header.fields[i], kColumnNames[column])) continue;
            if (places[column]) {
                throw InputError(std::string("header line: column '") + kColumnNames[column] +
                                 "' appears twice");
            }
            places[column] = i;
        }
    }
    for (const Column needed : {kStart, kTenor}) {
        if (!places[needed]) {
            throw InputError(std::string("header line: no column '") + kColumnNames[needed] + "'");
        }
    }
    return places;
}

// What `make` gives; an InputError it throws names the option.
template <class Make>
auto named(const char* option, Make make) {
    try {
        return make();
    } catch (const InputError& e) {
        throw InputError(std::string(option) + ": " + e.what());
    }
}

// A line's calendar, with the centres it was built from, whose horizon the line's warning tells.
struct LineCalendar {
    kelvarn::HolidayChoice centres;
    kelvarn::HolidayCalendar holidays;
};

// The calendars of a batch, from one snapshot of the holiday files: the files are read once,
// when the batch starts, and each set of centres is built once and joined with their days,
// whatever the order and the case its codes come in ("GBLO+USNY" and "usny+gblo" are one
// set). A file changed while the batch runs changes nothing, and every line of the same centres
// gets the same answer. Memory stays flat: there are only so many sets of centres, and the
// cache is emptied should it ever hold many.
class BatchCalendars {
public:
    // Reads the files; throws InputError naming --calendar or --holidays, whichever is wrong,
    // the centres checked before any file is read.
    explicit BatchCalendars(const BatchOptions& options) {
        const std::string defaultCentres =
            named("--calendar", [&] { return centreKey(options.calendar); });
        fileDays_ = named("--holidays", [&] {
            return fileDaysOf(holidayChoiceFromNames("", options.holidayFiles));
        });
        default_ = build(defaultCentres);
    }

    // The calendar of a line: of the centres named (joined by '+', in any order and case,
    // "none" for weekends only), or the options' calendar for "". Throws InputError for an
    // unknown code.
    const LineCalendar& get(std::string_view centres) {
        if (centres.empty()) return default_;
        constexpr std::size_t kMaxEntries = 64;
        const std::string key = centreKey(centres);
        auto found = entries_.find(key);
        if (found == entries_.end()) {
            LineCalendar calendar = build(key);
            if (entries_.size() >= kMaxEntries) entries_.clear();
            found = entries_.emplace(key, std::move(calendar)).first;
        }
        return found->second;
    }

private:
    // The centres in the library's order and spelling: "GBLO+USNY", "" for none.
    static std::string centreKey(std::string_view centres) {
        return holidayChoiceFromNames(centres, {}).centreList();
    }

    // The centres' holidays with the files': theirs added, their open days taken out.
    LineCalendar build(const std::string& key) const {
        kelvarn::HolidayChoice centres = holidayChoiceFromNames(key, {});
        kelvarn::HolidayCalendar holidays = centres.calendarWith(fileDays_);
        return {.centres = std::move(centres), .holidays = std::move(holidays)};
    }

    kelvarn::HolidayFileDays fileDays_;
    LineCalendar default_;
    std::map<std::string, LineCalendar, std::less<>> entries_;
};

// The columns added to every line.
constexpr std::size_t kAddedColumns = 5;
using AddedFields = std::array<std::string, kAddedColumns>;

// The results of one line: end, days, years, error and warning.
AddedFields calculateLine(const CsvRecord& record, const ColumnPlaces& places,
                          BatchCalendars& calendars) {
    // A column's text, or the default where the column is missing or empty, read with `parse`;
    // an error names the column.
    const auto read = [&](Column column, std::string_view fallback, auto parse) {
        const bool given = places[column] && !record.fields[*places[column]].empty();
        try {
            return parse(given ? std::string_view(record.fields[*places[column]]) : fallback);
        } catch (const InputError& e) {
            throw InputError(std::string(kColumnNames[column]) + ": " + e.what());
        }
    };
    // The names of the defaults, as a user would write them.
    const auto nameOf = [](auto value) { return kelvarn::findTermName(value)->code; };
    const kelvarn::Deal deal{
        .start = read(kStart, "", parseIsoDate),
        .period = kelvarn::Period::of(read(
            kTenor, "",
            [](std::string_view name) { return termFromName<kelvarn::Tenor>(name, "tenor"); })),
        .convention = read(kConvention, nameOf(kelvarn::Convention::ModFollowing),
                           [](std::string_view name) {
                               return termFromName<kelvarn::Convention>(name, "convention");
                           }),
        .basis =
            read(kBasis, nameOf(kelvarn::Basis::Actual365),
                 [](std::string_view name) { return termFromName<kelvarn::Basis>(name, "basis"); }),
    };
    const LineCalendar& calendar =
        *read(kCalendar, "", [&](std::string_view centres) { return &calendars.get(centres); });
    const kelvarn::DealResult result = calculate(deal, calendar.holidays);
    return {formatIsoDate(result.end), std::to_string(result.days), sixDecimals(result.years), "",
            joinedWarnings(resultWarnings(calendar.centres, deal.start, result.end))};
}

}  // namespace

BatchOutcome runBatch(std::istream& in, std::ostream& out, const BatchOptions& options) {
    BatchCalendars calendars(options);
    CsvReader reader(in);
    CsvRecord record;
    if (!reader.next(record)) throw InputError("no header line on standard input");
    const ColumnPlaces places = readHeader(record);
    const std::size_t width = record.fields.size();

    std::string line;
    const auto writeLine = [&](const std::vector<std::string>& fields, const AddedFields& added) {
        line.clear();
        for (std::size_t i = 0; i < width; ++i) {
            if (i > 0) line += ',';
            if (i < fields.size()) appendCsvField(line, fields[i]);
        }
        for (const std::string& field : added) {
            line += ',';
            appendCsvField(line, field);
        }
        line += "\r\n";
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        // A line that did not go out ends the batch: the lines after it would be lost too.
        if (!out) throw StreamError("cannot write standard output", 0);
    };
    writeLine(record.fields, {"end", "days", "years", "error", "warning"});

    BatchOutcome outcome = BatchOutcome::AllLinesDone;
    while (reader.next(record)) {
        // The reader cannot tell where the records after this one begin.
        if (record.fatal) {
            throw InputError("line " + std::to_string(record.line) + ": " + record.problem +
                             "; nothing from there on was read");
        }
        AddedFields added;
        try {
            if (!record.problem.empty()) throw InputError(record.problem);
            if (record.fields.size() != width) {
                throw InputError(std::to_string(record.fields.size()) +
                                 " fields where the header has " + std::to_string(width));
            }
            added = calculateLine(record, places, calendars);
        } catch (const std::runtime_error& e) {
            added = {"", "", "", e.what(), ""};
            outcome = BatchOutcome::SomeLinesFailed;
        }
        writeLine(record.fields, added);
    }
    return outcome;
}

}  // namespace kvdate
