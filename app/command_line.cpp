#include "app/command_line.h"

#include <getopt.h>

#include <vector>

#include "kelvarn/ascii_text.h"
#include "kelvarn/business_centres.h"
#include "kelvarn/kv_exception.h"
#include "kv_build_info.h"

// The window reads its few options with the C library's getopt_long_only, which adds nothing to
// its start-up. An options library built on iostreams would set up the C++ streams and locales on
// every start of the window, for a command line that is nearly always empty. kvdate, the
// command-line calculator with subcommands, uses CLI11.

namespace {

// --help shares the letter of -h; the other options' codes lie above any character, so that a
// refused short option's letter never reads as one of them.
enum OptionCode : int { kHelp = 'h', kCalendar = 256, kHolidays, kVersion };

// The long options, ended by a row of zeros. As with the toolkit's own options, one dash will
// do ("-calendar"), and so will the start of a name when it fits one option only ("--cal").
const option kOptions[] = {
    {"calendar", required_argument, nullptr, kCalendar},
    {"holidays", required_argument, nullptr, kHolidays},
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {nullptr, 0, nullptr, 0},
};

// A leading ':' makes a missing value come back as ':', apart from an unknown option ('?').
constexpr const char* kShortOptions = ":h";

struct Options {
    std::string centres;
    std::vector<std::string> files;  // each --holidays, in order
    bool help = false;
    bool version = false;
    std::optional<std::string> error;  // the first fault, as the error box words it
};

// An argument as a message shows it: printable, and cut to a readable length.
std::string shown(std::string_view argument) {
    constexpr std::size_t kShownLength = 60;
    return kelvarn::printableExcerpt(argument, kShownLength);
}

// The long option whose code getopt_long_only left in optopt, if any.
const option* knownOption(int code) {
    for (const option& known : kOptions)
        if (known.name != nullptr && known.val == code) return &known;
    return nullptr;
}

// Why getopt_long_only refused the argument it has just read: `missingValue` for its ':', otherwise
// its '?'.
std::string refusal(const char* const* argv, bool missingValue) {
    if (const option* known = knownOption(optopt))
        return std::string("Option --") + known->name +
               (missingValue ? " needs a value" : " takes no value");
    if (optopt != 0) return std::string("Unknown option -") + static_cast<char>(optopt);
    const std::string typed = argv[optind - 1];
    return "Unknown option " + shown(typed.substr(0, typed.find('=')));
}

// Reads every argument; getopt_long_only moves the ones that are no option to the end.
Options parse(int argc, const char* const* argv) {
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) arguments.push_back(const_cast<char*>(argv[i]));
    arguments.push_back(nullptr);
    Options options;
    optind = 0;  // a fresh scan, in glibc's meaning of 0
    opterr = 0;  // faults are reported by the caller, not printed
    for (int code = 0; (code = getopt_long_only(argc, arguments.data(), kShortOptions, kOptions,
                                                nullptr)) != -1;) {
        switch (code) {
            case kCalendar:
                options.centres = optarg;
                break;
            case kHolidays:
                if (*optarg == '\0' && !options.error)
                    options.error = "Option --holidays needs a file name";
                options.files.emplace_back(optarg);
                break;
            case kHelp:
                options.help = true;
                break;
            case kVersion:
                options.version = true;
                break;
            default:
                if (!options.error) options.error = refusal(arguments.data(), code == ':');
                break;
        }
    }
    if (!options.error && optind < argc)
        options.error = "Unexpected argument \"" + shown(arguments[optind]) + '"';
    return options;
}

std::string helpText() {
    std::string centres;
    for (const kelvarn::BusinessCentre& centre : kelvarn::businessCentres())
        centres += (centres.empty() ? "" : ", ") + std::string(centre.code);
    return std::string(kv::kApplicationTitle) +
           ": money-market and bond dates.\n"
           "Usage: kvdatecalc [OPTIONS]\n"
           "\n"
           "Options:\n"
           "  -h, --help            Print this help message and exit\n"
           "  --version             Print the program's version and exit\n"
           "  --calendar CENTRES    business centres joined by +: " +
           centres +
           "\n"
           "  --holidays FILE       an iCalendar file or a list of dates; may be given more than "
           "once\n";
}

}  // namespace

std::optional<std::string> helpOrVersion(int argc, const char* const* argv) {
    // The toolkit's own options are still there: faults wait until the window can show them.
    const Options options = parse(argc, argv);
    if (options.help) return helpText();
    if (options.version) return std::string("kvdatecalc ") + kv::kFileVersion + "\n";
    return std::nullopt;
}

std::optional<kelvarn::HolidayChoice> holidaysOfCommandLine(int argc, const char* const* argv) {
    const Options options = parse(argc, argv);
    if (options.error) throw CommandLineError{*options.error};
    if (options.centres.empty() && options.files.empty()) return std::nullopt;
    try {
        return kelvarn::holidayChoiceOf(options.centres, options.files);
    } catch (const kelvarn::KVException& e) {
        throw CommandLineError{std::string("--calendar: ") + e.message()};
    }
}
