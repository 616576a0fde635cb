#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "tests/kelvarn/business_centre_days.h"

using kelvarn::businessCentreCalendar;
using kelvarn::HolidayCalendar;

namespace {

TEST(BusinessCentres, KnownCodesWithNames) {
    std::vector<std::string> codes;
    for (const kelvarn::BusinessCentre& c : kelvarn::businessCentres()) {
        codes.emplace_back(c.code);
        EXPECT_FALSE(c.name.empty()) << c.code;
        EXPECT_NO_THROW(businessCentreCalendar(c.code)) << c.code;
    }
    EXPECT_EQ(codes,
              (std::vector<std::string>{"EUTA", "GBLO", "USNY", "JPTO", "CHZU", "USGS", "CATO",
                                        "NOOS", "SEST", "DKCO", "PLWA", "ZAJO", "AUSY", "NZAU",
                                        "NZWE", "HKHK", "SGSI", "CNBE", "INMU"}));
}

// London and New York in 2023: the coronation is a London holiday only, Juneteenth and
// Independence Day New York ones only; Veterans Day falls on a Saturday.
TEST(JointCalendar, IsTheUnion) {
    // clang-format off
    const PublishedYear both = {"GBLO+USNY 2023", 2023,
        {{2023, 1, 2}, {2023, 1, 16}, {2023, 2, 20}, {2023, 4, 7}, {2023, 4, 10}, {2023, 5, 1},
         {2023, 5, 8}, {2023, 5, 29}, {2023, 6, 19}, {2023, 7, 4}, {2023, 8, 28}, {2023, 9, 4},
         {2023, 10, 9}, {2023, 11, 23}, {2023, 12, 25}, {2023, 12, 26}}};
    // clang-format on
    for (const char* codes : {"GBLO+USNY", "USNY+GBLO", "gblo+Usny", "GBLO+USNY+GBLO"})
        expectPublishedYear(businessCentreCalendar(codes), {codes, both.year, both.holidays});
}

TEST(JointCalendar, RefusesUnknownAndEmptyCodesNamingThem) {
    // clang-format off
    const struct {
        std::string codes;
        std::string message;
    } cases[] = {
        {"", "Empty business centre code in the list \"\""},
        {"GBLO++USNY", "Empty business centre code in the list \"GBLO++USNY\""},
        {"GBLO+", "Empty business centre code in the list \"GBLO+\""},
        {"+GBLO", "Empty business centre code in the list \"+GBLO\""},
        {"XXXX", "Unknown business centre code \"XXXX\""},
        {"GBLO+NYC", "Unknown business centre code \"NYC\""},
        {"GBLO ", "Unknown business centre code \"GBLO \""},
        {"GBLO,USNY", "Unknown business centre code \"GBLO,USNY\""},
        {std::string("GB\0LO\n", 6), "Unknown business centre code \"GB?LO?\""},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "Unknown business centre code \"ABCDEFGHIJKLMNOPQRSTUVWX...\""},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(thrownText([&] { businessCentreCalendar(c.codes); }), c.message) << c.codes;
        EXPECT_EQ(thrownText([&] { kelvarn::businessCentresOf(c.codes); }), c.message) << c.codes;
    }
}

TEST(JointCalendar, NamesItsCentresOnceInTheListsOrderAndSpelling) {
    std::vector<std::string> named;
    for (const kelvarn::BusinessCentre& c : kelvarn::businessCentresOf("usny+Gblo+USNY+chzu"))
        named.emplace_back(c.code);
    EXPECT_EQ(named, (std::vector<std::string>{"USNY", "GBLO", "CHZU"}));
}

// The message outlives the exception it came with and every later one.
TEST(JointCalendar, MessageStaysValid) {
    const char* first = nullptr;
    try {
        businessCentreCalendar("ABCD");
    } catch (const kelvarn::KVException& e) {
        first = e.message();
    }
    ASSERT_NE(first, nullptr);
    for (int i = 0; i < 100; ++i)
        EXPECT_NE(thrownText([&] { businessCentreCalendar("Q" + std::to_string(i)); }), "");
    EXPECT_STREQ(first, "Unknown business centre code \"ABCD\"");
}

