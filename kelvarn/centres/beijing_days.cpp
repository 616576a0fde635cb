// CNBE: the days the China interbank market is closed. The holidays are those of the
// Measures on National Festivals and Memorial Days (1949, as amended by the State Council in
// 1999, 2007, 2013 and 2024), and the State Council's General Office publishes every year, in
// its notice on the arrangement of some holidays ("国务院办公厅关于××年部分节假日安排的通知"),
// the closed period each of them gives, joined to weekends by moving rest days. The interbank
// lending, bond and foreign exchange markets (CFETS, with settlement at CCDC and SHCH) keep
// these closed periods as published.
//
// Adjusted working days: to join a holiday to a weekend the notices make some Saturdays and
// Sundays working days ("上班"). The library's calendars hold every Saturday and Sunday as a
// non-business day and cannot open one, so those days stay closed here: a date on an adjusted
// working day is moved by its convention to a Monday to Friday.
//
// Only the days fixed by the Measures come from a rule: 1 January, 1 May (with 2 May from
// 2025, by the amendment of State Council Decree No. 795 of 12 November 2024) and 1 to 3
// October. The lunar holidays (Spring Festival, Dragon Boat, Mid-Autumn), Qingming and the
// length of every closed period are known only from the notices, so they come from the table
// below, from 2006 (the first year whose notice could be read whole) to 2027 (the last one
// published, kBeijingHorizon); after it only the fixed days are holidays, and before 2006 the
// centre has none.

#include <array>

#include "kelvarn/centres/centre_rules.h"
#include "kelvarn/civil_days.h"

