#include "kelvarn/import/icalendar.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kelvarn/ascii_text.h"
#include "kelvarn/import/file_refusal.h"
#include "kelvarn/import/holiday_file.h"
#include "kelvarn/import/libical_functions.h"

namespace kelvarn::files {

namespace {

// The year where libical's expansion of a rule stops; a rule without an end is searched to
// there.
constexpr std::int32_t kExpansionEndYear = 2582;

// Owners that free through the loaded library.
struct ParserDeleter {
    const LibIcal* lib;
    void operator()(icalparser* p) const { lib->icalparser_free(p); }
};
struct ComponentDeleter {
    const LibIcal* lib;
    void operator()(icalcomponent* c) const { lib->icalcomponent_free(c); }
};
struct IteratorDeleter {
    const LibIcal* lib;
    void operator()(icalrecur_iterator* i) const { lib->icalrecur_iterator_free(i); }
};
using Parser = std::unique_ptr<icalparser, ParserDeleter>;
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;
using Iterator = std::unique_ptr<icalrecur_iterator, IteratorDeleter>;

// libical keeps its error settings and its last error in globals: readers take turns, parse
// with malformed data as a non-fatal error (as libical's own whole-text parser does), and leave
// no error behind.
std::mutex libicalMutex;

class LibicalSession {
public:
    explicit LibicalSession(const LibIcal& lib)
        : lib(lib), lock(libicalMutex), saved(lib.icalerror_get_error_state(kMalformed)) {
        lib.icalerror_set_errors_are_fatal(0);
        lib.icalerror_set_error_state(kMalformed, ICAL_ERROR_NONFATAL);
        lib.icalerror_clear_errno();
    }
    ~LibicalSession() {
        lib.icalerror_set_error_state(kMalformed, saved);
        lib.icalerror_clear_errno();
    }
    LibicalSession(const LibicalSession&) = delete;
    LibicalSession& operator=(const LibicalSession&) = delete;

private:
    static constexpr icalerrorenum kMalformed = ICAL_MALFORMEDDATA_ERROR;
    const LibIcal& lib;
    std::lock_guard<std::mutex> lock;
    icalerrorstate saved;
};

// The content lines of a text (RFC 5545, 3.1: a line end followed by a space or a tab
// continues the line), each with the physical line it starts on. A line is unfolded into a
// buffer the caller keeps and reuses, so that the text is walked twice (checked, then parsed)
// without ever being copied whole; a line longer than the limit is refused before it is
// copied.
class ContentLines {
public:
    ContentLines(std::string_view text, std::string_view source, std::size_t maxLineBytes)
        : rest_(text), source_(source), maxLineBytes_(maxLineBytes) {
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        if (rest_.substr(0, kByteOrderMark.size()) == kByteOrderMark)
            rest_.remove_prefix(kByteOrderMark.size());
        hasPending_ = readPhysical();
    }

    // The next content line into `line`, and the number of the physical line it starts on;
    // false at the end of the text.
    bool next(std::string& line, std::size_t& number) {
        if (!hasPending_) return false;
        number = physical_;
        checkLength(pending_.size(), number);
        line.assign(pending_);
        while ((hasPending_ = readPhysical())) {
            if (pending_.empty() || (pending_.front() != ' ' && pending_.front() != '\t')) break;
            checkLength(line.size() + pending_.size() - 1, number);
            line.append(pending_.substr(1));
        }
        return true;
    }

private:
    // The next physical line into pending_, without its line end (as forEachLine splits).
    bool readPhysical() {
        if (rest_.empty()) return false;
        const std::size_t end = rest_.find('\n');
        pending_ = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        if (!pending_.empty() && pending_.back() == '\r') pending_.remove_suffix(1);
        ++physical_;
        if (pending_.find('\0') != std::string_view::npos)
            refuse(source_, physical_, "contains a NUL character");
        return true;
    }

    void checkLength(std::size_t bytes, std::size_t number) const {
        if (bytes > maxLineBytes_)
            refuse(source_, number,
                   "a content line longer than " + std::to_string(maxLineBytes_) + " bytes");
    }

