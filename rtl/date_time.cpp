#include "rtl/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <ctime>

#include "rtl/exceptions.h"

namespace rtl {

namespace {

namespace chr = std::chrono;

std::optional<TDateTime> todayForTesting;

// Day 0 is Saturday 30 December 1899.
constexpr chr::sys_days kDayZero = chr::sys_days(chr::year(1899) / 12 / 30);

TDateTime valueOf(const chr::year_month_day& date) {
    return static_cast<TDateTime>((chr::sys_days(date) - kDayZero).count());
}

int dayOfWeek(TDateTime value) {  // 0 Sunday to 6 Saturday; day 0 is a Saturday
    const long long days = static_cast<long long>(std::trunc(value));
    return static_cast<int>(((days + 6) % 7 + 7) % 7);
}

std::string padded(int number, int width) {
    std::string text = std::to_string(number);
    if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), '0');
    return text;
}

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

TDateTime Date() {
    if (todayForTesting) return std::trunc(*todayForTesting);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

void SetTodayForTesting(std::optional<TDateTime> today) {
    todayForTesting = today;
}

TDateTime EncodeDate(int year, int month, int day) {
    // The ranges come first: the calendar types keep only the low bits of a larger number.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        throw EConvertError("Invalid argument to date encode");
    const chr::year_month_day date{chr::year(year), chr::month(static_cast<unsigned>(month)),
                                   chr::day(static_cast<unsigned>(day))};
    if (!date.ok()) throw EConvertError("Invalid argument to date encode");
    return valueOf(date);
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
    const double days = std::trunc(value);
    if (!(days >= EncodeDate(1, 1, 1) && days <= EncodeDate(9999, 12, 31)))
        throw EConvertError("Invalid argument to date decode");
    const chr::year_month_day date(kDayZero + chr::days(static_cast<long long>(days)));
    year = static_cast<int>(date.year());
    month = static_cast<int>(static_cast<unsigned>(date.month()));
    day = static_cast<int>(static_cast<unsigned>(date.day()));
}

std::string FormatDateTime(const std::string& picture, TDateTime value,
                           const TFormatSettings& settings) {
    int year = 0, month = 0, day = 0;
    DecodeDate(value, year, month, day);

    std::string text;
    std::size_t i = 0;
    while (i < picture.size()) {
        const char c = picture[i];
        if (c == '\'' || c == '"') {
            const std::size_t close = picture.find(c, i + 1);
            const std::size_t end = close == std::string::npos ? picture.size() : close;
            text.append(picture, i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        const char letter = asciiLower(c);
        if (letter != 'd' && letter != 'm' && letter != 'y') {
            text += c;
            ++i;
            continue;
        }
        std::size_t run = 1;
        while (i + run < picture.size() && asciiLower(picture[i + run]) == letter) ++run;
        if (letter == 'y') {
            text += run <= 2 ? padded(year % 100, 2) : padded(year, 4);
        } else {
            run = std::min<std::size_t>(run, 4);
            const int number = letter == 'd' ? day : month;
            switch (run) {
                case 1:
                    text += std::to_string(number);
                    break;
                case 2:
                    text += padded(number, 2);
                    break;
                case 3:
                    text += letter == 'd' ? settings.ShortDayNames[dayOfWeek(value)]
                                          : settings.ShortMonthNames[month - 1];
                    break;
                default:
                    text += letter == 'd' ? settings.LongDayNames[dayOfWeek(value)]
                                          : settings.LongMonthNames[month - 1];
            }
        }
        i += run;
    }
    return text;
}

}  // namespace rtl
