// The About box as the user meets it: opened from the calculator, showing what the running
// program file's version resource says, with its two links handed to the desktop's opener.
// Built twice: with the version resource, and without one (KV_WITHOUT_VERSION_RESOURCE).

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "kv_build_info.h"
#include "tests/forms/date_form_driver.h"
#include "tests/support/recording_opener.h"

namespace {

struct Captions {
    std::string product, version, build, copyright;
    bool operator==(const Captions&) const = default;
};

void PrintTo(const Captions& c, std::ostream* os) {
    *os << c.product << " | " << c.version << " | " << c.build << " | " << c.copyright;
}

Captions shownCaptions() {
    return {AboutBox->productLabel->Caption(), AboutBox->versionLabel->Caption(),
            AboutBox->buildLabel->Caption(), AboutBox->copyrightLabel->Caption()};
}

#ifdef KV_WITHOUT_VERSION_RESOURCE
const Captions kExpected{"Product Name", "Version Number", "Build Number", kv::kCopyright};
#else
const Captions kExpected{kv::kProductName, kv::kProductVersion, kv::kFileVersion, kv::kCopyright};
#endif

class AboutBoxTest : public DateFormTest {
protected:
    void SetUp() override { startOn(2023, 6, 30); }
    static void pressAbout() { QTest::mouseClick(DateCalc->aboutButton->Handle(), Qt::LeftButton); }
};

TEST_F(AboutBoxTest, ShowsTheVersionResourceOfTheRunningProgram) {
    EXPECT_EQ(AboutBox, nullptr) << "the box is made when first asked for";
    pressAbout();
    ASSERT_TRUE(AboutBox->Visible());
    EXPECT_EQ(AboutBox->Caption(), "About KV Date Calculator");
    EXPECT_EQ(shownCaptions(), kExpected);
    EXPECT_EQ(AboutBox->Handle()->size(), QSize(522, 237));
}

// The program makes the box when About is first pressed. A box made and not yet shown has read
// neither its picture nor its version resource: it reads them when first shown.
TEST_F(AboutBoxTest, ReadsItsPictureAndVersionResourceWhenFirstShown) {
    gui::Application->CreateForm(AboutBox);
    const TAboutBox* made = AboutBox;
    QApplication::processEvents();
    const auto* picture = static_cast<QLabel*>(AboutBox->ProgramIcon->Handle());
    EXPECT_TRUE(picture->pixmap().isNull());
    EXPECT_EQ(shownCaptions(),
              (Captions{"Product Name", "Version Number", "Build Number", kv::kCopyright}));
    pressAbout();
    EXPECT_EQ(AboutBox, made) << "About shows the box that exists";
    EXPECT_EQ(picture->pixmap().size(), QSize(213, 212));
    EXPECT_EQ(shownCaptions(), kExpected);
}

TEST_F(AboutBoxTest, IsModelessAndOnlyOneWhileTheCalculatorStaysUsable) {
    pressAbout();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    choose(DateCalc->tenorCB, "3M");
    EXPECT_EQ(results(), (Results{"29 September 2023", "91", "0.249315"}));
    pressAbout();
    EXPECT_TRUE(AboutBox->Visible());
    int aboutWindows = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "About KV Date Calculator") ++aboutWindows;
    EXPECT_EQ(aboutWindows, 1);
}

TEST_F(AboutBoxTest, OkEnterAndTheCloseButtonHideItAndItShowsTheSameAgain) {
    pressAbout();
    QTest::mouseClick(AboutBox->OKButton->Handle(), Qt::LeftButton);
    EXPECT_FALSE(AboutBox->Visible());

    pressAbout();
    QTest::keyClick(AboutBox->Handle(), Qt::Key_Return);
    EXPECT_FALSE(AboutBox->Visible());

    pressAbout();
    AboutBox->Handle()->close();
    EXPECT_FALSE(AboutBox->Visible());
    EXPECT_TRUE(DateCalc->Visible());

    pressAbout();
    EXPECT_EQ(shownCaptions(), kExpected);
}

TEST_F(AboutBoxTest, EachLinkHandsExactlyItsAddressToTheOpener) {
    const RecordingOpener opener;
    ASSERT_FALSE(opener.dir().empty());
    const PathChange path(opener.dir(), true);
    pressAbout();
    QTest::mouseClick(AboutBox->aboutURLLabel->Handle(), Qt::LeftButton);
    EXPECT_EQ(opener.recorded(),
              RecordingOpener::oneArgument("https://www.kelvarn.example/download/index.html"));
    QTest::mouseClick(AboutBox->aboutMailLabel->Handle(), Qt::LeftButton);
    EXPECT_EQ(opener.recorded(),
              RecordingOpener::oneArgument("mailto:support@kelvarn.example?subject="));
}

// With the keyboard alone: Tab goes from OK to each link, Enter or Space opens it, Escape
// closes the box.
TEST_F(AboutBoxTest, LinksAreReachedWithTabAndOpenedWithEnterOrSpace) {
    const RecordingOpener opener;
    ASSERT_FALSE(opener.dir().empty());
    const PathChange path(opener.dir(), true);
    pressAbout();
    QApplication::setActiveWindow(AboutBox->Handle());
    ASSERT_EQ(QApplication::focusWidget(), AboutBox->OKButton->Handle());

    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), AboutBox->aboutURLLabel->Handle());
    press(Qt::Key_Return);
    EXPECT_EQ(opener.recorded(),
              RecordingOpener::oneArgument("https://www.kelvarn.example/download/index.html"));
    EXPECT_TRUE(AboutBox->Visible()) << "Enter on a link opens it, not OK";

    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), AboutBox->aboutMailLabel->Handle());
    press(Qt::Key_Space);
    EXPECT_EQ(opener.recorded(),
              RecordingOpener::oneArgument("mailto:support@kelvarn.example?subject="));

    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), AboutBox->OKButton->Handle());
    press(Qt::Key_Escape);
    EXPECT_FALSE(AboutBox->Visible());
    EXPECT_TRUE(DateCalc->Visible());
}

// The focused link and the focused button look different from unfocused ones.
TEST_F(AboutBoxTest, TheFocusedLinkAndButtonShowTheFocus) {
    pressAbout();
    QApplication::setActiveWindow(AboutBox->Handle());
    const std::vector<gui::TControl*> controls = {AboutBox->aboutURLLabel, AboutBox->aboutMailLabel,
                                                  AboutBox->OKButton};
    for (gui::TControl* control : controls) {
        QWidget* widget = control->Handle();
        AboutBox->Panel1->Handle()->setFocus();
        const QImage without = widget->grab().toImage();
        widget->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(widget->hasFocus());
        EXPECT_NE(widget->grab().toImage(), without) << widget->metaObject()->className();
    }
}

TEST_F(AboutBoxTest, ALinkWithoutABrowserChangesNothingVisible) {
    const TempDir empty;
    const PathChange path(empty.path(), false);
    pressAbout();
    QTest::mouseClick(AboutBox->aboutURLLabel->Handle(), Qt::LeftButton);
    QTest::mouseClick(AboutBox->aboutMailLabel->Handle(), Qt::LeftButton);
    EXPECT_TRUE(AboutBox->Visible());
    EXPECT_TRUE(RecordedErrors.empty());
    EXPECT_EQ(shownCaptions(), kExpected);
}

}  // namespace