    std::string_view rest_;
    std::string_view source_;
    std::size_t maxLineBytes_;
    std::string_view pending_;
    bool hasPending_ = false;
    std::size_t physical_ = 0;
};

// The parameters of a content line (each ';' before the value) and the values its value lists
// beyond the first (each ',' in the value that no backslash escapes). A quoted parameter value
// may hold ';', ':' and ','.
struct LineCounts {
    std::size_t parameters = 0;
    std::size_t moreValues = 0;
};

LineCounts countsOf(std::string_view line) {
    LineCounts counts;
    bool quoted = false;
    std::size_t i = 0;
    for (; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == ';') {
            ++counts.parameters;
        } else if (!quoted && c == ':') {
            break;
        }
    }
    for (++i; i < line.size(); ++i) {
        if (line[i] == '\\') {
            ++i;
        } else if (line[i] == ',') {
            ++counts.moreValues;
        }
    }
    return counts;
}

// Checks the text against the limits before libical sees any of it: libical's parser and its
// component tree recurse once a level of nesting, and its time and memory grow with the lines,
// the parameters and the values. Also refuses an END without a BEGIN, on which libical would
// warn on the standard error stream first. Gives the line of each BEGIN:VEVENT, in order.
std::vector<std::size_t> checkStructure(std::string_view text, std::string_view source,
                                        const HolidayFileLimits& limits) {
    std::vector<std::size_t> eventLines;
    ContentLines lines(text, source, limits.maxLineBytes);
    std::string line;
    std::size_t number = 0;
    std::size_t count = 0;
    std::size_t depth = 0;
    std::size_t parametersAndValues = 0;
    while (lines.next(line, number)) {
        if (++count > limits.maxContentLines)
            refuse(source, number,
                   "more than " + std::to_string(limits.maxContentLines) + " content lines");
        // A line named BEGIN counts whatever parameters it has, an END only as "END:", so that
        // the depth counted is never below the one libical builds.
        if (equalIgnoringCase(std::string_view(line).substr(0, line.find_first_of(";:")),
                              "BEGIN")) {
            if (++depth > limits.maxNesting)
                refuse(
                    source, number,
                    "components nested more than " + std::to_string(limits.maxNesting) + " deep");
            if (startsWithIgnoringCase(line, "BEGIN:VEVENT")) eventLines.push_back(number);
        } else if (startsWithIgnoringCase(line, "END:")) {
            if (depth == 0) refuse(source, number, "END without a BEGIN before it");
            --depth;
        }
        const LineCounts counts = countsOf(line);
        if (counts.parameters > limits.maxParametersPerLine)
            refuse(source, number,
                   "more than " + std::to_string(limits.maxParametersPerLine) +
                       " parameters on one line");
        parametersAndValues += counts.parameters + counts.moreValues;
        if (parametersAndValues > limits.maxParametersAndValues)
            refuse(source, number,
                   "more than " + std::to_string(limits.maxParametersAndValues) +
                       " parameters and list values");
    }
    return eventLines;
}

// Everything libical builds from the text: the top-level components, and the line of each
// event's BEGIN:VEVENT in the order the events come.
struct Parsed {
    std::vector<Component> roots;
    std::vector<std::size_t> eventLines;
};

Parsed parse(const LibIcal& lib, std::string_view text, std::string_view source,
             const HolidayFileLimits& limits, std::vector<std::size_t> eventLines) {
    Parsed parsed{.roots = {}, .eventLines = std::move(eventLines)};
    const Parser parser(lib.icalparser_new(), {&lib});
    if (!parser) refuse(source, 0, "out of memory");
    ContentLines lines(text, source, limits.maxLineBytes);
    // libical copies what it keeps of a line, so one buffer serves them all.
    std::string line;
    std::size_t number = 0;
    while (lines.next(line, number)) {
        icalcomponent* root = lib.icalparser_add_line(parser.get(), line.data());
        if (root != nullptr) parsed.roots.emplace_back(root, ComponentDeleter{&lib});
        if (lib.icalparser_get_state(parser.get()) == ICALPARSER_ERROR)
            refuse(source, number, "not valid iCalendar");
    }
    // What is left unfinished stays the parser's own, and goes with it.
    if (lib.icalparser_clean(parser.get()) != nullptr)
        refuse(source, number, "the text ends inside a component (an END line is missing)");
    return parsed;
}

// The events in the order of their BEGIN lines: depth first, each component before the ones
// inside it. The recursion is as deep as the nesting, which checkStructure bounds.
void collectEvents(const LibIcal& lib, icalcomponent* c, std::vector<icalcomponent*>& events) {
    if (lib.icalcomponent_isa(c) == ICAL_VEVENT_COMPONENT) events.push_back(c);
    for (icalcomponent* inner = lib.icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT);
         inner != nullptr; inner = lib.icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT))
        collectEvents(lib, inner, events);
}

