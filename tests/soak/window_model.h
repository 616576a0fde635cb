#pragma once

// The soak's own account of the calculator window: what its rules make the window show after
// each thing the user does, kept apart from the window and compared with it.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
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

    // The picker's date stepped by the user (steppedDown for Down or the wheel turned down), or
    // its drop-down calendar closed on that date.
    void pickerChanged(civil::Ymd picked, bool steppedDown = false);
    // A click on a part of the picker: 0 the day, 1 the month, 2 the year (the order of the
    // English (United Kingdom) long date). It takes the part being typed, and what is typed next
    // goes into the part clicked.
    void pickerSectionClicked(int part);
    // A digit or a letter typed into the picker.
    void pickerKey(char32_t key);
    // The typed edit ends: the focus left the picker, or Enter, a step or the calendar there.
    struct EditEnd {
        bool dateTaken = false;  // the last typed part made a new date in the field
        bool refused = false;    // the field named no date, and the status line says why
    };
    EditEnd pickerEditEnded();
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
    // The date the picker holds: the start date, but while a typed edit lasts the date typed.
    civil::Ymd pickerDate() const { return pickerDate_; }
    bool pickerTyping() const { return typing_; }
    // The picker shows a draft of its own: a part typed but not complete, or no date yet.
    bool pickerDrafted() const { return drafted_; }
    // The part the next typed key goes to: 0 the day, 1 the month, 2 the year.
    int pickerTypingSection() const { return drafted_ ? draftSection_ : selectedSection_; }
    // Typed text of a part, not yet taken, is shown.
    bool pickerSectionPending() const { return typedSection_ >= 0; }
    // The dates the user made the picker take since the last call, oldest first.
    std::vector<civil::Ymd> takePicks() { return std::exchange(picks_, {}); }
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
    void takeCode(List list, std::uint8_t code);
    void recalculateForList();
    void takeTypedSection();
    void selectSection(int part);

    // A date as the user types it, part by part; it may name no date for a while.
    struct Draft {
        int day, month, year;
    };

    civil::Ymd start_;
    std::array<std::uint8_t, 3> codes_;
    std::array<int, 3> rows_{0, 0, 0};
    std::array<std::u32string, 3> texts_;
    std::array<bool, 3> edited_{false, false, false};  // typed in since the last edit ended
    Results results_;
    std::string status_;
    std::vector<RecordedError> errors_;
    bool aboutVisible_ = false;

    civil::Ymd pickerDate_;
    bool typing_ = false;    // a typed edit is open
    bool dayTyped_ = false;  // in this edit
    bool drafted_ = false;   // the field shows the draft, not a date
    Draft draft_{1, 1, 2000};
    int selectedSection_ = 0;  // where typing goes while no draft is shown
    int draftSection_ = 0;     // where typing goes while a draft is shown
    int typedSection_ = -1;    // the part with typed text not yet taken
    std::u32string typed_;
    std::vector<civil::Ymd> picks_;
};
