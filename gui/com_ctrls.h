#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gui/controls.h"
#include "rtl/date_time.h"

class QDateEdit;
class QLabel;
class QWidget;

namespace gui {

// A date field with a drop-down month calendar, in the user's long date format without the
// weekday, so that day, month and year can be typed as well as stepped with the arrow keys.
// Left, Right and the separators move between the day, month and year. A typed value is taken
// when its section is complete (full, or no further digit could make a valid value in any
// month) or when the user moves to another section or leaves the field; OnChange is then raised
// once, as it is for each step. A typed day the month shown lacks waits for the month and the
// year; a field left (or Enter) with no date keeps the date in force and raises OnInvalidDate.
// A click in the field only places the cursor. F4 and Alt+Down open the calendar. While it is
// open nothing is raised; when it closes, OnCloseUp is raised once, and Escape in it restores
// the date it opened with. SetDate from the program raises nothing; while the user is typing a
// date, the field shows it only when the typing ends (the field left, Enter, a step or the
// calendar). Dates range from 1 January 1900 to 31 December 9999.
class TDateTimePicker : public TControl {
public:
    struct Design {
        int left = 0, top = 0, width = 0, height = 0;
        std::optional<TFontSpec> font = std::nullopt;
        int tabOrder = -1;
        TAlign align = TAlign::alNone;
    };
    template <class Form>
    struct Entry {
        TParentField<Form> parent = nullptr;
        Design design = {};
        THandler<Form> onChange = nullptr;
        THandler<Form> onCloseUp = nullptr;
        THandler<Form> onInvalidDate = nullptr;
    };

    TDateTimePicker(const Design& design, QWidget* parent);
    rtl::TDateTime Date() const;
    // Throws rtl::EConvertError for a date outside the picker's range.
    void SetDate(rtl::TDateTime date);
    // +1 or -1 while OnChange reports a step up or down (arrow or Page keys, the mouse wheel),
    // 0 for a typed or picked date.
    int LastStep() const;
    // Why the text the user left in the field made no date, while OnInvalidDate is raised.
    std::string InvalidDateReason() const;
    template <class Form>
    void BindEvents(Form& form, const Entry<Form>& described) {
        OnChange = bindHandler(form, described.onChange);
        OnCloseUp = bindHandler(form, described.onCloseUp);
        OnInvalidDate = bindHandler(form, described.onInvalidDate);
    }
    TNotifyEvent OnChange;
    TNotifyEvent OnCloseUp;
    TNotifyEvent OnInvalidDate;

private:
    class CalendarWatch;
    void WatchCalendar();
    void ShowHeldDate();
    QDateEdit* edit_;
    CalendarWatch* watch_ = nullptr;
    // The date last raised to the program or set by it, as a Julian day number: the field
    // re-reports an unchanged date when Enter is pressed in it, which is no change.
    std::int64_t knownDay_ = 0;
    // A date set by the program while the user was typing, shown when the typing ends.
    std::optional<std::int64_t> heldDay_;
    std::string invalidDateReason_;
};

// The status line at the bottom of a form: one text area, no size grip.
class TStatusBar : public TControl {
public:
    struct Design {
        int left = 0, top = 0, width = 0, height = 0;
        std::optional<TFontSpec> font = std::nullopt;
        int tabOrder = -1;
        TAlign align = TAlign::alNone;
    };
    template <class Form>
    struct Entry {
        TParentField<Form> parent = nullptr;
        Design design = {};
    };

    TStatusBar(const Design& design, QWidget* parent);
    std::string SimpleText() const;
    void SetSimpleText(const std::string& text);

private:
    QLabel* text_;
};

}  // namespace gui
