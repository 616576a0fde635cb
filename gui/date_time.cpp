#include "gui/date_time.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "gui/exceptions.h"

namespace gui {

namespace {

std::optional<TDateTime> todayForTesting;

constexpr qint64 kJulianDayOfDayZero = 2415019;  // 30 December 1899

TDateTime valueOf(const QDate& date) {
    return static_cast<TDateTime>(date.toJulianDay() - kJulianDayOfDayZero);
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
    return valueOf(QDate::currentDate());
}

void SetTodayForTesting(std::optional<TDateTime> today) {
    todayForTesting = today;
}

TDateTime EncodeDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day))
        throw EConvertError("Invalid argument to date encode");
    return valueOf(QDate(year, month, day));
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
    const double days = std::trunc(value);
    if (!(days >= EncodeDate(1, 1, 1) && days <= EncodeDate(9999, 12, 31)))
        throw EConvertError("Invalid argument to date decode");
    QDate::fromJulianDay(kJulianDayOfDayZero + static_cast<qint64>(days))
        .getDate(&year, &month, &day);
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

}  // namespace gui
