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

// Holidays of one year of special laws, counted as national holidays: the funeral of Emperor
// Showa, the enthronement ceremonies of 1990 and 2019, the Crown Prince's wedding, and the
// enthronement day of 1 May 2019 (Act No. 99 of 2018).
constexpr std::array<Ymd, 5> kOneOff = {{
    {1989, 2, 24},
    {1990, 11, 12},
    {1993, 6, 9},
    {2019, 5, 1},
    {2019, 10, 22},
}};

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
    // Coming of Age Day: 15 January, the second Monday of January from 2000.
    h.add(year < 2000 ? serialOf(year, 1, 15) : nthWeekday(year, 1, Weekday::Monday, 2));
    h.add(2, 11);                      // National Foundation Day
    if (year >= 2020) h.add(2, 23);    // The Emperor's Birthday (Reiwa)
    h.add(3, vernalEquinoxDay(year));  // Vernal Equinox Day
    h.add(4, 29);                      // Emperor's Birthday, Greenery Day, Showa Day
    h.add(5, 3);                       // Constitution Memorial Day
    if (year >= 2007) h.add(5, 4);     // Greenery Day
    h.add(5, 5);                       // Children's Day
    // Marine Day: 20 July from 1996, the third Monday of July from 2003; moved for the Tokyo
    // Olympic Games to 23 July 2020 and 22 July 2021.
    if (year == 2020)
        h.add(7, 23);
    else if (year == 2021)
        h.add(7, 22);
    else if (inForce(year, 1996, 2002))
        h.add(7, 20);
    else if (year >= 2003)
        h.add(nthWeekday(year, 7, Weekday::Monday, 3));
    // Mountain Day: 11 August from 2016; 10 August 2020 and 8 August 2021 for the Games.
    if (year == 2020)
        h.add(8, 10);
    else if (year == 2021)
        h.add(8, 8);
    else if (year >= 2016)
        h.add(8, 11);
    // Respect for the Aged Day: 15 September, the third Monday of September from 2003.
    h.add(year < 2003 ? serialOf(year, 9, 15) : nthWeekday(year, 9, Weekday::Monday, 3));
    h.add(9, autumnalEquinoxDay(year));  // Autumnal Equinox Day
    // Health and Sports Day (Sports Day from 2020): 10 October, the second Monday of October
    // from 2000; 24 July 2020 and 23 July 2021 for the Games.
    if (year == 2020)
        h.add(7, 24);
    else if (year == 2021)
        h.add(7, 23);
    else
        h.add(year < 2000 ? serialOf(year, 10, 10) : nthWeekday(year, 10, Weekday::Monday, 2));
    h.add(11, 3);                                  // Culture Day
    h.add(11, 23);                                 // Labour Thanksgiving Day
    if (inForce(year, 1989, 2018)) h.add(12, 23);  // The Emperor's Birthday (Heisei)
    for (const Ymd& d : kOneOff)
        if (d.year == year) h.add(serialOf(d));
}

}  // namespace

void addTokyoDays(std::int32_t year, Days& days) {
    if (year < 1970) return;
    NationalHolidays national(year);
    addNationalHolidays(year, national);
    national.sort();
    const std::int32_t substitutesFrom = serialOf(1973, 4, 12);
    for (const std::int32_t day : national.sorted()) {
        days.push_back(day);
        // Substitute holiday, from 12 April 1973: a national holiday on a Sunday makes the
        // Monday a holiday; from 2007 the first day after it that is no national holiday.
        if (weekdayOf(day) == Weekday::Sunday && day >= substitutesFrom) {
            std::int32_t substitute = day + 1;
            if (year >= 2007)
                while (national.has(substitute)) ++substitute;
            days.push_back(substitute);
        }
        // Citizens' holiday, from the amendment of 27 December 1985: a day other than a Sunday
        // between two national holidays.
        const std::int32_t between = day + 1;
        if (year >= 1986 && !national.has(between) && national.has(between + 1) &&
            weekdayOf(between) != Weekday::Sunday)
            days.push_back(between);
    }
    // Bank holidays: the banks close from 31 December to 3 January.
    days.push_back(serialOf(year, 1, 2));
    days.push_back(serialOf(year, 1, 3));
    days.push_back(serialOf(year, 12, 31));
}

}  // namespace kelvarn::centres
