#pragma once

// The soak's user: random actions on the calculator window's real widgets, each also told to
// the soak's model of the window, and the comparison of the window with that model.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tests/forms/date_form_driver.h"
#include "tests/soak/window_model.h"

class WindowSoak : public DateFormTest {
protected:
    // Starts the window on a day drawn from the seed and begins to follow the picker.
    void startSoak(std::uint32_t seed);
    // One random user action.
    void act();
    // Lets posted events run, as the application's event loop does between two user actions.
    static void settle();
    // Whether the window shows what the model says; the differences otherwise. Clears the
    // recorded error boxes of both.
    ::testing::AssertionResult showsModel();

    // The last actions, oldest first, one a line.
    std::string recentActions() const;
    // How often each kind of event happened, by name.
    const std::map<std::string, long>& tally() const { return tally_; }
    // The names of the events that every long enough run must reach.
    static std::vector<std::string> eventsToReach();

private:
    std::string chooseItem();
    std::string stepClosedList();
    std::string typeJunk();
    std::string typeDate();
    std::string stepPickerSection();
    std::string typeIntoPickerSection();
    std::string useCalendar();
    std::string useAboutBox();

    void pickerChanged(civil::Ymd picked, bool steppedDown);
    // One step of the picker's selected part, by an arrow key or the wheel; it ends a typed edit.
    void stepPicker(bool up, bool wheel);
    // A key in the picker that ends a typed edit before it does anything else.
    void pressInPicker(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Digits or letters typed into a part of the picker, or into the draft's part while the
    // picker shows a draft of its own.
    void typeIntoPicker(std::size_t part, const QString& text);
    void clickPickerSection(std::size_t part);
    void pickerEditEnded();
    void tallyPicker();
    void itemPicked(List list, int index);
    void stepped(List list, int step);
    void edited(List list, const std::u32string& text);
    void countListRoad(std::size_t errorsBefore);
    // The focus goes to a list's text field, or (none) elsewhere; leaving a list ends its edit.
    void moveFocus(std::optional<List> list);
    void typeCharacter(List list, char32_t c, bool replaceAll);
    void eraseCharacter(List list);
    void toEndOfText(List list);

    civil::Ymd randomTarget();
    int uniform(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
    List randomList() { return kLists[static_cast<std::size_t>(uniform(0, 2))]; }

    std::mt19937 random_;
    std::optional<WindowModel> model_;
    std::optional<List> focusedList_;
    std::vector<QDate> pickerDates_;  // the dates the picker's own signal reported
    std::map<std::string, long> tally_;
    std::array<std::string, 16> recent_;
    std::size_t actionCount_ = 0;
};
