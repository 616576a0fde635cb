// The class library's promises to the windows: handlers run only for the user's actions, and
// no exception from a handler ever reaches the widget toolkit.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWheelEvent>
#include <stdexcept>
#include <vector>

#include "gui/application.h"
#include "gui/com_ctrls.h"
#include "gui/forms.h"
#include "gui/std_ctrls.h"
#include "kelvarn/kelvarn.h"
#include "rtl/date_time.h"
#include "rtl/exceptions.h"
#include "tests/support/error_boxes.h"

namespace {

class TestForm : public gui::TForm {
public:
    gui::TComboBox* list;
    gui::TDateTimePicker* picker;
    gui::TButton* button;
    int changes = 0;
    std::vector<bool> visibleAtShow;  // whether the window was visible, at each OnShow
    std::function<void()> onButton;

    static gui::TFormSpec<TestForm> Description() {
        return {
            .design = {.caption = "Test",
                       .borderStyle = gui::TBorderStyle::bsSingle,
                       .position = gui::TPosition::poDesigned,
                       .left = 10,
                       .top = 10,
                       .clientWidth = 200,
                       .clientHeight = 120,
                       .font = {.name = "Arial", .height = -13}},
            .onShow = &TestForm::shown,
            .controls = {
                gui::Control(&TestForm::list,
                             {.design = {.left = 8,
                                         .top = 8,
                                         .width = 137,
                                         .height = 24,
                                         .tabOrder = 0,
                                         .items = {{"One", 1}, {"Two", 2}, {"Three", 3}}},
                              .onChange = &TestForm::changed}),
                gui::Control(
                    &TestForm::picker,
                    {.design = {.left = 8, .top = 40, .width = 137, .height = 24, .tabOrder = 1},
                     .onChange = &TestForm::changed}),
                gui::Control(&TestForm::button, {.design = {.left = 8,
                                                            .top = 72,
                                                            .width = 75,
                                                            .height = 25,
                                                            .tabOrder = 2,
                                                            .caption = "Go"},
                                                 .onClick = &TestForm::pressed}),
            }};
    }

    explicit TestForm(const gui::TFormSpec<TestForm>& design = Description()) { LoadForm(design); }

private:
    void changed(gui::TObject*) { ++changes; }
    void shown(gui::TObject*) { visibleAtShow.push_back(Handle()->isVisible()); }
    void pressed(gui::TObject*) { onButton(); }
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
    form.picker->SetDate(rtl::EncodeDate(2023, 10, 2));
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
    for (const rtl::TDateTime date : {rtl::EncodeDate(1899, 12, 31), rtl::EncodeDate(1, 1, 1)}) {
        EXPECT_THROW(form.picker->SetDate(date), rtl::EConvertError);
    }
    EXPECT_NO_THROW(form.picker->SetDate(rtl::EncodeDate(9999, 12, 31)));
    EXPECT_NO_THROW(form.picker->SetDate(rtl::EncodeDate(1900, 1, 1)));
}

// Whatever a handler throws ends in one error box under the application's title, with a full
// stop added where the message has none, and the program goes on.
TEST_F(GuiLayerTest, ExceptionsFromHandlersEndInTheErrorBox) {
    struct Case {
        std::function<void()> raise;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {[] { throw rtl::EConvertError("Invalid argument to date encode"); },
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

// A window opens where its form says when it fits the screen's available area there, and is
// otherwise moved onto the area at its own size, never shrunk.
TEST(GuiLayerForm, AWindowOpensAtItsPlaceWhenItFitsElseMovedOntoTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint corner = area.topLeft();
    const QPoint far = area.bottomRight() + QPoint(1, 1);  // just past the area
    const QSize size(200, 120);
    struct Case {
        const char* what;
        gui::TPosition position;
        QPoint designed;
        QPoint expected;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"fits", gui::TPosition::poDesigned, corner + QPoint(10, 10), corner + QPoint(10, 10)},
        {"touches the far corner", gui::TPosition::poDesigned, far - QPoint(200, 120), far - QPoint(200, 120)},
        {"past the bottom", gui::TPosition::poDesigned, QPoint(corner.x() + 30, far.y() - 20), QPoint(corner.x() + 30, far.y() - 120)},
        {"past the right", gui::TPosition::poDesigned, QPoint(far.x() - 50, corner.y() + 40), QPoint(far.x() - 200, corner.y() + 40)},
        {"past both", gui::TPosition::poDesigned, far + QPoint(300, 300), far - QPoint(200, 120)},
        {"before both", gui::TPosition::poDesigned, corner - QPoint(40, 60), corner},
        {"centred", gui::TPosition::poScreenCenter, corner, area.center() - QPoint(99, 59)},
    };
    // clang-format on
    for (const Case& c : cases) {
        gui::TFormSpec<TestForm> design = TestForm::Description();
        design.design.position = c.position;
        design.design.left = c.designed.x();
        design.design.top = c.designed.y();
        design.design.clientWidth = size.width();
        design.design.clientHeight = size.height();
        TestForm form(design);
        form.Show();
        EXPECT_EQ(form.Handle()->pos(), c.expected) << c.what;
        EXPECT_EQ(form.Handle()->size(), size) << c.what;
    }
}

// OnShow runs at every Show, before a hidden window appears, so that a form can make then what
// only its showing needs.
TEST(GuiLayerForm, OnShowRunsAtEveryShowBeforeAHiddenWindowAppears) {
    TestForm form;
    EXPECT_TRUE(form.visibleAtShow.empty());
    form.Show();
    form.Show();
    form.Hide();
    form.Show();
    EXPECT_EQ(form.visibleAtShow, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(form.Visible());
}

// A form's global points to it from its creation until DestroyForms, and to nothing after, so
// that a form made on demand is made again rather than used after it is gone.
TEST(GuiLayerForm, AFormsGlobalIsClearedWhenTheFormsAreDestroyed) {
    static TestForm* made = nullptr;
    gui::Application->CreateForm(made);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(gui::Application->MainForm(), made);
    gui::Application->DestroyForms();
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(gui::Application->MainForm(), nullptr);
}

// A hidden form's widgets are styled when it is shown, not from the event loop at once: styling
// loads their fonts, which a window that stays hidden never needs.
TEST(GuiLayerForm, AHiddenFormIsStyledWhenShown) {
    TestForm form;
    const std::vector<QWidget*> widgets = {form.Handle(), form.list->Handle(),
                                           form.button->Handle()};
    QApplication::processEvents();
    for (const QWidget* widget : widgets)
        EXPECT_FALSE(widget->testAttribute(Qt::WA_WState_Polished))
            << widget->metaObject()->className();
    form.Show();
    for (const QWidget* widget : widgets)
        EXPECT_TRUE(widget->testAttribute(Qt::WA_WState_Polished))
            << widget->metaObject()->className();
}

}  // namespace
