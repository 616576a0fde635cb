#include "gui/locale_settings.h"

#include <QLocale>
#include <QString>

#include <cstdlib>
#include <initializer_list>

namespace gui {

namespace {

// The locale a category follows. QLocale::system() applies the same rules but reads the
// environment only once per process.
QLocale localeOf(const char* category) {
    for (const char* variable : {"LC_ALL", category, "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return QLocale(QString::fromLocal8Bit(value));
    }
    return QLocale::c();
}

// Month names in the form they take inside a date ("października", not "październik").
rtl::TFormatSettings settingsFrom(const QLocale& time, const QLocale& numeric) {
    rtl::TFormatSettings settings;
    for (int month = 1; month <= 12; ++month) {
        settings.ShortMonthNames[month - 1] =
            time.monthName(month, QLocale::ShortFormat).toStdString();
        settings.LongMonthNames[month - 1] =
            time.monthName(month, QLocale::LongFormat).toStdString();
    }
    for (int day = 0; day < 7; ++day) {
        const int qtDay = day == 0 ? 7 : day;  // Qt counts Monday 1 to Sunday 7
        settings.ShortDayNames[day] = time.dayName(qtDay, QLocale::ShortFormat).toStdString();
        settings.LongDayNames[day] = time.dayName(qtDay, QLocale::LongFormat).toStdString();
    }
    settings.DecimalSeparator = numeric.decimalPoint().toStdString();
    settings.ThousandSeparator = numeric.groupSeparator().toStdString();
    return settings;
}

}  // namespace

rtl::TFormatSettings FormatSettingsFor(const std::string& localeName) {
    const QLocale locale(QString::fromStdString(localeName));
    return settingsFrom(locale, locale);
}

rtl::TFormatSettings FormatSettingsFromEnvironment() {
    return settingsFrom(localeOf("LC_TIME"), localeOf("LC_NUMERIC"));
}

void RefreshFormatSettings() {
    rtl::FormatSettings = FormatSettingsFromEnvironment();
}

}  // namespace gui
