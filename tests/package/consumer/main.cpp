// Three months from Friday 30 June 2023 under Modified Following: Saturday 30 September rolls
// back to Friday 29 September, 91 days or 91/360 of a year under Actual/360.

#include <cstdio>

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
    return right ? 0 : 1;
}
