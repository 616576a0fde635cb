#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace kvdate {

// Exit statuses: the calculation failed (or, for a batch, some line did); a usage error.
inline constexpr int kExitCalculationFailed = 1;
inline constexpr int kExitUsageError = 2;

// Runs kvdate on its arguments (without the program name) and returns the exit status. Results
// go to `out`, messages to `err`; on failure nothing is written to `out`, except that a batch
// keeps writing its lines when one of them fails. `in` is read by the batch command only.
int runCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err);

}  // namespace kvdate
