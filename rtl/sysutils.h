#pragma once

// The layer's system utilities: exceptions, the date value, date and number formatting and the
// regional settings they use. Free of Qt, so forms can include it.

#include "rtl/date_time.h"
#include "rtl/exceptions.h"
#include "rtl/float_format.h"
#include "rtl/format_settings.h"
