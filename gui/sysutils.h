#pragma once

// The layer's system utilities: exceptions, the date value, date and number formatting and the
// regional settings they use. Free of Qt, so forms can include it.

#include "gui/date_time.h"
#include "gui/exceptions.h"
#include "gui/float_format.h"
#include "gui/format_settings.h"
