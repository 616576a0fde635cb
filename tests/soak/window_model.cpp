#include "tests/soak/window_model.h"

#include <QChar>
#include <QString>
#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "kelvarn/ascii_text.h"
#include "kelvarn/term_names.h"
#include "kv_build_info.h"

namespace {

constexpr std::array<ListItem, 3> kConventions = {
    {{"Modified Following", 0}, {"Preceding", 2}, {"Following", 1}}};
// The bases the window offers, as the library lists them for it; their results come from the
// library too (expected_results.cpp), so the soak checks what the window does with them.
const std::vector<ListItem> kDayCounts = [] {
    std::vector<ListItem> items;
    for (const kelvarn::TermName<kelvarn::Basis>& name : kelvarn::termNames<kelvarn::Basis>()) {
        if (name.inWindow)
            items.push_back({name.text.data(), static_cast<std::uint8_t>(name.value)});
    }
    return items;
}();
constexpr std::array<ListItem, 16> kTenors = {{{"1D", 0},
                                               {"1W", 1},
                                               {"1M", 2},
                                               {"3M", 3},
                                               {"6M", 4},
                                               {"9M", 5},
                                               {"1Y", 6},
                                               {"2Y", 7},
                                               {"3Y", 8},
                                               {"4Y", 9},
                                               {"5Y", 10},
                                               {"7Y", 11},
                                               {"10Y", 12},
                                               {"15Y", 13},
                                               {"20Y", 14},
                                               {"30Y", 15}}};

// Saturday and Sunday move on to the Monday.
civil::Ymd businessDayFrom(civil::Ymd day) {
    const std::int32_t weekday = civil::weekdayOf(day);
    if (weekday == 2) day = civil::nextDay(day);
    if (weekday == 2 || weekday == 3) day = civil::nextDay(day);
    return day;
}

// After a step down, Saturday and Sunday move back to the Friday, so that stepping down from a
// Monday reaches the Friday. 1 January 1900 is a Monday, so the Friday is always in range.
civil::Ymd businessDayBefore(civil::Ymd day) {
    const std::int32_t weekday = civil::weekdayOf(day);
    const int back = weekday == 2 ? 1 : weekday == 3 ? 2 : 0;
    for (int i = 0; i < back; ++i) {
        if (day.day > 1)
            --day.day;
        else if (day.month > 1)
            day = {day.year, day.month - 1, civil::daysInMonth(day.year, day.month - 1)};
        else
            day = {day.year - 1, 12, 31};
    }
    return day;
}

constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr int kDay = 0, kMonth = 1, kYear = 2;

// The typed text as a number, when it is digits only.
std::optional<int> numberIn(const std::u32string& typed) {
    if (typed.empty() || typed.size() > 9) return std::nullopt;
    int value = 0;
    for (char32_t c : typed) {
        if (c < U'0' || c > U'9') return std::nullopt;
        value = value * 10 + static_cast<int>(c - U'0');
    }
    return value;
}

// The months whose English name starts with the typed letters, in any case. The soak types at
// most three letters of a long name, and the short names the picker may show (Sept among them)
// start with the same three.
std::vector<int> monthsStartingWith(const std::u32string& typed) {
    std::vector<int> months;
    for (int month = 1; month <= 12; ++month) {
        const std::string_view name = kMonthNames[static_cast<std::size_t>(month - 1)];
        bool fits = typed.size() <= name.size();
        for (std::size_t i = 0; fits && i < typed.size(); ++i) {
            const char32_t c =
                typed[i] >= U'A' && typed[i] <= U'Z' ? typed[i] - U'A' + U'a' : typed[i];
            const char n =
                name[i] >= 'A' && name[i] <= 'Z' ? static_cast<char>(name[i] - 'A' + 'a') : name[i];
            fits = c == static_cast<unsigned char>(n);
        }
        if (fits) months.push_back(month);
    }
    return months;
}

// Whether some value of the part starts with the typed text: days up to 31 and months up to
// 12, neither with a leading zero before another zero; any digits for the year.
bool startsAValue(int part, const std::u32string& typed) {
    const std::optional<int> value = numberIn(typed);
    const bool zeros = typed.size() >= 2 && value == 0;
    if (part == kDay) return value && *value <= 31 && !zeros;
    if (part == kMonth) return value ? *value <= 12 && !zeros : !monthsStartingWith(typed).empty();
    return value.has_value();
}

// Whether no further key could change the part: two digits, or a digit no other can follow in
// any month (4 to 9 for a day, never 3, which may become 31), a month's name that fits one
// month only, four digits of a year.
bool isComplete(int part, const std::u32string& typed) {
    const std::optional<int> value = numberIn(typed);
    if (part == kDay) return value && (typed.size() >= 2 || *value * 10 > 31);
    if (part == kMonth)
        return value ? typed.size() >= 2 || *value * 10 > 12
                     : monthsStartingWith(typed).size() == 1;
    return value && typed.size() >= 4;
}

bool monthExists(int year, int month) {
    return month >= 1 && month <= 12 && year != 0;
}

// Why the typed day, month and year name no date from 1 January 1900 to 31 December 9999;
// empty when they name one.
std::string whyNoDate(int day, int month, int year) {
    if (month < 1 || month > 12) return "There is no month " + std::to_string(month);
    if (year < 1900 || year > 9999) return "Dates run from 1 January 1900 to 31 December 9999";
    const int length = civil::daysInMonth(year, month);
    if (day >= 1 && day <= length) return {};
    const std::string monthYear =
        std::string(kMonthNames[static_cast<std::size_t>(month - 1)]) + " " + std::to_string(year);
    return "There is no " + std::to_string(day) + " " + monthYear + ": " + monthYear + " has " +
           std::to_string(length) + " days";
}

// Every item is ASCII, and no character the soak types folds to an ASCII letter but the ASCII
// letters themselves, so matching apart from case compares ASCII letters only; the spaces
// around a typed text are whatever the Unicode character database counts as white space.
bool namesItem(const std::u32string& typed, const char* item) {
    const auto isSpace = [](char32_t c) { return QChar::isSpace(c); };
    std::size_t first = 0, last = typed.size();
    while (first < last && isSpace(typed[first])) ++first;
    while (last > first && isSpace(typed[last - 1])) --last;
    const std::string_view wanted(item);
    if (last - first != wanted.size()) return false;
    const auto lower = [](char32_t c) { return c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c; };
    for (std::size_t i = 0; i < wanted.size(); ++i)
        if (lower(typed[first + i]) != lower(static_cast<unsigned char>(wanted[i]))) return false;
    return true;
}

std::u32string textOf(const ListItem& item) {
    const std::string text = item.text;
    return {text.begin(), text.end()};
}

}  // namespace

