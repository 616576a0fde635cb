#include "kvdate/value_commands.h"

#include <algorithm>
#include <ctime>

#include "kelvarn/currencies.h"
#include "kelvarn/kv_exception.h"
#include "kelvarn/value_dates.h"
#include "kvdate/arguments.h"
#include "kvdate/deal.h"
#include "kvdate/iso_date.h"
#include "kvdate/result_format.h"
#include "kvdate/tenor_reader.h"
#include "kvdate/warnings.h"

namespace kvdate {

namespace {

constexpr const char* kDaysFooter =
    R"(Prints the days and the year fraction (six decimals) from START to END under the basis,
separated by a tab. Both dates are taken as given, even on a weekend: nothing is adjusted. The
calendar counts for BUS/252 only. END may come before START: the counts are then negative.

Example:
  kvdate days 2023-06-30 2023-09-29 --basis ACT/360    91	0.252778)";

constexpr const char* kSpotFooter =
    R"(Prints the spot date of a trade. A currency's deposits settle its spot lag in business days
of its centre after the trade (GBP the same day, or the next business day). A pair's FX deals
settle two business days after the trade in each currency's centre but the dollar's, the later
of the two, moved on to a business day of both centres and New York.

Examples:
  kvdate spot EUR 2024-03-28          2024-04-03
  kvdate spot EUR/GBP 2023-05-04      2023-05-09)";

constexpr const char* kValueFooter =
    R"(Prints the start, the end, the days and the year fraction (six decimals), separated by tabs;
with --json one object with start, end, days and years. Under the currency's rules (a pair's:
the business days of both centres and New York, the first currency's basis):
  O/N, T/N      from the trade date (or the next business day) for one business day, and the
                business day after that for one
  S/N, S/W      from spot for one business day, or one week (Following)
  10D, 2W, ...  from spot by the tenor: days and weeks Following; months and years Modified
                Following, from the last business day of a month to the last business day
                of the end month unless --no-eom
  3x6           a FRA: from spot + 3 months to spot + 6 months
  2023-09-29    a broken date: from spot to that date, moved Modified Following
TENOR also takes the codes F1 to F12 and FRA1 to FRA12. TRADE_DATE defaults to today, in the
local time zone.

Examples:
  kvdate value EUR 1M 2023-04-26           2023-04-28	2023-05-31	33	0.091667
  kvdate value EUR 1M 2023-04-26 --no-eom  2023-04-28	2023-05-29	31	0.086111
  kvdate value GBP O/N 2023-12-22 --json)";

constexpr const char* kMarketHelp = "a currency (EUR) or a currency pair (EURUSD, EUR/USD)";

// Today in the local time zone.
kelvarn::KVDate today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr)
        throw InputError("TRADE_DATE: today's date is not known here; give the trade date");
    return kelvarn::KVDate(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

kelvarn::KVDate readTradeDate(const std::string& trade) {
    return trade.empty() ? today() : readArgument("TRADE_DATE", trade, parseIsoDate);
}

// The market of a currency or a pair; an unknown one names the argument.
kelvarn::Market readMarket(const std::string& text, kelvarn::CentreCalendars& calendars) {
    try {
        return kelvarn::Market(text, calendars);
    } catch (const kelvarn::KVException& e) {
        throw InputError(std::string("CURRENCY: ") + e.message());
    }
}

// The library's calculation; its refusal becomes CalculationError with its text.
template <class Calculate>
auto calculated(Calculate calculate) {
    try {
        return calculate();
    } catch (const kelvarn::KVException& e) {
        throw CalculationError(e.message());
    }
}

void addMarketArgument(CLI::App& command, std::string& market) {
    command.add_option("CURRENCY", market, kMarketHelp)->type_name("CCY|PAIR")->required();
}

void addTradeDateArgument(CLI::App& command, std::string& trade) {
    command.add_option("TRADE_DATE", trade, "trade date, YYYY-MM-DD; today if not given")
        ->type_name("DATE");
}

}  // namespace

void DaysCommand::addTo(CLI::App& app) {
    CLI::App* command = app.add_subcommand("days", "The days and year fraction between two dates");
    command->add_option("START", start, "start date, YYYY-MM-DD")->type_name("DATE")->required();
    command->add_option("END", end, "end date, YYYY-MM-DD")->type_name("DATE")->required();
    counting.addTo(*command);
    command->footer(kDaysFooter);
}

