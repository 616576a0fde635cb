#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "kelvarn/kv_exception.h"
#include "kv_build_info.h"

namespace {

struct Options {
    std::string centres;
    std::string file;
};

// The options, with `options` to receive their values.
std::unique_ptr<CLI::App> describe(Options& options) {
    auto app = std::make_unique<CLI::App>(
        std::string(kv::kApplicationTitle) + ": money-market and bond dates.", "kvdatecalc");
    app->set_version_flag("--version", std::string("kvdatecalc ") + kv::kFileVersion);
    app->add_option("--calendar", options.centres,
                    "business centres joined by +: EUTA, GBLO, USNY, JPTO, CHZU")
        ->type_name("CENTRES");
    app->add_option("--holidays", options.file, "an iCalendar file or a list of dates")
        ->type_name("FILE");
    return app;
}

}  // namespace

std::optional<std::string> helpOrVersion(int argc, const char* const* argv) {
    Options options;
    const auto app = describe(options);
    app->allow_extras();  // the toolkit's options are still there
    try {
        app->parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        return app->help();
    } catch (const CLI::CallForVersion&) {
        return app->version() + "\n";
    } catch (const CLI::ParseError&) {
        // Reported once the window can show it.
    }
    return std::nullopt;
}

std::optional<HolidayChoice> holidaysOfCommandLine(int argc, const char* const* argv) {
    Options options;
    const auto app = describe(options);
    try {
        app->parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        throw CommandLineError{e.what()};
    }
    if (options.centres.empty() && options.file.empty()) return std::nullopt;
    try {
        return holidayChoiceOf(options.centres, options.file);
    } catch (const kelvarn::KVException& e) {
        throw CommandLineError{std::string("--calendar: ") + e.message()};
    }
}
