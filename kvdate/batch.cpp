#include "kvdate/batch.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kelvarn/import/holiday_file.h"
#include "kelvarn/kv_date.h"
#include "kelvarn/kv_exception.h"
#include "kelvarn/value_dates.h"
#include "kvdate/csv_reader.h"
#include "kvdate/csv_writer.h"
#include "kvdate/deal.h"
#include "kvdate/input_error.h"
#include "kvdate/iso_date.h"
#include "kvdate/names.h"
#include "kvdate/result_format.h"
#include "kvdate/tenor_reader.h"
#include "kvdate/warnings.h"

namespace kvdate {

namespace {

enum Column {
    kStart,
    kTenor,
    kConvention,
    kBasis,
    kCalendar,
    kTradeDate,
    kCurrency,
    kEndOfMonth,
    kColumnCount
};
constexpr std::array<const char*, kColumnCount> kColumnNames = {
    "start", "tenor", "convention", "basis", "calendar", "trade_date", "currency", "eom"};

// Where each known column stands in a record.
using ColumnPlaces = std::array<std::optional<std::size_t>, kColumnCount>;

// The columns every line gets after the input's.
constexpr std::size_t kAddedColumns = 5;
using AddedFields = std::array<std::string, kAddedColumns>;
const AddedFields kAddedNames = {"end", "days", "years", "error", "warning"};

// Spaces and tabs around a field's value, as spreadsheets and hands leave them, are no part of a
// date, a tenor or a name.
std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

ColumnPlaces readHeader(const CsvRecord& header) {
    if (!header.problem.empty()) throw InputError("header line: " + header.problem);
    ColumnPlaces places;
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string_view name = trimmed(header.fields[i]);
        // A column passed through under the name of one the batch adds would leave two of that
        // name in the output, and a reader of it would take the wrong one.
        for (const std::string& added : kAddedNames) {
            if (kelvarn::equalIgnoringCase(name, added)) {
                throw InputError("header line: column '" + added +
                                 "' is one the batch adds; rename it");
            }
        }
        for (int column = 0; column < kColumnCount; ++column) {
            if (!kelvarn::equalIgnoringCase(name, kColumnNames[column])) continue;
            if (places[column]) {
                throw InputError(std::string("header line: column '") + kColumnNames[column] +
                                 "' appears twice");
            }
            places[column] = i;
        }
    }
    if (!places[kTenor]) throw InputError("header line: no column 'tenor'");
    if (!places[kStart] && !(places[kTradeDate] && places[kCurrency])) {
        throw InputError(
            "header line: no column 'start' (nor 'trade_date' and 'currency' for lines valued "
            "from spot)");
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
    std::string name;  // of the centres and the files: "GBLO+holidays.txt"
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
        files_ = options.holidayFiles;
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
        std::string name = kelvarn::HolidayChoice{centres.centres, files_}.name();
        return {.centres = std::move(centres), .holidays = std::move(holidays), .name = name};
    }