bool isEmpty(const short* byList) {
    return byList[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

// Holidays repeat yearly by month, day of the month or weekday. Only those rules are expanded,
// and only when they can occur at all: libical searches for up to a tenth of a second through
// the centuries before it gives up on a rule that never occurs.
const char* unreadableRule(const LibIcal& lib, const icalrecurrencetype& rule) {
    if (rule.freq != ICAL_YEARLY_RECURRENCE) return "only yearly RRULEs (FREQ=YEARLY) are read";
    if (!isEmpty(rule.by_second) || !isEmpty(rule.by_minute) || !isEmpty(rule.by_hour) ||
        !isEmpty(rule.by_year_day) || !isEmpty(rule.by_week_no) || !isEmpty(rule.by_set_pos) ||
        rule.rscale != nullptr)
        return "only BYMONTH, BYMONTHDAY and BYDAY are read in an RRULE";
    constexpr int kLongest[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int longestMonth = isEmpty(rule.by_month) ? 31 : 0;
    for (const short* m = rule.by_month; m < rule.by_month + ICAL_BY_MONTH_SIZE && !isEmpty(m);
         ++m) {
        const int month = lib.icalrecurrencetype_month_month(*m);
        if (lib.icalrecurrencetype_month_is_leap(*m) || month < 1 || month > 12)
            return "the RRULE names a month that does not exist";
        longestMonth = std::max(longestMonth, kLongest[month - 1]);
    }
    for (const short* d = rule.by_month_day;
         d < rule.by_month_day + ICAL_BY_MONTHDAY_SIZE && !isEmpty(d); ++d)
        if (*d == 0 || std::abs(*d) > longestMonth)
            return "the RRULE names a day of the month that never occurs";
    for (const short* d = rule.by_day; d < rule.by_day + ICAL_BY_DAY_SIZE && !isEmpty(d); ++d) {
        const int position = lib.icalrecurrencetype_day_position(*d);
        if (position == 0) continue;
        if (!isEmpty(rule.by_month_day))
            return "an RRULE with BYMONTHDAY is read only with plain weekdays in BYDAY";
        if (!isEmpty(rule.by_month) && std::abs(position) > 5)
            return "the RRULE names a weekday of the month that never occurs";
    }
    return nullptr;
}

std::int32_t dayOf(const icaltimetype& t, std::string_view source, std::size_t line) {
    return fileDay(t.year, t.month, t.day, source, line);
}

class EventReader {
public:
    EventReader(const LibIcal& lib, std::string_view source, const HolidayFileLimits& limits,
                std::vector<std::int32_t>& days)
        : lib(lib), source(source), limits(limits), days(days) {}

    void read(icalcomponent* event, std::size_t line) {
        this->line = line;
        if (lib.icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY) != nullptr)
            refuse(source, line, "the event is not valid iCalendar");
        if (icalproperty* status =
                lib.icalcomponent_get_first_property(event, ICAL_STATUS_PROPERTY);
            status != nullptr && lib.icalproperty_get_status(status) == ICAL_STATUS_CANCELLED)
            return;
        if (lib.icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY) != nullptr)
            refuse(source, line, "RDATE is not read; list the days as events of their own");
        icalproperty* start = lib.icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
        if (start == nullptr) refuse(source, line, "the event has no DTSTART");
        const icaltimetype first = lib.icalproperty_get_dtstart(start);
        if (!first.is_date) refuse(source, line, "not an all-day event: DTSTART has a time of day");
        const std::int32_t firstDay = dayOf(first, source, line);
        const std::int32_t length = lengthInDays(event, firstDay);
        const std::vector<std::int32_t> excluded = excludedDays(event);
        for (const std::int32_t occurrence : occurrences(event, first, firstDay)) {
            if (std::binary_search(excluded.begin(), excluded.end(), occurrence)) continue;
            for (std::int32_t k = 0; k < length; ++k) add(occurrence + k);
        }
    }

private:
    // DTEND is the day after the last one; without it, DURATION in whole days, or one day.
    std::int32_t lengthInDays(icalcomponent* event, std::int32_t firstDay) const {
        if (icalproperty* end = lib.icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
            const icaltimetype last = lib.icalproperty_get_dtend(end);
            if (!last.is_date)
                refuse(source, line, "not an all-day event: DTEND has a time of day");
            const std::int32_t endDay = dayOf(last, source, line);
            if (endDay <= firstDay) refuse(source, line, "DTEND is not after DTSTART");
            return endDay - firstDay;
        }
        if (icalproperty* p = lib.icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
            const icaldurationtype d = lib.icalproperty_get_duration(p);
            const long long days = 7LL * d.weeks + d.days;
            if (d.is_neg || d.hours != 0 || d.minutes != 0 || d.seconds != 0 || days < 1 ||
                days > static_cast<long long>(limits.maxDays))
                refuse(source, line, "DURATION is not a number of whole days");
            return static_cast<std::int32_t>(days);
        }
        return 1;
    }

    // Sorted, for a lookup per occurrence that costs the same with thousands of them.
    std::vector<std::int32_t> excludedDays(icalcomponent* event) const {
        std::vector<std::int32_t> excluded;
        for (icalproperty* p = lib.icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY);
             p != nullptr; p = lib.icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY))
            excluded.push_back(dayOf(lib.icalproperty_get_exdate(p), source, line));
        std::sort(excluded.begin(), excluded.end());
        return excluded;
    }

    std::vector<std::int32_t> occurrences(icalcomponent* event, const icaltimetype& first,
                                          std::int32_t firstDay) {
        icalproperty* rrule = lib.icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
        if (rrule == nullptr) return {firstDay};
        if (lib.icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY) != nullptr)
            refuse(source, line, "the event has more than one RRULE");
        const icalrecurrencetype rule = lib.icalproperty_get_rrule(rrule);
        if (const char* reason = unreadableRule(lib, rule)) refuse(source, line, reason);
        const Iterator iterator(lib.icalrecur_iterator_new(rule, first), {&lib});
        if (!iterator) refuse(source, line, "the RRULE cannot be expanded");
        // Each call to the iterator searches from the year it reached to the next occurrence;
        // the last one, which finds none, on to the rule's end, unless its COUNT is reached.
        std::int32_t reached = first.year;
        std::vector<std::int32_t> starts;
        for (;;) {
            const icaltimetype t = lib.icalrecur_iterator_next(iterator.get());
            if (lib.icaltime_is_null_time(t)) {
                if (rule.count == 0 || starts.size() < static_cast<std::size_t>(rule.count)) {
                    std::int32_t end = std::max(kExpansionEndYear, reached);
                    if (!lib.icaltime_is_null_time(rule.until))
                        end = std::min(end, rule.until.year);
                    searched(end - reached);
                }
                break;
            }
            searched(std::max(1, t.year - reached));
            reached = t.year;
            if (t.year > kLastFileYear) break;
            if (starts.size() + days.size() >= limits.maxDays) tooMany();
            starts.push_back(dayOf(t, source, line));
        }
        return starts;
    }

    // Counts the years a rule's expansion searched against the file's budget.
    void searched(std::int32_t years) {
        recurrenceYears += static_cast<std::size_t>(std::max(years, 0));
        if (recurrenceYears > limits.maxRecurrenceYears)
            refuse(source, line,
                   "the RRULEs search more than " + std::to_string(limits.maxRecurrenceYears) +
                       " years in all");
    }

    void add(std::int32_t day) {
        if (days.size() >= limits.maxDays) tooMany();
        days.push_back(day);
    }

    [[noreturn]] void tooMany() const {
        refuse(source, line,
               "the file gives more than " + std::to_string(limits.maxDays) + " days");
    }

    const LibIcal& lib;
    std::string_view source;
    const HolidayFileLimits& limits;
    std::vector<std::int32_t>& days;
    std::size_t line = 0;
    std::size_t recurrenceYears = 0;
};

}  // namespace

std::vector<std::int32_t> readICalendar(std::string_view text, std::string_view source,
                                        const HolidayFileLimits& limits) {
    std::vector<std::size_t> eventLines = checkStructure(text, source, limits);
    const LibIcal& lib = libIcal(source);
    const LibicalSession session(lib);
    const Parsed parsed = parse(lib, text, source, limits, std::move(eventLines));
    std::vector<icalcomponent*> events;
    for (const Component& root : parsed.roots) {
        if (lib.icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT)
            refuse(source, 0, "holds a component that is not a VCALENDAR");
        collectEvents(lib, root.get(), events);
    }
    // Every event began with a BEGIN:VEVENT line of its own.
    if (events.size() != parsed.eventLines.size())
        refuse(source, 0, "the events could not be matched to their lines");
    std::vector<std::int32_t> days;
    EventReader reader(lib, source, limits, days);
    for (std::size_t i = 0; i < events.size(); ++i) reader.read(events[i], parsed.eventLines[i]);
    return days;
}

}  // namespace kelvarn::files
