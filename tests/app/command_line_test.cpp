#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kv_build_info.h"

namespace {

// The program's name followed by the arguments, as main receives them.
struct Arguments {
    explicit Arguments(const std::vector<const char*>& arguments) : argv{"kvdatecalc"} {
        argv.insert(argv.end(), arguments.begin(), arguments.end());
    }
    int argc() const { return static_cast<int>(argv.size()); }
    std::vector<const char*> argv;
};

std::optional<std::string> helpOrVersionOf(const std::vector<const char*>& arguments) {
    const Arguments args(arguments);
    return helpOrVersion(args.argc(), args.argv.data());
}

std::optional<kelvarn::HolidayChoice> holidaysOf(const std::vector<const char*>& arguments) {
    const Arguments args(arguments);
    return holidaysOfCommandLine(args.argc(), args.argv.data());
}

std::string refusalOf(const std::vector<const char*>& arguments) {
    try {
        holidaysOf(arguments);
    } catch (const CommandLineError& e) {
        return e.message;
    }
    return "(taken)";
}

}  // namespace

TEST(CommandLine, HelpAndVersionAnswerAmongTheToolkitsOwnOptions) {
    const std::string version = std::string("kvdatecalc ") + kv::kFileVersion + "\n";
    EXPECT_EQ(helpOrVersionOf({"--version"}), version);
    EXPECT_EQ(helpOrVersionOf({"-platform", "offscreen", "-version"}), version);
    for (const std::vector<const char*>& arguments : std::vector<std::vector<const char*>>{
             {"--help"}, {"-h"}, {"--hel"}, {"-platformpluginpath", "/x", "--help"}}) {
        const std::optional<std::string> help = helpOrVersionOf(arguments);
        ASSERT_TRUE(help);
        EXPECT_EQ(help->rfind(kv::kApplicationTitle, 0), 0u) << *help;
        EXPECT_NE(help->find("--calendar CENTRES"), std::string::npos);
    }
    // Options of the toolkit whose letters include an h ask for no help.
    EXPECT_EQ(helpOrVersionOf({}), std::nullopt);
    EXPECT_EQ(helpOrVersionOf({"-platformpluginpath", "/x", "-stylesheet", "s.qss"}), std::nullopt);
    EXPECT_EQ(helpOrVersionOf({"--calendar", "GBLO", "--bogus"}), std::nullopt);
}

TEST(CommandLine, HolidaysInEveryWayOfWritingTheOptions) {
    EXPECT_EQ(holidaysOf({}), std::nullopt);
    const kelvarn::HolidayChoice centres{.centres = {"USNY", "JPTO"}, .files = {}};
    EXPECT_EQ(holidaysOf({"--calendar", "jpto+usny"}), centres);
    EXPECT_EQ(holidaysOf({"--calendar=JPTO+USNY"}), centres);
    EXPECT_EQ(holidaysOf({"-calendar", "USNY+JPTO"}), centres);
    EXPECT_EQ(holidaysOf({"--cal", "USNY+JPTO"}), centres);
    const kelvarn::HolidayChoice both{.centres = {"GBLO"}, .files = {"days.ics"}};
    EXPECT_EQ(holidaysOf({"--holidays", "days.ics", "--calendar", "GBLO"}), both);
    EXPECT_EQ(holidaysOf({"--holidays=days.ics", "--calendar=GBLO"}), both);
    // The last --calendar holds; every --holidays counts, as in kvdate, and "none" is no centre.
    EXPECT_EQ(holidaysOf({"--calendar", "CHZU", "--calendar", "GBLO", "--holidays", "days.ics"}),
              both);
    EXPECT_EQ(holidaysOf({"--holidays", "a.ics", "--holidays=b.txt"}),
              (kelvarn::HolidayChoice{.centres = {}, .files = {"a.ics", "b.txt"}}));
    EXPECT_EQ(holidaysOf({"--calendar", "none"}), kelvarn::HolidayChoice{});
}

TEST(CommandLine, RefusalsNameWhatIsWrong) {
    // Shown cut to a readable length.
    static const std::string kLongArgument(200, 'x');
    struct Case {
        std::vector<const char*> arguments;
        std::string message;
    };
    // clang-format off
    const Case cases[] = {
        {{"--bogus"},                     "Unknown option --bogus"},
        {{"--bogus=1", "--calendar=x"},   "Unknown option --bogus"},
        {{"x", "--bogus"},                "Unknown option --bogus"},
        {{"-x"},                          "Unknown option -x"},
        {{"--h"},                         "Unknown option --h"},  // help or holidays
        {{"--calendar"},                  "Option --calendar needs a value"},
        {{"--holidays"},                  "Option --holidays needs a value"},
        {{"--holidays", ""},              "Option --holidays needs a file name"},
        {{kLongArgument.c_str()},         "Unexpected argument \"" + std::string(60, 'x') + "...\""},
        {{"--\x01" "bad"},                "Unknown option --?bad"},
        {{"--holidays=", "--bogus"},      "Option --holidays needs a file name"},
        {{"--version=2"},                 "Option --version takes no value"},
        {{"--help=yes"},                  "Option --help takes no value"},
        {{"GBLO"},                        "Unexpected argument \"GBLO\""},
        {{"--calendar", "GBLO", "--", "--help"}, "Unexpected argument \"--help\""},
        {{"--calendar", "NYC"},           "--calendar: Unknown business centre code \"NYC\""},
        {{"--calendar", "GBLO++USNY"},
         "--calendar: Empty business centre code in the list \"GBLO++USNY\""},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(refusalOf(c.arguments), c.message) << c.message;
}
