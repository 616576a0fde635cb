#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kelvarn/kv_date.h"
#include "kelvarn/period.h"
#include "rtl/format_settings.h"

// What a text typed in the tenor list's field in place of an item stands for: a period ("18M",
// "2W", "1Y6M", "10B", in any case) or a broken end date. A date is written as the start date
// picker shows one, with the month's long or short name in the regional settings' language and
// the day and the four-digit year around it in any order ("29 September 2023", "September 29,
// 2023", "29. Sep 2023"), or as ISO 8601 ("2023-09-29"). Dates run from 1 January 1900, where
// the picker begins, to 31 December 9999.
struct TenorText {
    std::optional<kelvarn::Period> period;
    std::optional<kelvarn::KVDate> end;
    std::string refusal;  // why the text is neither, when both are empty
};

TenorText readTenorText(std::string_view text, const rtl::TFormatSettings& settings);
