// The horizon of a joint calendar and the message for a result that rests on a day past it.
// Every centre whose holidays follow rules of law is sure to the calendars' end; centres whose
// holidays are published year by year stop at the last year published, which the tests of the
// message stand in for with centres of their own.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/kelvarn/date_testing.h"

using kelvarn::BusinessCentre;
using kelvarn::KVDate;

namespace {

TEST(CentresHorizon, IsTheEarliestOfTheCentresHorizons) {
    for (const BusinessCentre& centre : kelvarn::businessCentres()) {
        EXPECT_EQ(kelvarn::centresHorizon(centre.code), centre.horizon) << centre.code;
        // Joined with London, whose bank holidays follow the Banking and Financial Dealings
        // Act 1971 to the calendars' end, the centre's own horizon is the earlier one.
        const std::string joint = "gblo+" + std::string(centre.code);
        EXPECT_EQ(kelvarn::centresHorizon(joint), centre.horizon) << joint;
    }
    EXPECT_EQ(kelvarn::centresHorizon("GBLO+USNY+EUTA"), kelvarn::kLastCentreYear);
}

TEST(CentresHorizon, RefusesAListAsTheCalendarDoes) {
    EXPECT_EQ(thrownText([] { kelvarn::centresHorizon("GBLO++USNY"); }),
              "Empty business centre code in the list \"GBLO++USNY\"");
    EXPECT_EQ(thrownText([] { kelvarn::centresHorizon("XXXX"); }),
              "Unknown business centre code \"XXXX\"");
}

TEST(HorizonWarning, NamesTheLatestDayUsedAndTheCentresItPasses) {
    const BusinessCentre london{"GBLO", "London", kelvarn::kLastCentreYear};
    const BusinessCentre hongKong{"HKHK", "Hong Kong", 2026};
    const BusinessCentre singapore{"SGSI", "Singapore", 2026};
    const BusinessCentre beijing{"CNBE", "Beijing", 2027};
    // clang-format off
    const struct {
        const char* what;
        std::vector<BusinessCentre> centres;
        std::vector<civil::Ymd> used;
        std::optional<std::string> warning;
    } cases[] = {
        {"end past the horizon", {hongKong}, {{2026, 6, 1}, {2027, 3, 1}},
         "HKHK holidays are published to 2026; 2027-03-01 lies beyond"},
        {"the horizon's last day", {hongKong}, {{2026, 6, 1}, {2026, 12, 31}}, std::nullopt},
        {"a day between, past it", {hongKong}, {{2026, 6, 1}, {2027, 1, 4}, {2026, 12, 30}},
         "HKHK holidays are published to 2026; 2027-01-04 lies beyond"},
        {"an end rolled back before its start", {hongKong}, {{2027, 3, 1}, {2026, 12, 21}},
         "HKHK holidays are published to 2026; 2027-03-01 lies beyond"},
        {"a joint list names only the centre passed", {london, beijing, hongKong},
         {{2027, 1, 4}, {2027, 6, 30}},
         "HKHK holidays are published to 2026; 2027-06-30 lies beyond"},
        {"centres of one horizon together, the earliest first", {beijing, hongKong, singapore},
         {{2027, 12, 1}, {2028, 1, 3}},
         "HKHK+SGSI holidays are published to 2026, CNBE to 2027; 2028-01-03 lies beyond"},
        {"a rule-based centre never", {london}, {{9999, 12, 31}, {10000, 1, 3}}, std::nullopt},
        {"no centres", {}, {{2100, 1, 1}}, std::nullopt},
        {"no dates", {hongKong}, {}, std::nullopt},
    };
    // clang-format on
    for (const auto& c : cases) {
        std::vector<KVDate> used;
        for (const civil::Ymd& d : c.used) used.push_back(dateOf(d));
        EXPECT_EQ(kelvarn::horizonWarning(c.centres, used), c.warning) << c.what;
    }
}

}  // namespace
