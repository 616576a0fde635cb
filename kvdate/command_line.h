#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace kvdate {

// Exit statuses: the calculation failed (or, for a batch, some line did); a usage error (for a
// batch also input it cannot read on from); standard output could not be written or standard
// input read.
inline constexpr int kExitCalculationFailed = 1;
inline constexpr int kExitUsageError = 2;
inline constexpr int kExitStreamFailed = 3;

// Runs kvdate on its arguments (without the program name) and returns the exit status. Results
// go to `out`, messages to `err`; on failure nothing is written to `out`, except that a batch
// keeps writing its lines when one of them fails, and the lines before a record it cannot read
// on from. `in` is read by the batch command only. `out` is flushed and checked before the
// status is given: a write that failed, or a read error of `in`, gives kExitStreamFailed with a
// message (none for a closed pipe). With badbit in their exceptions masks, streams over
// StandardInputBuffer and StandardOutputBuffer say why in the message.
int runCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err);

}  // namespace kvdate
