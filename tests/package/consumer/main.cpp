// Three months from Friday 30 June 2023 under Modified Following: Saturday 30 September rolls
// back to Friday 29 September, 91 days or 91/360 of a year under Actual/360. Then "3M" from
// Wednesday 8 February 2023 with London's holidays and one more day from a list: the coronation
// bank holiday, Monday 8 May, and the listed Tuesday 9 May push the end date to Wednesday 10 May.

#include <cstdio>

#include "kelvarn/import/holiday_file.h"
#include "kelvarn/kelvarn.h"

int main() {
    using namespace kelvarn;
    const KVDate start(30, 6, 2023);
    KVDate end = start;
    addTenor(end, ModFollowing(), Tenor::ThreeMonths, HolidayCalendar());
    const Actual360 basis;
    const double days = static_cast<double>(basis.days(start, end));
    const double years = static_cast<double>(basis.yearFraction(start, end));
    std::printf("%s: %02d.%02d.%d, %.0f days, %.6f years\n", tenorName(Tenor::ThreeMonths), end.day,
                end.month, end.year, days, years);
    const bool right = end.day == 29 && end.month == 9 && end.year == 2023 && days == 91.0 &&
                       years == 91.0 / 360.0;

    HolidayCalendar london = businessCentreCalendar("GBLO");
    addHolidaysFromText(london, "2023-05-09\n", "extra.txt");
    KVDate londonEnd(8, 2, 2023);
    addTenor(londonEnd, ModFollowing(), Tenor::ThreeMonths, london);
    std::printf("GBLO 3M: %02d.%02d.%d\n", londonEnd.day, londonEnd.month, londonEnd.year);
    const bool londonRight = londonEnd.day == 10 && londonEnd.month == 5 && londonEnd.year == 2023;
    return right && londonRight ? 0 : 1;
}