std::string DaysCommand::run(std::ostream& err) const {
    const kelvarn::KVDate first = readArgument("START", start, parseIsoDate);
    const kelvarn::KVDate last = readArgument("END", end, parseIsoDate);
    const kelvarn::Basis basis = counting.readBasis();
    const kelvarn::Frequency frequency = counting.readFrequency();
    const kelvarn::HolidayCalendar holidays = counting.readHolidays();
    const kelvarn::DealResult result = kvdate::countDays(first, last, basis, frequency, holidays);
    // END may come before START on purpose; only the horizon is worth a word.
    const bool backwards = last.serial < first.serial;
    printWarnings(err, resultWarnings(counting.readChoice(), backwards ? last : first,
                                      backwards ? first : last));
    return std::to_string(result.days) + '\t' + sixDecimals(result.years) + '\n';
}

void SpotCommand::addTo(CLI::App& app) {
    CLI::App* command = app.add_subcommand("spot", "The spot date of a currency or a pair");
    addMarketArgument(*command, market);
    addTradeDateArgument(*command, trade);
    command->footer(kSpotFooter);
}

std::string SpotCommand::run(std::ostream& err) const {
    kelvarn::CentreCalendars calendars;
    const kelvarn::Market place = readMarket(market, calendars);
    const kelvarn::KVDate tradeDate = readTradeDate(trade);
    const kelvarn::KVDate spot = calculated([&] { return place.spot(tradeDate); });
    if (spot.year > 9999) throw CalculationError("the spot date falls after 31 December 9999");
    printWarnings(err, resultWarnings(marketChoice(place), tradeDate, spot));
    return formatIsoDate(spot) + '\n';
}

void ValueCommand::addTo(CLI::App& app) {
    CLI::App* command = app.add_subcommand(
        "value", "The start and end of a deposit or FX deal from its trade date");
    addMarketArgument(*command, market);
    command
        ->add_option("TENOR", tenor,
                     "O/N, T/N, S/N, S/W, a tenor (2W, 3M, 1Y6M), a FRA (3x6) or a broken date")
        ->type_name("TENOR")
        ->required();
    addTradeDateArgument(*command, trade);
    command
        ->add_option("--basis", basis,
                     namesOr<kelvarn::Basis>() + "; the currency's (a pair's first) if not given")
        ->type_name("NAME");
    command->add_flag("--no-eom", noEndOfMonth, "without the end-of-month rule");
    command->add_flag("--json", json, "one JSON object instead of the tab-separated line");
    command->footer(kValueFooter);
}

std::string ValueCommand::run(std::ostream& err) const {
    kelvarn::CentreCalendars calendars;
    const kelvarn::Market place = readMarket(market, calendars);
    const kelvarn::KVDate tradeDate = readTradeDate(trade);
    const kelvarn::Basis dayBasis =
        basis.empty() ? place.basis()
                      : readArgument("--basis", basis, nameReader<kelvarn::Basis>("basis"));
    const kelvarn::ValueDates dates = readArgument("TENOR", tenor, [&](const std::string& text) {
        return readValueDates(place, text, tradeDate, !noEndOfMonth);
    });
    const kelvarn::DealResult result = kvdate::countDays(
        dates.start, dates.end, dayBasis, kelvarn::Frequency::Annual, place.businessDays());
    printWarnings(err, resultWarnings(marketChoice(place), tradeDate, dates.end));
    return (json ? jsonObject(dates.start, result)
                 : formatIsoDate(dates.start) + '\t' + tabLine(result)) +
           '\n';
}

std::string currenciesHelp() {
    std::string text =
        "Currencies (CCY; a pair joins two: EURUSD or EUR/USD), each with its centre, its spot\n"
        "lag in business days of the centre and the basis of its deposits:";
    for (const kelvarn::Currency& currency : kelvarn::currencies()) {
        std::string name(currency.name);
        name.resize(std::max<std::size_t>(name.size(), 16), ' ');
        text += "\n  " + std::string(currency.code) + "  " + name + std::string(currency.centre) +
                "  T+" + std::to_string(currency.spotLag) + "  " +
                std::string(kelvarn::findTermName(currency.basis)->code);
    }
    return text;
}

}  // namespace kvdate
