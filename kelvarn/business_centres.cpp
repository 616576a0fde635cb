#include "kelvarn/business_centres.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "kelvarn/ascii_text.h"
#include "kelvarn/centres/centre_rules.h"
#include "kelvarn/kept_message.h"
#include "kelvarn/kv_exception.h"

namespace kelvarn {

namespace {

constexpr const char* kUnknownCentre = "Unknown business centre code";
constexpr const char* kEmptyCentre = "Empty business centre code in the list";

struct Centre {
    BusinessCentre described;
    void (*addDays)(std::int32_t year, centres::Days& days);
};

constexpr std::array<Centre, 19> kCentres = {{
    {{"EUTA", "TARGET (euro)", kLastCentreYear}, centres::addTargetDays},
    {{"GBLO", "London", kLastCentreYear}, centres::addLondonDays},
    {{"USNY", "New York", kLastCentreYear}, centres::addNewYorkDays},
    {{"JPTO", "Tokyo", kLastCentreYear}, centres::addTokyoDays},
    {{"CHZU", "Zurich", kLastCentreYear}, centres::addZurichDays},
    {{"USGS", "US government securities", centres::kUsGovernmentSecuritiesHorizon},
     centres::addUsGovernmentSecuritiesDays},
    {{"CATO", "Toronto", kLastCentreYear}, centres::addTorontoDays},
    {{"NOOS", "Oslo", kLastCentreYear}, centres::addOsloDays},
    {{"SEST", "Stockholm", kLastCentreYear}, centres::addStockholmDays},
    {{"DKCO", "Copenhagen", kLastCentreYear}, centres::addCopenhagenDays},
    {{"PLWA", "Warsaw", kLastCentreYear}, centres::addWarsawDays},
    {{"ZAJO", "Johannesburg", centres::kJohannesburgHorizon}, centres::addJohannesburgDays},
    {{"AUSY", "Sydney", kLastCentreYear}, centres::addSydneyDays},
    {{"NZAU", "Auckland", centres::kNewZealandHorizon}, centres::addAucklandDays},
    {{"NZWE", "Wellington", centres::kNewZealandHorizon}, centres::addWellingtonDays},
    {{"HKHK", "Hong Kong", centres::kHongKongLastListedYear}, centres::addHongKongDays},
    {{"SGSI", "Singapore", centres::kSingaporeLastListedYear}, centres::addSingaporeDays},
    {{"CNBE", "Beijing", centres::kBeijingHorizon}, centres::addBeijingDays},
    {{"INMU", "Mumbai", centres::kMumbaiHorizon}, centres::addMumbaiDays},
}};

constexpr std::array<BusinessCentre, kCentres.size()> kDescribed = [] {
    std::array<BusinessCentre, kCentres.size()> described{};
    for (std::size_t i = 0; i < kCentres.size(); ++i) described[i] = kCentres[i].described;
    return described;
}();

// Codes are four letters; a longer one is shown cut short.
constexpr std::size_t kShownCodeLength = 24;

[[noreturn]] void refuse(const std::string& text, const char* fallback) {
    throw KVException(keptMessage(text, fallback));
}

const Centre& centreOf(std::string_view code, std::string_view codes) {
    if (code.empty())
        refuse(std::string(kEmptyCentre) + " \"" + printableExcerpt(codes, kShownCodeLength) + "\"",
               kEmptyCentre);
    for (const Centre& c : kCentres)
        if (equalIgnoringCase(code, c.described.code)) return c;
    refuse(std::string(kUnknownCentre) + " \"" + printableExcerpt(code, kShownCodeLength) + "\"",
           kUnknownCentre);
}

// The centres a list names, each once, in the order of the list; every code is checked.
std::vector<const Centre*> centresOf(std::string_view codes) {
    std::vector<const Centre*> chosen;
    for (std::size_t start = 0;;) {
        const std::size_t plus = codes.find('+', start);
        const Centre* centre = &centreOf(codes.substr(start, plus - start), codes);
        if (std::find(chosen.begin(), chosen.end(), centre) == chosen.end())
            chosen.push_back(centre);
        if (plus == std::string_view::npos) break;
        start = plus + 1;
    }
    return chosen;
}

}  // namespace

std::span<const BusinessCentre> businessCentres() {
    return kDescribed;
}

std::vector<BusinessCentre> businessCentresOf(std::string_view codes) {
    std::vector<BusinessCentre> named;
    for (const Centre* centre : centresOf(codes)) named.push_back(centre->described);
    return named;
}

HolidayCalendar businessCentreCalendar(std::string_view codes) {
    return businessCentreCalendar(codes, kFirstCentreYear, kLastCentreYear);
}

HolidayCalendar businessCentreCalendar(std::string_view codes, std::int32_t firstYear,
                                       std::int32_t lastYear) {
    // Every code is checked before any work, so that a bad list costs nothing.
    const std::vector<const Centre*> chosen = centresOf(codes);
    firstYear = std::max(firstYear, kFirstCentreYear);
    lastYear = std::min(lastYear, kLastCentreYear);
    HolidayCalendar calendar;
    centres::Days days;
    for (std::int32_t year = firstYear; year <= lastYear; ++year) {
        days.clear();
        for (const Centre* c : chosen) c->addDays(year, days);
        for (const std::int32_t day : days) calendar.addHoliday(day);
    }
    return calendar;
}

}  // namespace kelvarn
