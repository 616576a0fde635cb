#include "kvdate/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <ios>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "kelvarn/ascii_text.h"
#include "kelvarn/business_centres.h"
#include "kelvarn/holiday_calendar.h"
#include "kv_build_info.h"
#include "kvdate/batch.h"
#include "kvdate/deal.h"
#include "kvdate/input_error.h"
#include "kvdate/iso_date.h"
#include "kvdate/names.h"
#include "kvdate/result_format.h"
#include "kvdate/warnings.h"

namespace kvdate {

namespace {

constexpr const char* kProgramFooter =
    R"(Exit status: 0 success; 1 the calculation failed (for batch: some line failed);
2 usage error (for batch also: a record that leaves the rest of the input unreadable);
3 standard output could not be written or standard input read. Dates are 0301-01-01 to
9999-12-31. Messages go to standard error; nothing goes to standard output on failure.
Warnings go to standard error with the result still given (status 0): a result that rests
on a day past the year a centre's holidays are published to, an end before its start.

Examples:
  kvdate end 2023-06-30 3M                       2023-09-29	91	0.249315
  kvdate end 2023-06-30 3M --basis act/360 --json
  kvdate batch < deals.csv > results.csv
  kvdate holidays none 2024-01-01 2024-12-31 --holidays holidays.txt)";

constexpr const char* kEndFooterStart =
    R"(Prints the end date, the days and the year fraction (six decimals), separated by tabs;
with --json one object with start, end, days and years. The start date, taken as given even
on a weekend, is moved by the tenor, then adjusted once by the convention against the
calendar.

TENOR: )";

constexpr const char* kEndFooterEnd = R"(.
Names of tenors, conventions, bases and centres are matched without regard to case.

Examples:
  kvdate end 2023-06-30 3M --basis ACT/360       2023-09-29	91	0.252778
  kvdate end 2023-06-30 1Y --convention F --basis "ACT/ACT ICMA" --frequency 2
  kvdate end 2023-06-30 3M --json)";

constexpr const char* kBatchFooter =
    R"(Reads CSV (RFC 4180) on standard input. The header names the columns, without regard to
case: start and tenor are needed; convention, basis and calendar are optional (defaults MF,
ACT/365 and the --calendar option, also for an empty field); other columns are passed
through. Writes CSV with the input's columns, then end, days, years, error and warning. A
line that fails keeps its place with empty results and the reason in error; the exit status
is then 1. warning holds what kvdate end would warn of, joined by "; ", or nothing.

Example:
  printf 'start,tenor,basis\n2023-06-30,3M,ACT/360\n' | kvdate batch
  start,tenor,basis,end,days,years,error,warning
  2023-06-30,3M,ACT/360,2023-09-29,91,0.252778,,)";

constexpr const char* kHolidaysFooter =
    R"(Lists every holiday from FROM to TO inclusive that falls on a Monday to Friday,
ascending, one YYYY-MM-DD date per line. CENTRES may be none, for the files' holidays only.

Example:
  kvdate holidays none 2024-01-01 2024-12-31 --holidays holidays.txt)";

constexpr const char* kSeeHelp = "Run 'kvdate --help' for usage.\n";
// CLI11's messages may quote an argument whole.
constexpr std::size_t kShownMessageLength = 160;
constexpr std::size_t kShownArgumentLength = 40;

// "business centres joined by +, or none: EUTA TARGET (euro), GBLO London, ..."
std::string centresHelp() {
    std::string text = "business centres joined by +, or none:";
    for (const kelvarn::BusinessCentre& centre : kelvarn::businessCentres()) {
        text += std::string(text.back() == ':' ? " " : ", ") + std::string(centre.code) + ' ' +
                std::string(centre.name);
    }
    return text;
}

// Reads a name of the library's values, such as a tenor or a basis.
template <class Value>
auto nameReader(const char* what) {
    return [what](std::string_view name) { return termFromName<Value>(name, what); };
}

// Reads an argument's text with `parse`; an error names the argument.
template <class Parse>
auto readArgument(const char* argument, const std::string& text, Parse parse) {
    try {
        return parse(text);
    } catch (const InputError& e) {
        throw InputError(std::string(argument) + ": " + e.what());
    }
}

// The choice of the centres and the files, none of them read yet; an error names the centres'
// argument.
kelvarn::HolidayChoice readChoice(const char* centresArgument, const std::string& centres,
                                  const std::vector<std::string>& files) {
    return readArgument(centresArgument, centres, [&](const std::string& text) {
        return holidayChoiceFromNames(text, files);
    });
}

