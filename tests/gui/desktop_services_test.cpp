// The settings file, the open dialog's scripted answer and the clipboard.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "gui/clipbrd.h"
#include "gui/dialogs.h"
#include "gui/ini_files.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(IniFile, ValuesComeBackAsWrittenWhateverTheyHold) {
    const TempDir dir;
    const std::string name = (dir.path() / "new folder" / "settings.ini").string();
    const std::string values[] = {"GBLO+USNY", "", "/home/a b/x,y;z=1 \"q\" 'r' %20 #h [s].ics",
                                  "caf\u00e9 \u20ac", "line\nbreak"};
    {
        gui::TIniFile ini(name);
        int i = 0;
        for (const std::string& value : values)
            ini.WriteString("Calendar", std::to_string(i++), value);
        // Before the file exists, the values written read back.
        EXPECT_EQ(ini.ReadString("Calendar", "0", "default"), values[0]);
        EXPECT_TRUE(ini.UpdateFile());
    }
    const gui::TIniFile ini(name);
    int i = 0;
    for (const std::string& value : values)
        EXPECT_EQ(ini.ReadString("Calendar", std::to_string(i++), "default"), value);
    EXPECT_EQ(ini.ReadString("Calendar", "missing", "default"), "default");
    EXPECT_EQ(ini.ReadString("Other", "0", "default"), "default");
}

TEST(IniFile, AMissingOrForeignFileReadsAsDefaults) {
    const TempDir dir;
    EXPECT_EQ(gui::TIniFile((dir.path() / "none.ini").string()).ReadString("A", "b", "d"), "d");
    const std::filesystem::path foreign = dir.path() / "foreign.ini";
    std::ofstream(foreign, std::ios::binary) << "[Calendar\nCentres=GBLO,USNY\n\xff\xfe\0junk\n";
    const gui::TIniFile ini(foreign.string());
    EXPECT_EQ(ini.ReadString("Calendar", "Centres", "none"), "none");
}

TEST(IniFile, TheUserFileFollowsXdgConfigHome) {
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::optional<std::string> old = saved ? std::optional<std::string>(saved) : std::nullopt;
    setenv("XDG_CONFIG_HOME", "/tmp/kv-config", 1);
    EXPECT_EQ(gui::UserSettingsFileName("kvdatecalc"), "/tmp/kv-config/kvdatecalc/kvdatecalc.ini");
    if (old) {
        setenv("XDG_CONFIG_HOME", old->c_str(), 1);
    } else {
        unsetenv("XDG_CONFIG_HOME");
    }
}

TEST(OpenDialog, TakesTheChosenFileAndKeepsTheLastOneOnCancel) {
    gui::TOpenDialog dialog;
    dialog.Filter = "iCalendar files (*.ics)|*.ics|Text files (*.txt)|*.txt";
    std::optional<std::string> answer = "/tmp/holidays.ics";
    gui::TOpenDialog::SetChooserForTesting([&](const gui::TOpenDialog&) { return answer; });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, "/tmp/holidays.ics");
    answer.reset();
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, "/tmp/holidays.ics");
    gui::TOpenDialog::SetChooserForTesting({});
}

TEST(Clipboard, HoldsWhatWasSetIncludingTabs) {
    gui::Clipboard().SetAsText("2023-06-30\tMF\t91\t0.252778");
    EXPECT_EQ(gui::Clipboard().AsText(), "2023-06-30\tMF\t91\t0.252778");
}

}  // namespace