    kelvarn::HolidayFileDays fileDays_;
    std::vector<std::string> files_;
    LineCalendar default_;
    std::map<std::string, LineCalendar, std::less<>> entries_;
};

// The markets of the lines valued from spot, each made once: there are only so many currencies
// and pairs, and the cache is emptied should it ever hold many.
class BatchMarkets {
public:
    // Throws InputError for an unknown currency or pair.
    const kelvarn::Market& get(std::string_view currencyOrPair) {
        constexpr std::size_t kMaxEntries = 64;
        const std::string key = kelvarn::upperAscii(currencyOrPair);
        auto found = markets_.find(key);
        if (found == markets_.end()) {
            try {
                kelvarn::Market market(currencyOrPair, centres_);
                if (markets_.size() >= kMaxEntries) markets_.clear();
                found = markets_.emplace(key, std::move(market)).first;
            } catch (const kelvarn::KVException& e) {
                throw InputError(e.message());
            }
        }
        return found->second;
    }

private:
    kelvarn::CentreCalendars centres_;
    std::map<std::string, kelvarn::Market, std::less<>> markets_;
};

// The end-of-month rule's column: true, yes or 1; false, no or 0; in any case.
bool readYesNo(std::string_view text) {
    for (const char* yes : {"true", "yes", "1"})
        if (kelvarn::equalIgnoringCase(text, yes)) return true;
    for (const char* no : {"false", "no", "0"})
        if (kelvarn::equalIgnoringCase(text, no)) return false;
    throw InputError("unknown value " + quotedExcerpt(text) +
                     " (one of true, false, yes, no, 1, 0)");
}

// The results of one line: the spot date it was valued from ("" for a line with a start), end,
// days, years, error and warning.
struct LineResult {
    std::string spot;
    AddedFields added;
};

LineResult calculateLine(const CsvRecord& record, const ColumnPlaces& places,
                         BatchCalendars& calendars, BatchMarkets& markets) {
    // A column's text, or the default where the column is missing or empty, read with `parse`;
    // an error names the column.
    // A column's value without the spaces around it; empty where the column is missing.
    const auto value = [&](Column column) {
        return places[column] ? trimmed(record.fields[*places[column]]) : std::string_view();
    };
    const auto read = [&](Column column, std::string_view fallback, auto parse) {
        const std::string_view text = value(column);
        try {
            return parse(text.empty() ? fallback : text);
        } catch (const InputError& e) {
            throw InputError(std::string(kColumnNames[column]) + ": " + e.what());
        }
    };
    const auto given = [&](Column column) { return !value(column).empty(); };
    const auto readBasis = [](std::string_view name) {
        return termFromName<kelvarn::Basis>(name, "basis");
    };
    // The names of the defaults, as a user would write them.
    const auto nameOf = [](auto value) { return kelvarn::findTermName(value)->code; };
    if (!given(kStart) && (given(kTradeDate) || given(kCurrency))) {
        // Valued from spot, under the currency's rules alone.
        for (const Column needed : {kTradeDate, kCurrency}) {
            if (!given(needed)) {
                throw InputError(std::string(kColumnNames[needed]) +
                                 ": empty; a line valued from spot needs a trade_date and a "
                                 "currency");
            }
        }
        for (const Column notHere : {kConvention, kCalendar}) {
            if (given(notHere)) {
                throw InputError(std::string(kColumnNames[notHere]) +
                                 ": a line valued from spot takes the currency's; leave it empty");
            }
        }
        const kelvarn::Market& market =
            *read(kCurrency, "", [&](std::string_view text) { return &markets.get(text); });
        const kelvarn::KVDate trade = read(kTradeDate, "", parseIsoDate);
        const bool endOfMonth = read(kEndOfMonth, "true", readYesNo);
        const kelvarn::Basis basis = read(kBasis, nameOf(market.basis()), readBasis);
        const kelvarn::ValueDates dates = read(kTenor, "", [&](std::string_view tenor) {
            return readValueDates(market, tenor, trade, endOfMonth);
        });
        const kelvarn::DealResult result = kvdate::countDays(
            dates.start, dates.end, basis, kelvarn::Frequency::Annual, market.businessDays());
        return {formatIsoDate(dates.start),
                {formatIsoDate(result.end), std::to_string(result.days), sixDecimals(result.years),
                 "", joinedWarnings(resultWarnings(marketChoice(market), trade, dates.end))}};
    }
    const kelvarn::Deal deal{
        .start = read(kStart, "", parseIsoDate),
        .period = read(kTenor, "", readPeriod),
        .endOfMonth = read(kEndOfMonth, "false", readYesNo),
        .convention = read(kConvention, nameOf(kelvarn::Convention::ModFollowing),
                           [](std::string_view name) {
                               return termFromName<kelvarn::Convention>(name, "convention");
                           }),
        .basis = read(kBasis, nameOf(kelvarn::Basis::Actual365), readBasis),
    };
    const LineCalendar& calendar =
        *read(kCalendar, "", [&](std::string_view centres) { return &calendars.get(centres); });
    const kelvarn::DealResult result = calculate(deal, calendar.holidays, calendar.name);
    return {"",
            {formatIsoDate(result.end), std::to_string(result.days), sixDecimals(result.years), "",
             joinedWarnings(resultWarnings(calendar.centres, deal.start, result.end))}};
}

}  // namespace

BatchOutcome runBatch(std::istream& in, std::ostream& out, const BatchOptions& options) {
    BatchCalendars calendars(options);
    BatchMarkets markets;
    CsvReader reader(in);
    CsvRecord record;
    if (!reader.next(record)) throw InputError("no header line on standard input");
    const ColumnPlaces places = readHeader(record);
    const std::size_t width = record.fields.size();
    // Lines valued from spot show the spot date in the start column, added when there is none.
    const bool addStart = !places[kStart];

    std::string line;
    // `spot`, unless empty, stands in the start column.
    const auto writeLine = [&](const std::vector<std::string>& fields, const std::string& spot,
                               const AddedFields& added) {
        line.clear();
        for (std::size_t i = 0; i < width; ++i) {
            if (i > 0) line += ',';
            if (i == places[kStart] && !spot.empty()) {
                appendCsvField(line, spot);
            } else if (i < fields.size()) {
                appendCsvField(line, fields[i]);
            }
        }
        if (addStart) {
            line += ',';
            appendCsvField(line, spot);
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
    writeLine(record.fields, addStart ? "start" : "", kAddedNames);

    BatchOutcome outcome;
    while (reader.next(record)) {
        // The reader cannot tell where the records after this one begin.
        if (record.fatal) {
            throw InputError("line " + std::to_string(record.line) + ": " + record.problem +
                             "; nothing from there on was read");
        }
        ++outcome.lines;
        LineResult result;
        try {
            if (!record.problem.empty()) throw InputError(record.problem);
            if (record.fields.size() != width) {
                throw InputError(std::to_string(record.fields.size()) +
                                 " fields where the header has " + std::to_string(width));
            }
            result = calculateLine(record, places, calendars, markets);
        } catch (const std::runtime_error& e) {
            result.added = {"", "", "", e.what(), ""};
            ++outcome.failed;
        }
        writeLine(record.fields, result.spot, result.added);
    }
    return outcome;
}

}  // namespace kvdate
