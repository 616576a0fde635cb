// TGoToWeb against a recording stand-in for the desktop's URL opener, first on PATH.
#include "gui/go_to_web.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/recording_opener.h"
#include "tests/support/temp_dir.h"

using gui::TGoToWeb;

namespace {

class GoToWeb : public testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(opener.dir().empty()); }
    std::string recorded() const { return opener.recorded(); }
    static std::string oneArgument(const std::string& argument) {
        return RecordingOpener::oneArgument(argument);
    }

    RecordingOpener opener;
};

const std::vector<std::string> kAwkwardTexts = {
    "",
    "with spaces and \"double\" and 'single' quotes",
    "a;b && c | d > e $(f) `g` $HOME *",
    "new\nline and tab\t",
    "caf\u00E9 \u20AC",
};

TEST_F(GoToWeb, OpenURLPassesTheUrlAsItsOneArgument) {
    const PathChange path(opener.dir(), true);
    std::vector<std::string> urls = {"https://www.kelvarn.example/download/index.html",
                                     "https://example.org/a b?q=\"x\";rm -rf $HOME&y='1'"};
    urls.insert(urls.end(), kAwkwardTexts.begin() + 1, kAwkwardTexts.end());
    for (const std::string& url : urls) {
        TGoToWeb web;
        web.Url = url;
        ASSERT_TRUE(web.OpenURL()) << url;
        EXPECT_EQ(recorded(), oneArgument(url));
    }
}

TEST_F(GoToWeb, SendEMailPassesTheMailtoAddressAsItsOneArgument) {
    const PathChange path(opener.dir(), true);
    TGoToWeb web;
    web.EMail = "support@kelvarn.example";
    ASSERT_TRUE(web.SendEMail());
    EXPECT_EQ(recorded(), oneArgument("mailto:support@kelvarn.example?subject="));
    for (const std::string& subject : kAwkwardTexts) {
        web.EMailSubject = subject;
        ASSERT_TRUE(web.SendEMail()) << subject;
        EXPECT_EQ(recorded(), oneArgument("mailto:support@kelvarn.example?subject=" + subject));
    }
}

TEST_F(GoToWeb, WithoutAnOpenerNothingStarts) {
    const TempDir empty;
    ASSERT_FALSE(empty.path().empty());
    const PathChange path(empty.path(), false);
    TGoToWeb web;
    web.Url = "https://www.kelvarn.example/download/index.html";
    web.EMail = "support@kelvarn.example";
    web.BrowserState = gui::gwMaximized;
    EXPECT_FALSE(web.OpenURL());
    EXPECT_FALSE(web.SendEMail());
}

}  // namespace