namespace kelvarn::centres {

namespace {

constexpr std::int32_t kFirstNoticeYear = 2006;

// The first and last day of a closed period as a notice gives it ("2月15日至23日").
struct ClosedPeriod {
    Ymd first;
    Ymd last;
};

// The closed periods of the State Council's notices, year by year: read from the notices' text
// as reprinted (2006, 2007, 2011, 2013, 2014, 2015's anniversary, 2017, 2026) and otherwise from
// the NateScarlet/holiday-cn transcription of the notices published on gov.cn (addresses as it
// records them). A period that begins in December belongs to the next year's notice; "放假，与
// 周末连休" (a holiday joined to the weekend) is written with the weekend days.
// clang-format off
constexpr std::array<ClosedPeriod, 143> kClosedPeriods = {{
    // 2006: 国办发明电〔2005〕35号, 16 December 2005.
    {{2006, 1, 1}, {2006, 1, 3}},     // New Year
    {{2006, 1, 29}, {2006, 2, 4}},    // Spring Festival
    {{2006, 5, 1}, {2006, 5, 7}},     // Labour Day
    {{2006, 10, 1}, {2006, 10, 7}},   // National Day
    // 2007: 国办发明电〔2006〕49号, 14 December 2006.
    {{2007, 1, 1}, {2007, 1, 3}},
    {{2007, 2, 18}, {2007, 2, 24}},
    {{2007, 5, 1}, {2007, 5, 7}},
    {{2007, 10, 1}, {2007, 10, 7}},
    // 2008: gov.cn/zhengce/content/2008-03/28/content_1645.htm, the first under the 2007
    // amendment (Qingming, Dragon Boat and Mid-Autumn added, the May holiday cut to a day).
    {{2007, 12, 30}, {2008, 1, 1}},
    {{2008, 2, 6}, {2008, 2, 12}},
    {{2008, 4, 4}, {2008, 4, 6}},     // Qingming
    {{2008, 5, 1}, {2008, 5, 3}},
    {{2008, 6, 7}, {2008, 6, 9}},     // Dragon Boat
    {{2008, 9, 13}, {2008, 9, 15}},   // Mid-Autumn
    {{2008, 9, 29}, {2008, 10, 5}},
    // 2009: gov.cn/zhengce/content/2008-12/10/content_1572.htm.
    {{2009, 1, 1}, {2009, 1, 3}},
    {{2009, 1, 25}, {2009, 1, 31}},
    {{2009, 4, 4}, {2009, 4, 6}},
    {{2009, 5, 1}, {2009, 5, 3}},
    {{2009, 5, 28}, {2009, 5, 30}},
    {{2009, 10, 1}, {2009, 10, 8}},   // National Day and Mid-Autumn
    // 2010: gov.cn/zhengce/content/2009-12/08/content_1476.htm.
    {{2010, 1, 1}, {2010, 1, 3}},
    {{2010, 2, 13}, {2010, 2, 19}},
    {{2010, 4, 3}, {2010, 4, 5}},
    {{2010, 5, 1}, {2010, 5, 3}},
    {{2010, 6, 14}, {2010, 6, 16}},
    {{2010, 9, 22}, {2010, 9, 24}},
    {{2010, 10, 1}, {2010, 10, 7}},
    // 2011: gov.cn/zhengce/content/2010-12/10/content_1423.htm.
    {{2011, 1, 1}, {2011, 1, 3}},
    {{2011, 2, 2}, {2011, 2, 8}},
    {{2011, 4, 3}, {2011, 4, 5}},
    {{2011, 4, 30}, {2011, 5, 2}},
    {{2011, 6, 4}, {2011, 6, 6}},
    {{2011, 9, 10}, {2011, 9, 12}},
    {{2011, 10, 1}, {2011, 10, 7}},
    // 2012: gov.cn/zhengce/content/2011-12/06/content_1411.htm.
    {{2012, 1, 1}, {2012, 1, 3}},
    {{2012, 1, 22}, {2012, 1, 28}},
    {{2012, 4, 2}, {2012, 4, 4}},
    {{2012, 4, 29}, {2012, 5, 1}},
    {{2012, 6, 22}, {2012, 6, 24}},
    {{2012, 9, 30}, {2012, 10, 7}},   // Mid-Autumn and National Day
    // 2013: gov.cn/zhengce/content/2012-12/10/content_1353.htm.
    {{2013, 1, 1}, {2013, 1, 3}},
    {{2013, 2, 9}, {2013, 2, 15}},
    {{2013, 4, 4}, {2013, 4, 6}},
    {{2013, 4, 29}, {2013, 5, 1}},
    {{2013, 6, 10}, {2013, 6, 12}},
    {{2013, 9, 19}, {2013, 9, 21}},
    {{2013, 10, 1}, {2013, 10, 7}},
    // 2014: gov.cn/zhengce/content/2014-01/02/content_1194.htm, the first under the 2013
    // amendment (Spring Festival from its first day, no longer from its eve).
    {{2014, 1, 1}, {2014, 1, 1}},
    {{2014, 1, 31}, {2014, 2, 6}},
    {{2014, 4, 5}, {2014, 4, 7}},
    {{2014, 5, 1}, {2014, 5, 3}},
    {{2014, 5, 31}, {2014, 6, 2}},
    {{2014, 9, 6}, {2014, 9, 8}},
    {{2014, 10, 1}, {2014, 10, 7}},
    // 2015: gov.cn/zhengce/content/2014-12/16/content_9302.htm.
    {{2015, 1, 1}, {2015, 1, 3}},
    {{2015, 2, 18}, {2015, 2, 24}},
    {{2015, 4, 5}, {2015, 4, 6}},
    {{2015, 5, 1}, {2015, 5, 3}},
    {{2015, 6, 20}, {2015, 6, 22}},
    // The 70th anniversary of the victory in the War of Resistance: 国发明电〔2015〕1号,
    // 13 May 2015.
    {{2015, 9, 3}, {2015, 9, 5}},
    {{2015, 9, 27}, {2015, 9, 27}},
    {{2015, 10, 1}, {2015, 10, 7}},
    // 2016: gov.cn/zhengce/content/2015-12/10/content_10394.htm.
    {{2016, 1, 1}, {2016, 1, 3}},
    {{2016, 2, 7}, {2016, 2, 13}},
    {{2016, 4, 2}, {2016, 4, 4}},
    {{2016, 4, 30}, {2016, 5, 2}},
    {{2016, 6, 9}, {2016, 6, 11}},
    {{2016, 9, 15}, {2016, 9, 17}},
    {{2016, 10, 1}, {2016, 10, 7}},
    // 2017: gov.cn/zhengce/content/2016-12/01/content_5141603.htm.
    {{2017, 1, 1}, {2017, 1, 2}},
    {{2017, 1, 27}, {2017, 2, 2}},
    {{2017, 4, 2}, {2017, 4, 4}},
    {{2017, 4, 29}, {2017, 5, 1}},
    {{2017, 5, 28}, {2017, 5, 30}},
    {{2017, 10, 1}, {2017, 10, 8}},   // National Day and Mid-Autumn
    // 2018: gov.cn/zhengce/content/2017-11/30/content_5243579.htm.
    {{2017, 12, 30}, {2018, 1, 1}},
    {{2018, 2, 15}, {2018, 2, 21}},
    {{2018, 4, 5}, {2018, 4, 7}},
    {{2018, 4, 29}, {2018, 5, 1}},
    {{2018, 6, 16}, {2018, 6, 18}},
    {{2018, 9, 22}, {2018, 9, 24}},
    {{2018, 10, 1}, {2018, 10, 7}},
    // 2019: gov.cn/zhengce/content/2018-12/06/content_5346276.htm, with the Labour Day
    // holiday lengthened by gov.cn/zhengce/content/2019-03/22/content_5375877.htm.
    {{2018, 12, 30}, {2019, 1, 1}},
    {{2019, 2, 4}, {2019, 2, 10}},
    {{2019, 4, 5}, {2019, 4, 7}},
    {{2019, 5, 1}, {2019, 5, 4}},
    {{2019, 6, 7}, {2019, 6, 9}},
    {{2019, 9, 13}, {2019, 9, 15}},
    {{2019, 10, 1}, {2019, 10, 7}},
    // 2020: the notice of November 2019, with the Spring Festival lengthened to 2 February by
    // the General Office's notice of 26 January 2020 on the epidemic; the People's Bank and
    // SAFE reopened the interbank markets on 3 February (notice of 28 January 2020).
    {{2020, 1, 1}, {2020, 1, 1}},
    {{2020, 1, 24}, {2020, 2, 2}},
    {{2020, 4, 4}, {2020, 4, 6}},
    {{2020, 5, 1}, {2020, 5, 5}},
    {{2020, 6, 25}, {2020, 6, 27}},
    {{2020, 10, 1}, {2020, 10, 8}},   // National Day and Mid-Autumn
    // 2021: the notice of November 2020.
    {{2021, 1, 1}, {2021, 1, 3}},
    {{2021, 2, 11}, {2021, 2, 17}},
    {{2021, 4, 3}, {2021, 4, 5}},
    {{2021, 5, 1}, {2021, 5, 5}},
    {{2021, 6, 12}, {2021, 6, 14}},
    {{2021, 9, 19}, {2021, 9, 21}},
    {{2021, 10, 1}, {2021, 10, 7}},
    // 2022: the notice of October 2021.
    {{2022, 1, 1}, {2022, 1, 3}},
    {{2022, 1, 31}, {2022, 2, 6}},
    {{2022, 4, 3}, {2022, 4, 5}},
    {{2022, 4, 30}, {2022, 5, 4}},
    {{2022, 6, 3}, {2022, 6, 5}},
    {{2022, 9, 10}, {2022, 9, 12}},
    {{2022, 10, 1}, {2022, 10, 7}},
    // 2023: the notice of December 2022.
    {{2022, 12, 31}, {2023, 1, 2}},
    {{2023, 1, 21}, {2023, 1, 27}},
    {{2023, 4, 5}, {2023, 4, 5}},
    {{2023, 4, 29}, {2023, 5, 3}},
    {{2023, 6, 22}, {2023, 6, 24}},
    {{2023, 9, 29}, {2023, 10, 6}},   // Mid-Autumn and National Day
    // 2024: the notice of October 2023.
    {{2023, 12, 30}, {2024, 1, 1}},
    {{2024, 2, 10}, {2024, 2, 17}},
    {{2024, 4, 4}, {2024, 4, 6}},
    {{2024, 5, 1}, {2024, 5, 5}},
    {{2024, 6, 8}, {2024, 6, 10}},
    {{2024, 9, 15}, {2024, 9, 17}},
    {{2024, 10, 1}, {2024, 10, 7}},
    // 2025: the notice of November 2024, the first under the 2024 amendment (Spring
    // Festival's eve and 2 May added).
    {{2025, 1, 1}, {2025, 1, 1}},
    {{2025, 1, 28}, {2025, 2, 4}},
    {{2025, 4, 4}, {2025, 4, 6}},
    {{2025, 5, 1}, {2025, 5, 5}},
    {{2025, 5, 31}, {2025, 6, 2}},
    {{2025, 10, 1}, {2025, 10, 8}},   // National Day and Mid-Autumn
    // 2026: the notice of 4 November 2025 (Xinhua).
    {{2026, 1, 1}, {2026, 1, 3}},
    {{2026, 2, 15}, {2026, 2, 23}},
    {{2026, 4, 4}, {2026, 4, 6}},
    {{2026, 5, 1}, {2026, 5, 5}},
    {{2026, 6, 19}, {2026, 6, 21}},
    {{2026, 9, 25}, {2026, 9, 27}},
    {{2026, 10, 1}, {2026, 10, 7}},
    // 2027: gov.cn/zhengce/zhengceku/202611/content_7085102.htm.
    {{2027, 1, 1}, {2027, 1, 3}},
    {{2027, 2, 5}, {2027, 2, 13}},
    {{2027, 4, 3}, {2027, 4, 5}},
    {{2027, 5, 1}, {2027, 5, 5}},
    {{2027, 6, 9}, {2027, 6, 9}},
    {{2027, 9, 15}, {2027, 9, 15}},
    {{2027, 10, 1}, {2027, 10, 7}},
}};
// clang-format on

static_assert(kClosedPeriods.front().first.year == kFirstNoticeYear);
static_assert(kClosedPeriods.back().last.year == kBeijingHorizon);

// Appends the days of the closed periods that fall in the year.
void addClosedPeriods(std::int32_t year, Days& days) {
    const std::int32_t first = serialOf(year, 1, 1);
    const std::int32_t last = serialOf(year, 12, 31);
    for (const ClosedPeriod& p : kClosedPeriods)
        for (std::int32_t day = serialOf(p.first); day <= serialOf(p.last); ++day)
            if (day >= first && day <= last) days.push_back(day);
}

}  // namespace

void addBeijingDays(std::int32_t year, Days& days) {
    if (!inForce(year, kFirstNoticeYear, kStillInForce)) return;
    days.push_back(serialOf(year, 1, 1));  // New Year's Day
    days.push_back(serialOf(year, 5, 1));  // Labour Day
    if (inForce(year, 2025, kStillInForce)) days.push_back(serialOf(year, 5, 2));
    for (const std::int32_t day : {1, 2, 3})
        days.push_back(serialOf(year, 10, day));  // National Day
    if (year <= kBeijingHorizon) addClosedPeriods(year, days);
}

}  // namespace kelvarn::centres
