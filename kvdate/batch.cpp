#include "kvdate/batch.h"

#include <array>
#include <map>
#include <optional>
#include <variant>

#include "kvdate/csv_reader.h"
#include "kvdate/csv_writer.h"
#include "kvdate/deal.h"
#include "kvdate/input_error.h"
#include "kvdate/iso_date.h"
#include "kvdate/names.h"
#include "kvdate/result_format.h"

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

// Calendars by their centres, each loaded once, or the reason it cannot be had. Memory stays
// flat whatever the centre texts: the cache is emptied when it grows large, and long texts
// (never a real list of centres) are not kept.
class CalendarCache {
public:
    explicit CalendarCache(const BatchOptions& options) : options_(options) {}

    const kelvarn::HolidayCalendar& get(std::string_view centres) {
        constexpr std::size_t kMaxEntries = 64;
        constexpr std::size_t kMaxKeptText = 64;
        const std::string key = kelvarn::upperAscii(centres);
        if (key.size() > kMaxKeptText) {
            uncached_ = load(key);
            return calendarOf(uncached_);
        }
        auto found = entries_.find(key);
        if (found == entries_.end()) {
            if (entries_.size() >= kMaxEntries) entries_.clear();
            found = entries_.emplace(key, load(key)).first;
        }
        return calendarOf(found->second);
    }

private:
    using Entry = std::variant<kelvarn::HolidayCalendar, std::string>;

    Entry load(const std::string& centres) const {
        try {
            return kvdate::calendarOf(holidayChoiceFromNames(centres, options_.holidayFiles));
        } catch (const InputError& e) {
            return std::string(e.what());
        }
    }

    static const kelvarn::HolidayCalendar& calendarOf(const Entry& entry) {
        if (const auto* problem = std::get_if<std::string>(&entry)) throw InputError(*problem);
        return std::get<kelvarn::HolidayCalendar>(entry);
    }

    const BatchOptions& options_;
    std::map<std::string, Entry, std::less<>> entries_;
    Entry uncached_;
};

// The results of one line: end, days, years and error.
std::array<std::string, 4> calculateLine(const CsvRecord& record, const ColumnPlaces& places,
                                         const BatchOptions& options, CalendarCache& calendars) {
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
        .tenor =
            read(kTenor, "",
                 [](std::string_view name) { return termFromName<kelvarn::Tenor>(name, "tenor"); }),
        .convention = read(kConvention, nameOf(kelvarn::Convention::ModFollowing),
                           [](std::string_view name) {
                               return termFromName<kelvarn::Convention>(name, "convention");
                           }),
        .basis =
            read(kBasis, nameOf(kelvarn::Basis::Actual365),
                 [](std::string_view name) { return termFromName<kelvarn::Basis>(name, "basis"); }),
    };
    const kelvarn::HolidayCalendar& calendar =
        *read(kCalendar, options.calendar,
              [&](std::string_view centres) { return &calendars.get(centres); });
    const kelvarn::DealResult result = calculate(deal, calendar);
    return {formatIsoDate(result.end), std::to_string(result.days), sixDecimals(result.years), ""};
}

}  // namespace

BatchOutcome runBatch(std::istream& in, std::ostream& out, const BatchOptions& options) {
    CsvReader reader(in);
    CsvRecord record;
    if (!reader.next(record)) throw InputError("no header line on standard input");
    const ColumnPlaces places = readHeader(record);
    const std::size_t width = record.fields.size();

    std::string line;
    const auto writeLine = [&](const std::vector<std::string>& fields,
                               const std::array<std::string, 4>& added) {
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
    };
    writeLine(record.fields, {"end", "days", "years", "error"});

    CalendarCache calendars(options);
    BatchOutcome outcome = BatchOutcome::AllLinesDone;
    while (reader.next(record)) {
        std::array<std::string, 4> added;
        try {
            if (!record.problem.empty()) throw InputError(record.problem);
            if (record.fields.size() != width) {
                throw InputError(std::to_string(record.fields.size()) +
                                 " fields where the header has " + std::to_string(width));
            }
            added = calculateLine(record, places, options, calendars);
        } catch (const std::runtime_error& e) {
            added = {"", "", "", e.what()};
            outcome = BatchOutcome::SomeLinesFailed;
        }
        writeLine(record.fields, added);
    }
    return outcome;
}

}  // namespace kvdate
