#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "kelvarn/import/holiday_choice.h"
#include "kelvarn/kv_date.h"
#include "kelvarn/value_dates.h"

namespace kvdate {

// What kvdate says about a result it still gives, each as one sentence:
//  - the result rests on a day past the horizon of a centre in use, whose holidays there may
//    not be published yet ("HKHK holidays are published to 2026; 2027-03-01 lies beyond");
//  - its end date came out before its start ("the end date 2023-06-21 is before the start
//    2023-07-01"): the IMM convention takes the IMM date on or before the day the tenor
//    reaches, which a start just after an IMM date and a short tenor fall back behind.
// `start` and `end` are the result's first and last dates (FROM and TO of a listing). Empty,
// with nothing taken from the heap, when there is nothing to say.
std::vector<std::string> resultWarnings(const kelvarn::HolidayChoice& choice,
                                        const kelvarn::KVDate& start, const kelvarn::KVDate& end);

// The choice of a market's centres, whose horizons its dates rest on.
kelvarn::HolidayChoice marketChoice(const kelvarn::Market& market);

// One line on standard error for each: "kvdate: <warning>".
void printWarnings(std::ostream& err, const std::vector<std::string>& warnings);

// The warnings in one field, as the batch's warning column holds them: joined by "; ".
std::string joinedWarnings(const std::vector<std::string>& warnings);

}  // namespace kvdate