// The calendar of the centres and the files; an error names the centres' argument or
// --holidays, whichever was wrong.
kelvarn::HolidayCalendar readCalendar(const char* centresArgument, const std::string& centres,
                                      const std::vector<std::string>& files) {
    const kelvarn::HolidayChoice choice = readChoice(centresArgument, centres, files);
    return readArgument("--holidays", centres,
                        [&](const std::string&) { return calendarOf(choice); });
}

// "MF, P, F or IMM"
template <class Value>
std::string namesOr() {
    const std::string list = kelvarn::termCodes<Value>(", ");
    const std::size_t last = list.rfind(", ");
    return last == std::string::npos ? list : list.substr(0, last) + " or " + list.substr(last + 2);
}

void addHolidaysOption(CLI::App& command, std::vector<std::string>& files) {
    command.add_option("--holidays", files, "a file of holidays; may be given more than once")
        ->type_name("FILE")
        ->allow_extra_args(false);
}

struct EndCommand {
    std::string start;
    std::string tenor;
    std::string convention = "MF";
    std::string basis = "ACT/365";
    std::string frequency = "1";
    std::string calendar;
    std::vector<std::string> holidayFiles;
    bool json = false;

    void addTo(CLI::App& app) {
        CLI::App* command =
            app.add_subcommand("end", "The end date, days and year fraction of one deal");
        command->add_option("START", start, "start date, YYYY-MM-DD")
            ->type_name("DATE")
            ->required();
        command->add_option("TENOR", tenor, "tenor, such as 3M, 1Y, F4, FRA6")
            ->type_name("NAME")
            ->required();
        command->add_option("--convention", convention, namesOr<kelvarn::Convention>())
            ->type_name("NAME")
            ->capture_default_str();
        command->add_option("--basis", basis, namesOr<kelvarn::Basis>())
            ->type_name("NAME")
            ->capture_default_str();
        command
            ->add_option("--frequency", frequency,
                         "coupons a year, for ACT/ACT ICMA, ACT/365L and ACT/ACT PERIOD: " +
                             namesOr<kelvarn::Frequency>())
            ->type_name("N")
            ->capture_default_str();
        command->add_option("--calendar", calendar, centresHelp())->type_name("CENTRES");
        addHolidaysOption(*command, holidayFiles);
        command->add_flag("--json", json, "one JSON object instead of the tab-separated line");
        command->footer(kEndFooterStart + kelvarn::termCodes<kelvarn::Tenor>(" ") + kEndFooterEnd);
    }

    // Warnings about the result go to `err`.
    std::string run(std::ostream& err) const {
        const kelvarn::Deal deal{
            .start = readArgument("START", start, parseIsoDate),
            .period = kelvarn::Period::of(
                readArgument("TENOR", tenor, nameReader<kelvarn::Tenor>("tenor"))),
            .convention = readArgument("--convention", convention,
                                       nameReader<kelvarn::Convention>("convention")),
            .basis = readArgument("--basis", basis, nameReader<kelvarn::Basis>("basis")),
            .frequency =
                readArgument("--frequency", frequency, nameReader<kelvarn::Frequency>("frequency")),
        };
        const kelvarn::HolidayCalendar holidays =
            readCalendar("--calendar", calendar, holidayFiles);
        const kelvarn::DealResult result = calculate(deal, holidays);
        const std::string text = (json ? jsonObject(deal.start, result) : tabLine(result)) + '\n';
        printWarnings(err, resultWarnings(readChoice("--calendar", calendar, holidayFiles),
                                          deal.start, result.end));
        return text;
    }
};

struct HolidaysCommand {
    std::string centres;
    std::string from;
    std::string to;
    std::vector<std::string> holidayFiles;

    void addTo(CLI::App& app) {
        CLI::App* command = app.add_subcommand("holidays", "The weekday holidays of a calendar");
        command->add_option("CENTRES", centres, centresHelp())->type_name("CENTRES")->required();
        command->add_option("FROM", from, "first date, YYYY-MM-DD")->type_name("DATE")->required();
        command->add_option("TO", to, "last date, YYYY-MM-DD")->type_name("DATE")->required();
        addHolidaysOption(*command, holidayFiles);
        command->footer(kHolidaysFooter);
    }