WindowModel::WindowModel(civil::Ymd today)
    : start_(businessDayFrom(today)),
      codes_{kConventions[0].code, kDayCounts[0].code, kTenors[0].code},
      texts_{textOf(kConventions[0]), textOf(kDayCounts[0]), textOf(kTenors[0])},
      results_(*expectedResults(start_, codes())),
      status_(start_ == today ? "" : kStartDateMoved),
      pickerDate_(start_) {}

std::span<const ListItem> WindowModel::items(List list) {
    switch (list) {
        case List::Convention:
            return kConventions;
        case List::DayCount:
            return kDayCounts;
        case List::Tenor:
            break;
    }
    return kTenors;
}

void WindowModel::pickerChanged(civil::Ymd picked, bool steppedDown) {
    picks_.push_back(picked);
    start_ = steppedDown ? businessDayBefore(picked) : businessDayFrom(picked);
    // While the user types, the picker keeps the date typed; the moved one waits for the end.
    if (!typing_) pickerDate_ = start_;
    const bool moved = !(start_ == picked);
    if (moved) status_ = kStartDateMoved;
    if (const auto shown = expectedResults(start_, codes())) {
        results_ = *shown;
        if (!moved) status_.clear();
    } else {
        status_ = kOutOfRange;
    }
}

void WindowModel::pickerSectionClicked(int part) {
    takeTypedSection();
    (drafted_ ? draftSection_ : selectedSection_) = part;
}

// A key that starts no value of its part is dropped. A complete part is taken at once and the
// next part selected; an incomplete one is shown as typed and waits.
void WindowModel::pickerKey(char32_t key) {
    if (!typing_) {
        typing_ = true;
        dayTyped_ = false;
        draft_ = {pickerDate_.day, pickerDate_.month, pickerDate_.year};
    }
    const int part = drafted_ ? draftSection_ : selectedSection_;
    const std::u32string typed = (typedSection_ == part ? typed_ : std::u32string()) + key;
    if (!startsAValue(part, typed)) return;
    typed_ = typed;
    typedSection_ = part;
    draftSection_ = part;
    if (isComplete(part, typed_)) {
        takeTypedSection();
        selectSection(part + 1);
    } else {
        drafted_ = true;
    }
}

