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
#include "kvdate/arguments.h"
#include "kvdate/batch.h"
#include "kvdate/deal.h"
#include "kvdate/input_error.h"
#include "kvdate/iso_date.h"
#include "kvdate/names.h"
#include "kvdate/result_format.h"
#include "kvdate/tenor_reader.h"
#include "kvdate/value_commands.h"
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
  kvdate days 2023-06-30 2023-09-29 --basis ACT/360
  kvdate spot EUR/GBP 2023-05-04
  kvdate value EUR 3M 2023-06-28
  kvdate batch < deals.csv > results.csv
  kvdate holidays none 2024-01-01 2024-12-31 --holidays holidays.txt)";

constexpr const char* kEndFooterStart =
    R"(Prints the end date, the days and the year fraction (six decimals), separated by tabs;
with --json one object with start, end, days and years. The start date, taken as given even
on a weekend, is moved by the tenor, then adjusted once by the convention against the
calendar.

TENOR: a count and a unit: days 10D, weeks 2W, months 18M, years 5Y, years and months 1Y6M,
business days 10B (counted in the calendar); or one of )";

constexpr const char* kEndFooterEnd = R"(.
With --eom, a month or year tenor from the last business day of a month ends on the last
business day of the end month. Names of tenors, conventions, bases and centres are matched without regard to case.

Examples:
  kvdate end 2023-06-30 3M --basis ACT/360       2023-09-29	91	0.252778
  kvdate end 2023-06-30 1Y --convention F --basis "ACT/ACT ICMA" --frequency 2
  kvdate end 2023-04-28 1M --eom                 2023-05-31	33	0.090411
  kvdate end 2023-06-30 3M --json)";

constexpr const char* kBatchFooter =
    R"(Reads CSV (RFC 4180) on standard input. The header names the columns, without regard to
case: start and tenor are needed; convention, basis and calendar are optional (defaults MF,
ACT/365 and the --calendar option, also for an empty field); eom (true, yes, 1 or false, no,
0) turns the end-of-month rule on; other columns are passed through. Writes CSV with the
input's columns, then end, days, years, error and warning. A line that fails keeps its place
with empty results and the reason in error; the exit status is then 1. warning holds what
kvdate end would warn of, joined by "; ", or nothing.

A line with trade_date and currency (a currency or a pair) and no start is valued from spot,
as kvdate value does: tenor takes O/N, T/N, S/N, S/W, a FRA 3x6 or a broken date too, basis
defaults to the currency's, eom to true. Its start goes to the start column, added before end
when the input has none.

Example:
  printf 'start,tenor,basis\n2023-06-30,3M,ACT/360\n' | kvdate batch
  start,tenor,basis,end,days,years,error,warning
  2023-06-30,3M,ACT/360,2023-09-29,91,0.252778,,
  printf 'trade_date,currency,tenor\n2023-04-26,EUR,1M\n' | kvdate batch
  trade_date,currency,tenor,start,end,days,years,error,warning
  2023-04-26,EUR,1M,2023-04-28,2023-05-31,33,0.091667,,)";

constexpr const char* kHolidaysFooter =
    R"(Lists every holiday from FROM to TO inclusive that falls on a Monday to Friday,
ascending, one YYYY-MM-DD date per line. CENTRES may be none, for the files' holidays only.

Example:
  kvdate holidays none 2024-01-01 2024-12-31 --holidays holidays.txt)";

constexpr const char* kSeeHelp = "Run 'kvdate --help' for usage.\n";
// CLI11's messages may quote an argument whole.
constexpr std::size_t kShownMessageLength = 160;
constexpr std::size_t kShownArgumentLength = 40;

struct EndCommand {
    std::string start;
    std::string tenor;
    std::string convention = "MF";
    DayCountOptions counting;
    bool json = false;
    bool endOfMonth = false;

    void addTo(CLI::App& app) {
        CLI::App* command =
            app.add_subcommand("end", "The end date, days and year fraction of one deal");
        command->add_option("START", start, "start date, YYYY-MM-DD")
            ->type_name("DATE")
            ->required();
        command->add_option("TENOR", tenor, "tenor, such as 2W, 3M, 18M, 1Y6M, 10B, F4, FRA6")
            ->type_name("NAME")
            ->required();
        command->add_option("--convention", convention, namesOr<kelvarn::Convention>())
            ->type_name("NAME")
            ->capture_default_str();
        counting.addTo(*command);
        command->add_flag("--eom", endOfMonth, "the end-of-month rule");
        command->add_flag("--json", json, "one JSON object instead of the tab-separated line");
        command->footer(kEndFooterStart + tenorCodesBeyondPeriods(", ") + kEndFooterEnd);
    }

    // Warnings about the result go to `err`.
    std::string run(std::ostream& err) const {
        const kelvarn::Deal deal{
            .start = readArgument("START", start, parseIsoDate),
            .period = readArgument("TENOR", tenor, readPeriod),
            .endOfMonth = endOfMonth,
            .convention = readArgument("--convention", convention,
                                       nameReader<kelvarn::Convention>("convention")),
            .basis = counting.readBasis(),
            .frequency = counting.readFrequency(),
        };
        const kelvarn::HolidayCalendar holidays = counting.readHolidays();
        const kelvarn::DealResult result = calculate(deal, holidays, counting.readChoice().name());
        const std::string text = (json ? jsonObject(deal.start, result) : tabLine(result)) + '\n';
        printWarnings(err, resultWarnings(counting.readChoice(), deal.start, result.end));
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
    CLI::App app(
        "Money-market and bond dates: the end date of a deal, its days and year fraction, spot and "
        "value dates.",
        "kvdate");
    app.set_version_flag("--version", std::string("kvdate ") + kv::kFileVersion);
    app.require_subcommand(1);
    app.footer(std::string(kProgramFooter) + "\n\n" + currenciesHelp());
    EndCommand end;
    end.addTo(app);
    DaysCommand days;
    days.addTo(app);
    SpotCommand spot;
    spot.addTo(app);
    ValueCommand value;
    value.addTo(app);
    HolidaysCommand holidays;
    holidays.addTo(app);
    BatchCommand batch;
    batch.addTo(app);

    // CLI11 would report a misspelt command only as a missing one.
    constexpr std::array<std::string_view, 6> kCommands = {"end",   "days",     "spot",
                                                           "value", "holidays", "batch"};
    if (!args.empty() && !args[0].starts_with('-') &&
        std::ranges::find(kCommands, args[0]) == kCommands.end()) {
        err << "kvdate: unknown command " << quotedExcerpt(args[0])
            << " (one of end, days, spot, value, holidays, batch)\n"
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
            if (outcome.failed == 0) return 0;
            err << "kvdate: " << outcome.failed << " of " << outcome.lines << " lines failed\n";
            return kExitCalculationFailed;
        }
        const std::string output = app.got_subcommand("end")     ? end.run(err)
                                   : app.got_subcommand("days")  ? days.run(err)
                                   : app.got_subcommand("spot")  ? spot.run(err)
                                   : app.got_subcommand("value") ? value.run(err)
                                                                 : holidays.run(err);
        out << output;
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
