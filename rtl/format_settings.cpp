#include "rtl/format_settings.h"

namespace rtl {

TFormatSettings DefaultFormatSettings() {
    return {
        .ShortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct",
                            "Nov", "Dec"},
        .LongMonthNames = {"January", "February", "March", "April", "May", "June", "July", "August",
                           "September", "October", "November", "December"},
        .ShortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
        .LongDayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday",
                         "Saturday"},
        .DecimalSeparator = ".",
        .ThousandSeparator = ",",
    };
}

TFormatSettings FormatSettings = DefaultFormatSettings();

}  // namespace rtl
