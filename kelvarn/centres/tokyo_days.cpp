// JPTO: the days Japanese banks are closed: the national holidays of the Act on National
// Holidays (Act No. 178 of 1948, as amended; Cabinet Office), with their substitute holidays
// and citizens' holidays, and the bank holidays of 31 December and 2 and 3 January (Banking Act
// Enforcement Order, Art. 5).

#include <algorithm>
#include <array>
#include <bitset>
#include <span>

#include "kelvarn/centres/centre_rules.h"
#include "kelvarn/centres/japan_equinoxes.h"
#include "kelvarn/civil_days.h"

namespace kelvarn::centres {

namespace {

// One-off holidays, each by a special law of its year and counted as a national holiday.
constexpr std::array<Ymd, 5> kOneOff = {{
    {1989, 2, 24},   // funeral of Emperor Showa
    {1990, 11, 12},  // enthronement ceremony of 1990
    {1993, 6, 9},    // wedding of the Crown Prince
    {2019, 5, 1},    // enthronement day (Act No. 99 of 2018)
    {2019, 10, 22},  // enthronement ceremony of 2019 (the same act)
}};

// Holidays moved for the Tokyo Olympic and Paralympic Games by the Act on Special Measures for
// the Games, as amended in 2018 for 2020 and in 2020 for their postponement to 2021: Marine Day
// and Sports Day to the eve and the day of the opening ceremony, Mountain Day to the day after
// the closing ceremony in 2020 and to its day in 2021.
constexpr std::array<MovedHoliday, 6> kMoved = {{
    {{2020, 7, 20}, {2020, 7, 23}},   // Marine Day
    {{2020, 8, 11}, {2020, 8, 10}},   // Mountain Day
    {{2020, 10, 12}, {2020, 7, 24}},  // Sports Day
    {{2021, 7, 19}, {2021, 7, 22}},   // Marine Day
    {{2021, 8, 11}, {2021, 8, 8}},    // Mountain Day
    {{2021, 10, 11}, {2021, 7, 23}},  // Sports Day
}};

// Substitute holidays began with the amendment that took effect on 12 April 1973.
constexpr std::int32_t kFirstSubstituteHoliday = serialOf(1973, 4, 12);

// The national holidays of one year: a list to walk in date order once sorted, and one bit
// for each day from 31 December of the year before to 1 January of the year after, to ask.
class NationalHolidays {
public:
    explicit NationalHolidays(std::int32_t year)
        : year(year), dayBeforeYear(serialOf(year, 1, 1) - 1) {}

    void add(std::int32_t serial) {
        days[count++] = serial;
        bits.set(static_cast<std::size_t>(serial - dayBeforeYear));
    }
    void add(std::int32_t month, std::int32_t day) { add(serialOf(year, month, day)); }
    void sort() { std::sort(days.begin(), days.begin() + count); }
    bool has(std::int32_t serial) const {
        const std::int32_t offset = serial - dayBeforeYear;
        return offset >= 0 && offset < kBits && bits.test(static_cast<std::size_t>(offset));
    }
    std::span<const std::int32_t> sorted() const { return {days.data(), count}; }

private:
    static constexpr std::int32_t kBits = 368;
    std::int32_t year;
    std::int32_t dayBeforeYear;
    std::array<std::int32_t, 24> days{};  // no year has more than 17
    std::size_t count = 0;
    std::bitset<kBits> bits;
};

void addNationalHolidays(std::int32_t year, NationalHolidays& h) {
    h.add(1, 1);  // New Year's Day
    // Coming of Age Day: 15 January, the second Monday of January from 2000 (1998 amendment).
    h.add(inForce(year, 2000, kStillInForce) ? nthWeekday(year, 1, Weekday::Monday, 2)
                                             : serialOf(year, 1, 15));
    h.add(2, 11);  // National Foundation Day
    // The Emperor's Birthday (Reiwa): from 2020, by the 2017 Special Measures Act on the
    // Emperor's abdication.
    if (inForce(year, 2020, kStillInForce)) h.add(2, 23);
    h.add(3, vernalEquinoxDay(year));  // Vernal Equinox Day
    h.add(4, 29);  // Emperor's Birthday, Greenery Day from 1989, Showa Day from 2007
    h.add(5, 3);   // Constitution Memorial Day
    // Greenery Day: 4 May from 2007, its name moved from 29 April (2005 amendment).
    if (inForce(year, 2007, kStillInForce)) h.add(5, 4);
    h.add(5, 5);  // Children's Day
    // Marine Day: 20 July from 1996 (1995 amendment), the third Monday of July from 2003 (2001
    // amendment).
    if (inForce(year, 1996, 2002)) h.add(7, 20);
    if (inForce(year, 2003, kStillInForce))
        h.add(keptDay(kMoved, year, nthWeekday(year, 7, Weekday::Monday, 3)));
    // Mountain Day: 11 August from 2016 (2014 amendment).
    if (inForce(year, 2016, kStillInForce)) h.add(keptDay(kMoved, year, serialOf(year, 8, 11)));
    // Respect for the Aged Day: 15 September, the third Monday of September from 2003 (2001
    // amendment).
    h.add(inForce(year, 2003, kStillInForce) ? nthWeekday(year, 9, Weekday::Monday, 3)
                                             : serialOf(year, 9, 15));
    h.add(9, autumnalEquinoxDay(year));  // Autumnal Equinox Day
    // Health and Sports Day (Sports Day from 2020): 10 October, the second Monday of October
    // from 2000 (1998 amendment).
    h.add(keptDay(kMoved, year,
                  inForce(year, 2000, kStillInForce) ? nthWeekday(year, 10, Weekday::Monday, 2)
                                                     : serialOf(year, 10, 10)));
    h.add(11, 3);   // Culture Day
    h.add(11, 23);  // Labour Thanksgiving Day
    // The Emperor's Birthday (Heisei), to the abdication of 30 April 2019.
    if (inForce(year, 1989, 2018)) h.add(12, 23);
    for (const Ymd& d : kOneOff)
        if (d.year == year) h.add(serialOf(d));
}

}  // namespace

void addTokyoDays(std::int32_t year, Days& days) {
    if (!inForce(year, kFirstCentreYear, kStillInForce)) return;
    NationalHolidays national(year);
    addNationalHolidays(year, national);
    national.sort();
    for (const std::int32_t day : national.sorted()) {
        days.push_back(day);
        // Substitute holiday (Art. 3(2)), from 12 April 1973: a national holiday on a Sunday
        // makes the Monday a holiday; from 2007 (2005 amendment) the first day after it that is
        // no national holiday.
        const std::int32_t monday = observedDay(day, MovedOff::Sunday);
        if (monday != day && day >= kFirstSubstituteHoliday) {
            std::int32_t substitute = monday;
            if (inForce(year, 2007, kStillInForce))
                while (national.has(substitute)) ++substitute;
            days.push_back(substitute);
        }
        // Citizens' holiday (Art. 3(3)), from the amendment of 27 December 1985: a day other
        // than a Sunday between two national holidays.
        const std::int32_t between = day + 1;
        if (inForce(year, 1986, kStillInForce) && !national.has(between) &&
            national.has(between + 1) && weekdayOf(between) != Weekday::Sunday)
            days.push_back(between);
    }
    // Bank holidays: the banks close from 31 December to 3 January.
    days.push_back(serialOf(year, 1, 2));
    days.push_back(serialOf(year, 1, 3));
    days.push_back(serialOf(year, 12, 31));
}

}  // namespace kelvarn::centres
