#pragma once

// The soak's own account of the calculator window: what its rules make the window show after
// each thing the user does, kept apart from the window and compared with it.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tests/kelvarn/civil_calendar.h"
#include "tests/soak/expected_results.h"
#include "tests/support/error_boxes.h"

inline constexpr const char* kStartDateMoved = "Start date modified to next valid business date";
inline constexpr const char* kOutOfRange = "Invalid argument to date encode";

enum class List { Convention, DayCount, Tenor };
inline constexpr std::array<List, 3> kLists = {List::Convention, List::DayCount, List::Tenor};

struct ListItem {
    const char* text;
    std::uint8_t code;
};

class WindowModel {
public:
    // Start-up on the given day, which must leave the first results within the year 9999.
    explicit WindowModel(civil::Ymd today);

    // The items of a list, in their order, with the library codes they stand for.
    static std::span<const ListItem> items(List list);

    // The picker's date changed by the user, or its drop-down calendar closed on that date.
    void pickerChanged(civil::Ymd picked);
    // An item picked in a list, with the keyboard, the mouse wheel or the arrow keys.
    void itemPicked(List list, int index);
    // The wheel or an arrow key on a closed list: a step from the last picked item, which
    // raises nothing at either end. Returns whether it picked an item.
    bool stepped(List list, int step);
    // The user's edit of a list's text field, which now holds the text.
    void edited(List list, const std::u32string& text);
    // The edit of a list's text field ended (the focus left it, or Enter): the field shows the
    // item in force. The tenor list's text typed since the edit began that names no item is
    // refused in the status line (the soak's text never makes a tenor or a date of its own).
    void editEnded(List list);

    void setAboutVisible(bool visible) { aboutVisible_ = visible; }

    civil::Ymd startDate() const { return start_; }
    const Results& results() const { return results_; }
    const std::string& status() const { return status_; }
    const std::u32string& text(List list) const { return texts_[index(list)]; }
    // The item in force: the last one picked or typed.
    int pickedRow(List list) const { return rows_[index(list)]; }
    bool aboutVisible() const { return aboutVisible_; }
    // The error boxes of the list road since the last clearErrors.
    const std::vector<RecordedError>& errors() const { return errors_; }
    void clearErrors() { errors_.clear(); }

private:
    static std::size_t index(List list) { return static_cast<std::size_t>(list); }
    Codes codes() const { return {codes_[0], codes_[1], codes_[2]}; }
    void recalculateForList();

    civil::Ymd start_;
    std::array<std::uint8_t, 3> codes_;
    std::array<int, 3> rows_{0, 0, 0};
    std::array<std::u32string, 3> texts_;
    std::array<bool, 3> edited_{false, false, false};  // typed in since the last edit ended
    Results results_;
    std::string status_;
    std::vector<RecordedError> errors_;
    bool aboutVisible_ = false;
};
