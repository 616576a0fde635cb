// TGoToWeb against a recording stand-in for the desktop's URL opener, first on PATH.
#include "gui/go_to_web.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/temp_dir.h"

using gui::TGoToWeb;

namespace {

// Puts dir first on PATH, or makes it the whole PATH, for the lifetime of the object.
class PathChange {
public:
    PathChange(const std::filesystem::path& dir, bool keepTheRest) {
        const char* old = getenv("PATH");
        if (old != nullptr) old_ = old;
        const std::string path = keepTheRest && old_ ? dir.string() + ':' + *old_ : dir.string();
        setenv("PATH", path.c_str(), 1);
    }
    ~PathChange() {
        if (old_) {
            setenv("PATH", old_->c_str(), 1);
        } else {
            unsetenv("PATH");
        }
    }
    PathChange(const PathChange&) = delete;
    PathChange& operator=(const PathChange&) = delete;

private:
    std::optional<std::string> old_;
};

class GoToWeb : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        const std::filesystem::path opener = dir.path() / "xdg-open";
        // Writes the argument count and the arguments, each ended by a zero byte, then renames
        // the record into place so that it is never seen half-written.
        std::ofstream(opener) << "#!/bin/sh\n"
                              << "{ printf '%s\\0' \"$#\"; printf '%s\\0' \"$@\"; } > '"
                              << (dir.path() / "args.tmp").string() << "' && mv '"
                              << (dir.path() / "args.tmp").string() << "' '" << record().string()
                              << "'\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }

    std::filesystem::path record() const { return dir.path() / "args"; }

    // What the stand-in recorded: its argument count and arguments, zero-terminated each. The
    // opener runs detached, so this waits for the record, with a deadline against hanging.
    std::string recorded() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!std::filesystem::exists(record()) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream file(record(), std::ios::binary);
        std::string contents{std::istreambuf_iterator<char>(file),
                             std::istreambuf_iterator<char>()};
        std::filesystem::remove(record());
        return contents;
    }

    static std::string oneArgument(const std::string& argument) {
        return std::string("1\0", 2) + argument + '\0';
    }

    TempDir dir;
};

const std::vector<std::string> kAwkwardTexts = {
    "",
    "with spaces and \"double\" and 'single' quotes",
    "a;b && c | d > e $(f) `g` $HOME *",
    "new\nline and tab\t",
    "caf\u00E9 \u20AC",
};

TEST_F(GoToWeb, OpenURLPassesTheUrlAsItsOneArgument) {
    const PathChange path(dir.path(), true);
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
    const PathChange path(dir.path(), true);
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
