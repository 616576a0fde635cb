// SGSI: the days Singapore's banks are closed, the public holidays of the Holidays Act
// (Cap. 126), whose dates the Ministry of Manpower lists for each year ahead (mom.gov.sg,
// "Public holidays for <year>"), with the days added by law for one year: Polling Day of a
// general or presidential election (Parliamentary Elections Act, s. 35; Presidential Elections
// Act, s. 17) and the SG50 holiday. Chinese New Year, Vesak Day, the two Hari Raya and
// Deepavali are set each year on the advice of the religious bodies, and more than once moved
// after the list came out (Deepavali 2009, the Hari Raya of 2022, Vesak Day 2023), so the
// years listed come from the final lists, not from a rule.

#include <array>

#include "kelvarn/centres/centre_rules.h"
#include "kelvarn/civil_days.h"

namespace kelvarn::centres {

namespace {

// The public holidays of each year as the Ministry lists them, a holiday on a Sunday and the
// day after it kept in its place (the next day that is no public holiday, by the Holidays Act);
// "checked" marks the years compared day by day with a copy of the Ministry's list published
// elsewhere (the press, an embassy, holiday pages). The table starts in 2009: the lists of
// earlier years were not at hand when it was written. It ends in 2026: the Ministry published
// 2027's list in June 2026, but the copies at hand disagree on its Hari Raya Puasa and
// Deepavali, so 2027 waits for the list itself.
// clang-format off
constexpr std::array kListed = std::to_array<Ymd>({
    // 2009: Deepavali moved to 17 October in February 2009 (checked)
    {2009, 1, 1}, {2009, 1, 26}, {2009, 1, 27}, {2009, 4, 10}, {2009, 5, 1}, {2009, 5, 9},
    {2009, 8, 9}, {2009, 8, 10}, {2009, 9, 20}, {2009, 9, 21}, {2009, 10, 17}, {2009, 11, 27},
    {2009, 12, 25},
    // 2010
    {2010, 1, 1}, {2010, 2, 14}, {2010, 2, 15}, {2010, 2, 16}, {2010, 4, 2}, {2010, 5, 1},
    {2010, 5, 28}, {2010, 8, 9}, {2010, 9, 10}, {2010, 11, 5}, {2010, 11, 17}, {2010, 12, 25},
    // 2011: polling days 7 May and 27 August, both Saturdays
    {2011, 1, 1}, {2011, 2, 3}, {2011, 2, 4}, {2011, 4, 22}, {2011, 5, 1}, {2011, 5, 2},
    {2011, 5, 7}, {2011, 5, 17}, {2011, 8, 9}, {2011, 8, 27}, {2011, 8, 30}, {2011, 10, 26},
    {2011, 11, 6}, {2011, 11, 7}, {2011, 12, 25}, {2011, 12, 26},
    // 2012
    {2012, 1, 1}, {2012, 1, 2}, {2012, 1, 23}, {2012, 1, 24}, {2012, 4, 6}, {2012, 5, 1},
    {2012, 5, 5}, {2012, 8, 9}, {2012, 8, 19}, {2012, 8, 20}, {2012, 10, 26}, {2012, 11, 13},
    {2012, 12, 25},
    // 2013 (checked)
    {2013, 1, 1}, {2013, 2, 10}, {2013, 2, 11}, {2013, 2, 12}, {2013, 3, 29}, {2013, 5, 1},
    {2013, 5, 24}, {2013, 8, 8}, {2013, 8, 9}, {2013, 10, 15}, {2013, 11, 2}, {2013, 12, 25},
    // 2014 (checked)
    {2014, 1, 1}, {2014, 1, 31}, {2014, 2, 1}, {2014, 4, 18}, {2014, 5, 1}, {2014, 5, 13},
    {2014, 7, 28}, {2014, 8, 9}, {2014, 10, 5}, {2014, 10, 6}, {2014, 10, 22}, {2014, 12, 25},
    // 2015: SG50 on 7 August, Polling Day 11 September (checked)
    {2015, 1, 1}, {2015, 2, 19}, {2015, 2, 20}, {2015, 4, 3}, {2015, 5, 1}, {2015, 6, 1},
    {2015, 7, 17}, {2015, 8, 7}, {2015, 8, 9}, {2015, 8, 10}, {2015, 9, 11}, {2015, 9, 24},
    {2015, 11, 10}, {2015, 12, 25},
    // 2016
    {2016, 1, 1}, {2016, 2, 8}, {2016, 2, 9}, {2016, 3, 25}, {2016, 5, 1}, {2016, 5, 2},
    {2016, 5, 21}, {2016, 7, 6}, {2016, 8, 9}, {2016, 9, 12}, {2016, 10, 29}, {2016, 12, 25},
    {2016, 12, 26},
    // 2017 (checked)
    {2017, 1, 1}, {2017, 1, 2}, {2017, 1, 28}, {2017, 1, 29}, {2017, 1, 30}, {2017, 4, 14},
    {2017, 5, 1}, {2017, 5, 10}, {2017, 6, 25}, {2017, 6, 26}, {2017, 8, 9}, {2017, 9, 1},
    {2017, 10, 18}, {2017, 12, 25},
    // 2018
    {2018, 1, 1}, {2018, 2, 16}, {2018, 2, 17}, {2018, 3, 30}, {2018, 5, 1}, {2018, 5, 29},
    {2018, 6, 15}, {2018, 8, 9}, {2018, 8, 22}, {2018, 11, 6}, {2018, 12, 25},
    // 2019 (checked)
    {2019, 1, 1}, {2019, 2, 5}, {2019, 2, 6}, {2019, 4, 19}, {2019, 5, 1}, {2019, 5, 19},
    {2019, 5, 20}, {2019, 6, 5}, {2019, 8, 9}, {2019, 8, 11}, {2019, 8, 12}, {2019, 10, 27},
    {2019, 10, 28}, {2019, 12, 25},
    // 2020: Polling Day 10 July
    {2020, 1, 1}, {2020, 1, 25}, {2020, 1, 26}, {2020, 1, 27}, {2020, 4, 10}, {2020, 5, 1},
    {2020, 5, 7}, {2020, 5, 24}, {2020, 5, 25}, {2020, 7, 10}, {2020, 7, 31}, {2020, 8, 9},
    {2020, 8, 10}, {2020, 11, 14}, {2020, 12, 25},
    // 2021 (checked)
    {2021, 1, 1}, {2021, 2, 12}, {2021, 2, 13}, {2021, 4, 2}, {2021, 5, 1}, {2021, 5, 13},
    {2021, 5, 26}, {2021, 7, 20}, {2021, 8, 9}, {2021, 11, 4}, {2021, 12, 25},
    // 2022: the Hari Raya moved to 3 May and 10 July in October 2021 (checked)
    {2022, 1, 1}, {2022, 2, 1}, {2022, 2, 2}, {2022, 4, 15}, {2022, 5, 1}, {2022, 5, 2},
    {2022, 5, 3}, {2022, 5, 15}, {2022, 5, 16}, {2022, 7, 10}, {2022, 7, 11}, {2022, 8, 9},
    {2022, 10, 24}, {2022, 12, 25}, {2022, 12, 26},
    // 2023: Vesak Day moved to 2 June; Polling Day 1 September (checked)
    {2023, 1, 1}, {2023, 1, 2}, {2023, 1, 22}, {2023, 1, 23}, {2023, 1, 24}, {2023, 4, 7},
    {2023, 4, 22}, {2023, 5, 1}, {2023, 6, 2}, {2023, 6, 29}, {2023, 8, 9}, {2023, 9, 1},
    {2023, 11, 12}, {2023, 11, 13}, {2023, 12, 25},
    // 2024 (checked)
    {2024, 1, 1}, {2024, 2, 10}, {2024, 2, 11}, {2024, 2, 12}, {2024, 3, 29}, {2024, 4, 10},
    {2024, 5, 1}, {2024, 5, 22}, {2024, 6, 17}, {2024, 8, 9}, {2024, 10, 31}, {2024, 12, 25},
    // 2025: Polling Day 3 May, a Saturday (checked)
    {2025, 1, 1}, {2025, 1, 29}, {2025, 1, 30}, {2025, 3, 31}, {2025, 4, 18}, {2025, 5, 1},
    {2025, 5, 3}, {2025, 5, 12}, {2025, 6, 7}, {2025, 8, 9}, {2025, 10, 20}, {2025, 12, 25},
    // 2026 (checked)
    {2026, 1, 1}, {2026, 2, 17}, {2026, 2, 18}, {2026, 3, 21}, {2026, 4, 3}, {2026, 5, 1},
    {2026, 5, 27}, {2026, 5, 31}, {2026, 6, 1}, {2026, 8, 9}, {2026, 8, 10}, {2026, 11, 8},
    {2026, 11, 9}, {2026, 12, 25},
});
// clang-format on
static_assert(kListed.front().year == kSingaporeFirstListedYear &&
              kListed.back().year == kSingaporeLastListedYear);

// The holidays of a fixed date, for the years not yet listed: New Year's Day, Labour Day,
// National Day and Christmas Day, each kept on the Monday when a Sunday. The lunar and
// religious days of those years are not known until listed.
void addFixedDays(std::int32_t year, Days& days) {
    for (const auto& [month, day] : {std::array{1, 1}, {5, 1}, {8, 9}, {12, 25}})
        days.push_back(observedDay(serialOf(year, month, day), MovedOff::Sunday));
}

}  // namespace

void addSingaporeDays(std::int32_t year, Days& days) {
    if (inForce(year, kSingaporeFirstListedYear, kSingaporeLastListedYear))
        addOneOffDays(kListed, year, days);
    else if (inForce(year, kSingaporeLastListedYear + 1, kStillInForce))
        addFixedDays(year, days);
}

}  // namespace kelvarn::centres