    // Warnings about the listing go to `err`.
    std::string run(std::ostream& err) const {
        const kelvarn::KVDate first = readArgument("FROM", from, parseIsoDate);
        const kelvarn::KVDate last = readArgument("TO", to, parseIsoDate);
        if (first.serial > last.serial) throw InputError("FROM " + from + " is after TO " + to);
        const kelvarn::HolidayCalendar holidays = readCalendar("CENTRES", centres, holidayFiles);
        std::string lines;
        for (const std::int32_t serial : holidays.holidaysBetween(first, last)) {
            if (kelvarn::isWeekend(serial)) continue;
            kelvarn::KVDate day = first;
            lines += formatIsoDate(day.addDays(serial - first.serial)) + '\n';
        }
        printWarnings(err,
                      resultWarnings(readChoice("CENTRES", centres, holidayFiles), first, last));
        return lines;
    }
};

struct BatchCommand {
    BatchOptions options;

    void addTo(CLI::App& app) {
        CLI::App* command = app.add_subcommand("batch", "Deals from CSV on standard input");
        command->add_option("--calendar", options.calendar, centresHelp())->type_name("CENTRES");
        addHolidaysOption(*command, options.holidayFiles);
        command->footer(kBatchFooter);
    }
};

// The arguments CLI11 found no place for, in the order given, each cut to a readable length.
std::string unexpectedArguments(const CLI::App& app) {
    const std::vector<std::string> extras = app.remaining(true);
    std::string text = extras.size() == 1 ? "The following argument was not expected:"
                                          : "The following arguments were not expected:";
    for (const std::string& extra : extras)
        text += " " + kelvarn::printableExcerpt(extra, kShownArgumentLength);
    return text;
}

// Runs the command; failures of standard input and output leave as StreamError.
int runCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
               std::ostream& err) {
    CLI::App app("Money-market and bond dates: the end date of a deal, its days and year fraction.",
                 "kvdate");
    app.set_version_flag("--version", std::string("kvdate ") + kv::kFileVersion);
    app.require_subcommand(1);
    app.footer(kProgramFooter);
    EndCommand end;
    end.addTo(app);
    HolidaysCommand holidays;
    holidays.addTo(app);
    BatchCommand batch;
    batch.addTo(app);

    // CLI11 would report a misspelt command only as a missing one.
    constexpr std::array<std::string_view, 3> kCommands = {"end", "holidays", "batch"};
    if (!args.empty() && !args[0].starts_with('-') &&
        std::ranges::find(kCommands, args[0]) == kCommands.end()) {
        err << "kvdate: unknown command " << quotedExcerpt(args[0])
            << " (one of end, holidays, batch)\n"
            << kSeeHelp;
        return kExitUsageError;
    }
    try {
        // CLI11 takes the arguments last first.
        app.parse(std::vector<std::string>(args.rbegin(), args.rend()));
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return app.exit(e, out, err);  // --help, --version
        // CLI11 lists unexpected arguments last first, and whole.
        const std::string message = dynamic_cast<const CLI::ExtrasError*>(&e) != nullptr
                                        ? unexpectedArguments(app)
                                        : kelvarn::printableExcerpt(e.what(), kShownMessageLength);
        err << "kvdate: " << message << '\n' << kSeeHelp;
        return kExitUsageError;
    }

    try {
        if (app.got_subcommand("batch")) {
            const BatchOutcome outcome = runBatch(in, out, batch.options);
            return outcome == BatchOutcome::AllLinesDone ? 0 : kExitCalculationFailed;
        }
        out << (app.got_subcommand("end") ? end.run(err) : holidays.run(err));
        return 0;
    } catch (const InputError& e) {
        err << "kvdate: " << e.what() << '\n';
        return kExitUsageError;
    } catch (const CalculationError& e) {
        err << "kvdate: " << e.what() << '\n';
        return kExitCalculationFailed;
    }
}

}  // namespace

int runCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    // Whatever the command wrote is flushed and checked: output cut short by a full disk or a
    // closed pipe must not pass for a success.
    try {
        const int status = runCommand(args, in, out, err);
        out.flush();
        if (!out) throw StreamError("cannot write standard output", 0);
        return status;
    } catch (const StreamError& e) {
        // A reader that went away (head, a closed pipe) wants no more, and no message either.
        if (std::error_code(e.error(), std::generic_category()) == std::errc::broken_pipe)
            return kExitStreamFailed;
        err << "kvdate: " << e.what();
        if (e.error() != 0) err << ": " << std::generic_category().message(e.error());
        err << '\n';
        return kExitStreamFailed;
    } catch (const std::ios_base::failure&) {
        // A stream that set badbit in its exceptions mask without a StreamError.
        err << "kvdate: cannot " << (out.bad() ? "write standard output" : "read standard input")
            << '\n';
        return kExitStreamFailed;
    }
}

}  // namespace kvdate
