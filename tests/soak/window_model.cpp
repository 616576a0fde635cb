#include "tests/soak/window_model.h"

#include <QChar>
#include <QString>
#include <algorithm>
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
      status_(start_ == today ? "" : kStartDateMoved) {}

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

void WindowModel::pickerChanged(civil::Ymd picked) {
    start_ = businessDayFrom(picked);
    const bool moved = !(start_ == picked);
    if (moved) status_ = kStartDateMoved;
    if (const auto shown = expectedResults(start_, codes())) {
        results_ = *shown;
        if (!moved) status_.clear();
    } else {
        status_ = kOutOfRange;
    }
}

void WindowModel::itemPicked(List list, int index) {
    const ListItem& item = items(list)[static_cast<std::size_t>(index)];
    rows_[this->index(list)] = index;
    texts_[this->index(list)] = textOf(item);
    codes_[this->index(list)] = item.code;
    recalculateForList();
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
            codes_[index(list)] = named[row].code;
            rows_[index(list)] = static_cast<int>(row);
        }
    }
    recalculateForList();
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
