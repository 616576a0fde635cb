// HKHK: the days Hong Kong's banks are closed, the general holidays of the General Holidays
// Ordinance (Cap. 149): every Sunday and the days of its Schedule, which the Government lists
// for each year in the Gazette (gov.hk, "General holidays for <year>"). The lunar days
// (Lunar New Year, the Buddha's Birthday, Tuen Ng, Mid-Autumn, Chung Yeung) and Ching Ming
// follow the Hong Kong Observatory's calendar, so the years listed come from the lists, not
// from a rule. The Employment (Amendment) Ordinance 2021 brings the statutory holidays of
// employees up to the general holidays from 2022 to 2030; the general holidays, and so the
// banks' days, are not changed by it.

#include <array>

#include "kelvarn/centres/centre_rules.h"
#include "kelvarn/civil_days.h"

namespace kelvarn::centres {

namespace {

// The general holidays of each year as gazetted, Sundays left out; "checked" marks the years
// compared day by day with a published copy of the notice. A holiday on a Sunday is kept on
// the next day that is no general holiday (the Schedule). Up to 2011 the Schedule kept
// the days of Lunar New Year, when one fell on a Sunday, on the eve of Lunar New Year's Day
// instead, and the day after the Mid-Autumn Festival, when a Sunday, on the Festival itself;
// the General Holidays and Employment Legislation (Substitution of Holidays) (Amendment)
// Ordinance 2011 moved both to the day after: the fourth day of Lunar New Year and the Monday.
// Christmas on a Sunday gives the first and the second weekday after it (a Saturday is a
// weekday in the Ordinance).
// clang-format off
constexpr std::array kGazetted = std::to_array<Ymd>({
    // 2000: the second day of Lunar New Year a Sunday: its eve, 4 February, instead
    {2000, 1, 1}, {2000, 2, 4}, {2000, 2, 5}, {2000, 2, 7}, {2000, 4, 4}, {2000, 4, 21},
    {2000, 4, 22}, {2000, 4, 24}, {2000, 5, 1}, {2000, 5, 11}, {2000, 6, 6}, {2000, 7, 1},
    {2000, 9, 13}, {2000, 10, 2}, {2000, 10, 6}, {2000, 12, 25}, {2000, 12, 26},
    // 2001
    {2001, 1, 1}, {2001, 1, 24}, {2001, 1, 25}, {2001, 1, 26}, {2001, 4, 5}, {2001, 4, 13},
    {2001, 4, 14}, {2001, 4, 16}, {2001, 4, 30}, {2001, 5, 1}, {2001, 6, 25}, {2001, 7, 2},
    {2001, 10, 1}, {2001, 10, 2}, {2001, 10, 25}, {2001, 12, 25}, {2001, 12, 26},
    // 2002
    {2002, 1, 1}, {2002, 2, 12}, {2002, 2, 13}, {2002, 2, 14}, {2002, 3, 29}, {2002, 3, 30},
    {2002, 4, 1}, {2002, 4, 5}, {2002, 5, 1}, {2002, 5, 20}, {2002, 6, 15}, {2002, 7, 1},
    {2002, 9, 21}, {2002, 10, 1}, {2002, 10, 14}, {2002, 12, 25}, {2002, 12, 26},
    // 2003: the second day of Lunar New Year a Sunday: its eve, 31 January, instead
    {2003, 1, 1}, {2003, 1, 31}, {2003, 2, 1}, {2003, 2, 3}, {2003, 4, 5}, {2003, 4, 18},
    {2003, 4, 19}, {2003, 4, 21}, {2003, 5, 1}, {2003, 5, 8}, {2003, 6, 4}, {2003, 7, 1},
    {2003, 9, 12}, {2003, 10, 1}, {2003, 10, 4}, {2003, 12, 25}, {2003, 12, 26},
    // 2004: Ching Ming on a Sunday
    {2004, 1, 1}, {2004, 1, 22}, {2004, 1, 23}, {2004, 1, 24}, {2004, 4, 5}, {2004, 4, 9},
    {2004, 4, 10}, {2004, 4, 12}, {2004, 5, 1}, {2004, 5, 26}, {2004, 6, 22}, {2004, 7, 1},
    {2004, 9, 29}, {2004, 10, 1}, {2004, 10, 22}, {2004, 12, 25}, {2004, 12, 27},
    // 2005: Christmas on a Sunday: the first and second weekdays after it
    {2005, 1, 1}, {2005, 2, 9}, {2005, 2, 10}, {2005, 2, 11}, {2005, 3, 25}, {2005, 3, 26},
    {2005, 3, 28}, {2005, 4, 5}, {2005, 5, 2}, {2005, 5, 16}, {2005, 6, 11}, {2005, 7, 1},
    {2005, 9, 19}, {2005, 10, 1}, {2005, 10, 11}, {2005, 12, 25}, {2005, 12, 26}, {2005, 12, 27},
    // 2006: 1 January and Lunar New Year's Day on Sundays
    {2006, 1, 2}, {2006, 1, 28}, {2006, 1, 30}, {2006, 1, 31}, {2006, 4, 5}, {2006, 4, 14},
    {2006, 4, 15}, {2006, 4, 17}, {2006, 5, 1}, {2006, 5, 5}, {2006, 5, 31}, {2006, 7, 1},
    {2006, 10, 2}, {2006, 10, 7}, {2006, 10, 30}, {2006, 12, 25}, {2006, 12, 26},
    // 2007: Lunar New Year's Day on a Sunday: its eve, a Saturday
    {2007, 1, 1}, {2007, 2, 17}, {2007, 2, 19}, {2007, 2, 20}, {2007, 4, 5}, {2007, 4, 6},
    {2007, 4, 7}, {2007, 4, 9}, {2007, 5, 1}, {2007, 5, 24}, {2007, 6, 19}, {2007, 7, 2},
    {2007, 9, 26}, {2007, 10, 1}, {2007, 10, 19}, {2007, 12, 25}, {2007, 12, 26},
    // 2008
    {2008, 1, 1}, {2008, 2, 7}, {2008, 2, 8}, {2008, 2, 9}, {2008, 3, 21}, {2008, 3, 22},
    {2008, 3, 24}, {2008, 4, 4}, {2008, 5, 1}, {2008, 5, 12}, {2008, 6, 9}, {2008, 7, 1},
    {2008, 9, 15}, {2008, 10, 1}, {2008, 10, 7}, {2008, 12, 25}, {2008, 12, 26},
    // 2009: the day after the Mid-Autumn Festival a Sunday: the Festival, a Saturday
    {2009, 1, 1}, {2009, 1, 26}, {2009, 1, 27}, {2009, 1, 28}, {2009, 4, 4}, {2009, 4, 10},
    {2009, 4, 11}, {2009, 4, 13}, {2009, 5, 1}, {2009, 5, 2}, {2009, 5, 28}, {2009, 7, 1},
    {2009, 10, 1}, {2009, 10, 3}, {2009, 10, 26}, {2009, 12, 25}, {2009, 12, 26},
    // 2010: Ching Ming on Easter Monday (checked against the notice as reprinted)
    {2010, 1, 1}, {2010, 2, 13}, {2010, 2, 15}, {2010, 2, 16}, {2010, 4, 2}, {2010, 4, 3},
    {2010, 4, 5}, {2010, 4, 6}, {2010, 5, 1}, {2010, 5, 21}, {2010, 6, 16}, {2010, 7, 1},
    {2010, 9, 23}, {2010, 10, 1}, {2010, 10, 16}, {2010, 12, 25}, {2010, 12, 27},
    // 2011
    {2011, 1, 1}, {2011, 2, 3}, {2011, 2, 4}, {2011, 2, 5}, {2011, 4, 5}, {2011, 4, 22},
    {2011, 4, 23}, {2011, 4, 25}, {2011, 5, 2}, {2011, 5, 10}, {2011, 6, 6}, {2011, 7, 1},
    {2011, 9, 13}, {2011, 10, 1}, {2011, 10, 5}, {2011, 12, 25}, {2011, 12, 26}, {2011, 12, 27},
    // 2012: the day after the Mid-Autumn Festival on National Day: 2 October too
    {2012, 1, 2}, {2012, 1, 23}, {2012, 1, 24}, {2012, 1, 25}, {2012, 4, 4}, {2012, 4, 6},
    {2012, 4, 7}, {2012, 4, 9}, {2012, 4, 28}, {2012, 5, 1}, {2012, 6, 23}, {2012, 7, 2},
    {2012, 10, 1}, {2012, 10, 2}, {2012, 10, 23}, {2012, 12, 25}, {2012, 12, 26},
    // 2013: the first fourth day of Lunar New Year (checked against a bank's copy)
    {2013, 1, 1}, {2013, 2, 11}, {2013, 2, 12}, {2013, 2, 13}, {2013, 3, 29}, {2013, 3, 30},
    {2013, 4, 1}, {2013, 4, 4}, {2013, 5, 1}, {2013, 5, 17}, {2013, 6, 12}, {2013, 7, 1},
    {2013, 9, 20}, {2013, 10, 1}, {2013, 10, 14}, {2013, 12, 25}, {2013, 12, 26},
    // 2014: checked against the notice as reprinted
    {2014, 1, 1}, {2014, 1, 31}, {2014, 2, 1}, {2014, 2, 3}, {2014, 4, 5}, {2014, 4, 18},
    {2014, 4, 19}, {2014, 4, 21}, {2014, 5, 1}, {2014, 5, 6}, {2014, 6, 2}, {2014, 7, 1},
    {2014, 9, 9}, {2014, 10, 1}, {2014, 10, 2}, {2014, 12, 25}, {2014, 12, 26},
    // 2015: Ching Ming on Easter Sunday: the day after Easter Monday
    {2015, 1, 1}, {2015, 2, 19}, {2015, 2, 20}, {2015, 2, 21}, {2015, 4, 3}, {2015, 4, 4},
    {2015, 4, 6}, {2015, 4, 7}, {2015, 5, 1}, {2015, 5, 25}, {2015, 6, 20}, {2015, 7, 1},
    {2015, 9, 28}, {2015, 10, 1}, {2015, 10, 21}, {2015, 12, 25}, {2015, 12, 26},
    // 2016
    {2016, 1, 1}, {2016, 2, 8}, {2016, 2, 9}, {2016, 2, 10}, {2016, 3, 25}, {2016, 3, 26},
    {2016, 3, 28}, {2016, 4, 4}, {2016, 5, 2}, {2016, 5, 14}, {2016, 6, 9}, {2016, 7, 1},
    {2016, 9, 16}, {2016, 10, 1}, {2016, 10, 10}, {2016, 12, 25}, {2016, 12, 26}, {2016, 12, 27},
    // 2017
    {2017, 1, 2}, {2017, 1, 28}, {2017, 1, 30}, {2017, 1, 31}, {2017, 4, 4}, {2017, 4, 14},
    {2017, 4, 15}, {2017, 4, 17}, {2017, 5, 1}, {2017, 5, 3}, {2017, 5, 30}, {2017, 7, 1},
    {2017, 10, 2}, {2017, 10, 5}, {2017, 10, 28}, {2017, 12, 25}, {2017, 12, 26},
    // 2018
    {2018, 1, 1}, {2018, 2, 16}, {2018, 2, 17}, {2018, 2, 19}, {2018, 3, 30}, {2018, 3, 31},
    {2018, 4, 2}, {2018, 4, 5}, {2018, 5, 1}, {2018, 5, 22}, {2018, 6, 18}, {2018, 7, 2},
    {2018, 9, 25}, {2018, 10, 1}, {2018, 10, 17}, {2018, 12, 25}, {2018, 12, 26},
    // 2019
    {2019, 1, 1}, {2019, 2, 5}, {2019, 2, 6}, {2019, 2, 7}, {2019, 4, 5}, {2019, 4, 19},
    {2019, 4, 20}, {2019, 4, 22}, {2019, 5, 1}, {2019, 5, 13}, {2019, 6, 7}, {2019, 7, 1},
    {2019, 9, 14}, {2019, 10, 1}, {2019, 10, 7}, {2019, 12, 25}, {2019, 12, 26},
    // 2020
    {2020, 1, 1}, {2020, 1, 25}, {2020, 1, 27}, {2020, 1, 28}, {2020, 4, 4}, {2020, 4, 10},
    {2020, 4, 11}, {2020, 4, 13}, {2020, 4, 30}, {2020, 5, 1}, {2020, 6, 25}, {2020, 7, 1},
    {2020, 10, 1}, {2020, 10, 2}, {2020, 10, 26}, {2020, 12, 25}, {2020, 12, 26},
    // 2021: Ching Ming on Easter Sunday
    {2021, 1, 1}, {2021, 2, 12}, {2021, 2, 13}, {2021, 2, 15}, {2021, 4, 2}, {2021, 4, 3},
    {2021, 4, 5}, {2021, 4, 6}, {2021, 5, 1}, {2021, 5, 19}, {2021, 6, 14}, {2021, 7, 1},
    {2021, 9, 22}, {2021, 10, 1}, {2021, 10, 14}, {2021, 12, 25}, {2021, 12, 27},
    // 2022: the day after the Mid-Autumn Festival a Sunday: the Monday
    {2022, 1, 1}, {2022, 2, 1}, {2022, 2, 2}, {2022, 2, 3}, {2022, 4, 5}, {2022, 4, 15},
    {2022, 4, 16}, {2022, 4, 18}, {2022, 5, 2}, {2022, 5, 9}, {2022, 6, 3}, {2022, 7, 1},
    {2022, 9, 12}, {2022, 10, 1}, {2022, 10, 4}, {2022, 12, 25}, {2022, 12, 26}, {2022, 12, 27},
    // 2023
    {2023, 1, 2}, {2023, 1, 23}, {2023, 1, 24}, {2023, 1, 25}, {2023, 4, 5}, {2023, 4, 7},
    {2023, 4, 8}, {2023, 4, 10}, {2023, 5, 1}, {2023, 5, 26}, {2023, 6, 22}, {2023, 7, 1},
    {2023, 9, 30}, {2023, 10, 2}, {2023, 10, 23}, {2023, 12, 25}, {2023, 12, 26},
    // 2024: checked against a published copy
    {2024, 1, 1}, {2024, 2, 10}, {2024, 2, 12}, {2024, 2, 13}, {2024, 3, 29}, {2024, 3, 30},
    {2024, 4, 1}, {2024, 4, 4}, {2024, 5, 1}, {2024, 5, 15}, {2024, 6, 10}, {2024, 7, 1},
    {2024, 9, 18}, {2024, 10, 1}, {2024, 10, 11}, {2024, 12, 25}, {2024, 12, 26},
    // 2025
    {2025, 1, 1}, {2025, 1, 29}, {2025, 1, 30}, {2025, 1, 31}, {2025, 4, 4}, {2025, 4, 18},
    {2025, 4, 19}, {2025, 4, 21}, {2025, 5, 1}, {2025, 5, 5}, {2025, 5, 31}, {2025, 7, 1},
    {2025, 10, 1}, {2025, 10, 7}, {2025, 10, 29}, {2025, 12, 25}, {2025, 12, 26},
    // 2026: Ching Ming on Easter Sunday
    {2026, 1, 1}, {2026, 2, 17}, {2026, 2, 18}, {2026, 2, 19}, {2026, 4, 3}, {2026, 4, 4},
    {2026, 4, 6}, {2026, 4, 7}, {2026, 5, 1}, {2026, 5, 25}, {2026, 6, 19}, {2026, 7, 1},
    {2026, 9, 26}, {2026, 10, 1}, {2026, 10, 19}, {2026, 12, 25}, {2026, 12, 26},
    // 2027: gazetted in 2026
    {2027, 1, 1}, {2027, 2, 6}, {2027, 2, 8}, {2027, 2, 9}, {2027, 3, 26}, {2027, 3, 27},
    {2027, 3, 29}, {2027, 4, 5}, {2027, 5, 1}, {2027, 5, 13}, {2027, 6, 9}, {2027, 7, 1},
    {2027, 9, 16}, {2027, 10, 1}, {2027, 10, 8}, {2027, 12, 25}, {2027, 12, 27},
});
// clang-format on
static_assert(kGazetted.front().year == kHongKongFirstListedYear &&
              kGazetted.back().year == kHongKongLastListedYear);

// The days the Schedule fixes by date, for the years not yet gazetted: 1 January, Labour Day,
// Establishment Day and National Day, each kept on the Monday when a Sunday, and Christmas
// with the first weekday after it (and the second when Christmas is a Sunday). The lunar and
// religious days of those years are not known until gazetted.
void addFixedDays(std::int32_t year, Days& days) {
    for (const std::int32_t month : {1, 5, 7, 10})
        days.push_back(observedDay(serialOf(year, month, 1), MovedOff::Sunday));
    const std::int32_t christmas = serialOf(year, 12, 25);
    days.push_back(christmas);
    days.push_back(observedDay(christmas + 1, MovedOff::Sunday));
    if (weekdayOf(christmas) == Weekday::Sunday) days.push_back(christmas + 2);
}

}  // namespace

void addHongKongDays(std::int32_t year, Days& days) {
    if (inForce(year, kHongKongFirstListedYear, kHongKongLastListedYear))
        addOneOffDays(kGazetted, year, days);
    else if (inForce(year, kHongKongLastListedYear + 1, kStillInForce))
        addFixedDays(year, days);
}

}  // namespace kelvarn::centres