// The typed text becomes its part's value; the start of a month's name stands for the first
// month it fits. A day not typed in this edit becomes the month's last when the month lacks
// it; a typed one waits for the month and the year. A draft that names a date is the field's.
void WindowModel::takeTypedSection() {
    if (typedSection_ < 0) return;
    const int part = std::exchange(typedSection_, -1);
    const std::u32string typed = std::exchange(typed_, {});
    const std::optional<int> value = numberIn(typed);
    if (part == kDay) {
        dayTyped_ = true;
        draft_.day = *value;
    }
    if (part == kMonth) draft_.month = value ? *value : monthsStartingWith(typed).front();
    if (part == kYear) draft_.year = *value;
    if (!dayTyped_ && monthExists(draft_.year, draft_.month))
        draft_.day = std::min(draft_.day, civil::daysInMonth(draft_.year, draft_.month));
    drafted_ = !whyNoDate(draft_.day, draft_.month, draft_.year).empty();
    if (drafted_) return;
    const civil::Ymd typedDate{draft_.year, draft_.month, draft_.day};
    if (typedDate == pickerDate_) return;  // the field's date is unchanged
    pickerDate_ = typedDate;
    if (!(typedDate == start_)) pickerChanged(typedDate);
}

void WindowModel::selectSection(int part) {
    if (part > kYear) return;
    (drafted_ ? draftSection_ : selectedSection_) = part;
}

WindowModel::EditEnd WindowModel::pickerEditEnded() {
    EditEnd end;
    if (!typing_) return end;
    const civil::Ymd before = pickerDate_;
    takeTypedSection();
    end.dateTaken = !(pickerDate_ == before);
    typing_ = false;
    if (drafted_) {
        drafted_ = false;
        end.refused = true;
        status_ = whyNoDate(draft_.day, draft_.month, draft_.year);
    }
    pickerDate_ = start_;
    return end;
}

void WindowModel::itemPicked(List list, int index) {
    const ListItem& item = items(list)[static_cast<std::size_t>(index)];
    rows_[this->index(list)] = index;
    texts_[this->index(list)] = textOf(item);
    takeCode(list, item.code);
}

bool WindowModel::stepped(List list, int step) {
    const int row = pickedRow(list) + step;
    if (row < 0 || row >= static_cast<int>(items(list).size())) return false;
    itemPicked(list, row);
    return true;
}

// An item's text, apart from letter case and spaces around it, selects the item; any other
// text leaves the item in force as it was.
void WindowModel::edited(List list, const std::u32string& text) {
    texts_[index(list)] = text;
    edited_[index(list)] = true;
    const auto named = items(list);
    for (std::size_t row = 0; row < named.size(); ++row) {
        if (namesItem(text, named[row].text)) {
            takeCode(list, named[row].code);
            rows_[index(list)] = static_cast<int>(row);
        }
    }
}

void WindowModel::editEnded(List list) {
    std::u32string& text = texts_[index(list)];
    const auto named = items(list);
    const bool namesNone = std::none_of(named.begin(), named.end(), [&](const ListItem& item) {
        return namesItem(text, item.text);
    });
    if (list == List::Tenor && edited_[index(list)] && namesNone) {
        std::size_t first = 0, last = text.size();
        while (first < last && text[first] == U' ') ++first;
        while (last > first && text[last - 1] == U' ') --last;
        const std::string typed =
            QString::fromStdU32String(text.substr(first, last - first)).toStdString();
        status_ = "\"" + kelvarn::printableExcerpt(typed, 40) +
                  "\" is neither a tenor such as 18M, 2W, 1Y6M or 10B nor an end date such as "
                  "2023-09-29";
    }
    edited_[index(list)] = false;
    text = textOf(named[static_cast<std::size_t>(rows_[index(list)])]);
}

// Only another item than the one in force is a change: the same item picked or typed again
// costs no recalculation, and the status line stays.
void WindowModel::takeCode(List list, std::uint8_t code) {
    if (codes_[index(list)] == code) return;
    codes_[index(list)] = code;
    recalculateForList();
}

// A list's handler does not catch the failure: the application's error box shows it, and the
// boxes and the status line stay as they were.
void WindowModel::recalculateForList() {
    if (const auto shown = expectedResults(start_, codes())) {
        results_ = *shown;
        status_.clear();
    } else {
        errors_.push_back({kv::kApplicationTitle, std::string(kOutOfRange) + "."});
    }
}