TEST(CentreCalendarYears, WindowHoldsOnlyItsYears) {
    const HolidayCalendar window = businessCentreCalendar("GBLO", 2023, 2023);
    expectDays(window, {
                           {"coronation", {2023, 5, 8}, true},
                           {"Christmas 2023", {2023, 12, 25}, true},
                           {"the Queen's funeral, a year before", {2022, 9, 19}, false},
                           {"New Year 2024, a year after", {2024, 1, 1}, false},
                       });
    const HolidayCalendar none = businessCentreCalendar("GBLO", 2024, 2023);
    EXPECT_FALSE(none.isHoliday(dateOf({2023, 12, 25})));
    EXPECT_FALSE(none.isHoliday(dateOf({2024, 12, 25})));
    const HolidayCalendar clamped = businessCentreCalendar(
        "EUTA", std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    expectDays(clamped, {
                            {"first TARGET day", {1999, 1, 1}, true},
                            {"last year the centres cover", {9999, 12, 24}, false},
                            {"Christmas 9998", {9998, 12, 25}, true},
                        });
    EXPECT_EQ(thrownText([] { businessCentreCalendar("GBLO+", 2023, 2023); }),
              "Empty business centre code in the list \"GBLO+\"");
}

struct YearBounds {
    const char* code;
    std::int32_t firstYear;
    std::int32_t fewest;  // weekday holidays in any year of force
    std::int32_t most;
};

// Every year from 1960 to 10100, for every centre the library knows: no holidays before a
// centre's first year or after 9999, and within them a number of weekday holidays each year
// that a real calendar can have. This is where a rule that goes wrong in a far year (an
// equinox outside its month, a missing Easter) shows.
TEST(CentreCalendarYears, EveryYearIsPlausible) {
    // clang-format off
    const std::vector<YearBounds> bounds = {
        {"EUTA", 1999, 2, 7},
        {"GBLO", 1970, 6, 10},
        {"USNY", 1970, 7, 11},
        {"JPTO", 1970, 9, 25},
        {"CHZU", 1970, 5, 10},
        {"HKHK", 2000, 3, 16},
        {"SGSI", 2009, 2, 13},
        {"CNBE", 2006, 2, 25},
        {"INMU", 2019, 1, 22},
        {"CATO", 1970, 10, 12},
        {"NOOS", 1970, 7, 11},
        {"SEST", 1970, 7, 12},
        {"DKCO", 1970, 7, 13},
        {"PLWA", 1970, 5, 11},
        {"AUSY", 1994, 9, 11},
        {"NZAU", 2004, 9, 13},
        {"NZWE", 2004, 9, 13},
        {"ZAJO", 1995, 9, 12},
        {"USGS", 1998, 9, 13},
    };
    // clang-format on
    for (const kelvarn::BusinessCentre& centre : kelvarn::businessCentres()) {
        const auto found = std::find_if(bounds.begin(), bounds.end(),
                                        [&](const YearBounds& b) { return b.code == centre.code; });
        if (found == bounds.end()) {
            ADD_FAILURE() << centre.code << " has no plausible bounds in this test";
            continue;
        }
        const YearBounds& c = *found;
        const HolidayCalendar calendar = businessCentreCalendar(c.code);
        kelvarn::KVDate day = dateOf({1960, 1, 1});
        std::int32_t year = day.year;
        std::int32_t count = 0;
        bool failed = false;
        while (!failed && day.year <= 10100) {
            if (!kelvarn::isWeekend(day) && calendar.isHoliday(day)) ++count;
            day.addDays(1);
            if (day.year == year) continue;
            const bool inForce = year >= c.firstYear && year <= kelvarn::kLastCentreYear;
            if (inForce) {
                EXPECT_GE(count, c.fewest) << c.code << ' ' << year;
                EXPECT_LE(count, c.most) << c.code << ' ' << year;
                failed = count < c.fewest || count > c.most;
            } else {
                EXPECT_EQ(count, 0) << c.code << ' ' << year;
                failed = count != 0;
            }
            year = day.year;
            count = 0;
        }
    }
}

}  // namespace
