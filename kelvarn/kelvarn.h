#pragma once

// The KV date library: calendar dates, holiday calendars (with the business centres' holidays),
// business-day conventions, tenors and day-count bases for money-market and bond dates.

#include "kelvarn/business_centres.h"
#include "kelvarn/centre_horizon.h"
#include "kelvarn/civil_days.h"
#include "kelvarn/currencies.h"
#include "kelvarn/date_convention.h"
#include "kelvarn/day_count.h"
#include "kelvarn/deal.h"
#include "kelvarn/holiday_calendar.h"
#include "kelvarn/kv_date.h"
#include "kelvarn/kv_exception.h"
#include "kelvarn/period.h"
#include "kelvarn/tenor.h"
#include "kelvarn/term_names.h"
#include "kelvarn/value_dates.h"
