// The class library's promises to the windows: handlers run only for the user's actions, and
// no exception from a handler ever reaches the widget toolkit.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QTest>
#include <QWheelEvent>
#include <stdexcept>

#include "gui/application.h"
#include "gui/com_ctrls.h"
#include "gui/date_time.h"
#include "gui/exceptions.h"
#include "gui/forms.h"
#include "gui/std_ctrls.h"
#include "kelvarn/kelvarn.h"
#include "tests/support/error_boxes.h"

namespace {

using gui::TControlKind;

class TestForm : public gui::TForm {
public:
    gui::TComboBox* list;
    gui::TDateTimePicker* picker;
    gui::TButton* button;
    int changes = 0;
    std::function<void()> onButton;

    static const gui::TFormSpec& Description() {
        static const gui::TFormSpec form{.caption = "Test",
                                         .borderStyle = gui::TBorderStyle::bsSingle,
                                         .position = gui::TPosition::poDesigned,
                                         .left = 10,
                                         .top = 10,
                                         .clientWidth = 200,
                                         .clientHeight = 120,
                                         .font = {.name = "Arial", .height = -13},
                                         .controls = {
                                             {.name = "list",
                                              .kind = TControlKind::ComboBox,
                                              .left = 8,
                                              .top = 8,
                                              .width = 137,
                                              .height = 24,
                                              .items = {"One", "Two", "Three"},
                                              .tabOrder = 0,
                                              .onChange = "changed"},
                                             {.name = "picker",
                                              .kind = TControlKind::DateTimePicker,
                                              .left = 8,
                                              .top = 40,
                                              .width = 137,
                                              .height = 24,
                                              .tabOrder = 1,
                                              .onChange = "changed"},
                                             {.name = "button",
                                              .kind = TControlKind::Button,
                                              .left = 8,
                                              .top = 72,
                                              .width = 75,
                                              .height = 25,
                                              .text = "Go",
                                              .tabOrder = 2,
                                              .onClick = "pressed"},
                                         }};
        return form;
    }

    explicit TestForm(const gui::TFormSpec& design = Description()) {
        LoadForm(design, {{"changed", [this](gui::TObject*) { ++changes; }},
                          {"pressed", [this](gui::TObject*) { onButton(); }}});
        list = Find<gui::TComboBox>("list");
        picker = Find<gui::TDateTimePicker>("picker");
        button = Find<gui::TButton>("button");
    }
};

class GuiLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RecordedErrors.clear();
        form.Show();
    }
    void TearDown() override { RecordedErrors.clear(); }
    TestForm form;
};

TEST_F(GuiLayerTest, ProgramChangesRaiseNothingUserChangesRaiseOnce) {
    form.list->SetItemIndex(2);
    form.picker->SetDate(gui::EncodeDate(2023, 10, 2));
    EXPECT_EQ(form.changes, 0);
    EXPECT_EQ(form.list->ItemIndex(), 2);

    auto* combo = static_cast<QComboBox*>(form.list->Handle());
    QWheelEvent wheel(QPointF(10, 10), combo->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &wheel);
    EXPECT_EQ(form.changes, 1);
    EXPECT_EQ(form.list->ItemIndex(), 1);

    auto* edit = static_cast<QDateEdit*>(form.picker->Handle());
    edit->setFocus();
    edit->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(form.changes, 2);
    EXPECT_EQ(edit->date(), QDate(2023, 10, 3));
}

TEST_F(GuiLayerTest, PickerRefusesDatesOutsideItsRange) {
    for (const gui::TDateTime date : {gui::EncodeDate(1899, 12, 31), gui::EncodeDate(1, 1, 1)}) {
        EXPECT_THROW(form.picker->SetDate(date), gui::EConvertError);
    }
    EXPECT_NO_THROW(form.picker->SetDate(gui::EncodeDate(9999, 12, 31)));
    EXPECT_NO_THROW(form.picker->SetDate(gui::EncodeDate(1900, 1, 1)));
}

// Whatever a handler throws ends in one error box under the application's title, with a full
// stop added where the message has none, and the program goes on.
TEST_F(GuiLayerTest, ExceptionsFromHandlersEndInTheErrorBox) {
    struct Case {
        std::function<void()> raise;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {[] { throw gui::EConvertError("Invalid argument to date encode"); },
         "Invalid argument to date encode."},
        {[] { throw kelvarn::KVException("Holiday defined on ImmDay"); },
         "Holiday defined on ImmDay."},
        {[] { throw std::runtime_error("Already a sentence."); }, "Already a sentence."},
        {[] { throw 42; }, "Unknown error."},
    };
    for (const Case& c : cases) {
        RecordedErrors.clear();
        form.onButton = c.raise;
        QTest::mouseClick(form.button->Handle(), Qt::LeftButton);
        ASSERT_EQ(RecordedErrors.size(), 1u);
        EXPECT_EQ(RecordedErrors[0].title, gui::Application->Title());
        EXPECT_EQ(RecordedErrors[0].text, c.shown);
    }
    form.onButton = [] {};
    QTest::mouseClick(form.button->Handle(), Qt::LeftButton);
    EXPECT_EQ(RecordedErrors.size(), 1u);
}

TEST(GuiLayerForm, ADescriptionNamingAMissingHandlerIsRefused) {
    gui::TFormSpec design = TestForm::Description();
    design.controls[0].onChange = "noSuchHandler";
    EXPECT_THROW(TestForm{design}, gui::Exception);
}

}  // namespace
