#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace kvdate {

// The options of `kvdate batch`: the calendar of lines without a calendar column (or with an
// empty one), and holiday files for every line.
struct BatchOptions {
    std::string calendar;
    std::vector<std::string> holidayFiles;
};

// How many lines a batch calculated, and how many of them failed.
struct BatchOutcome {
    std::size_t lines = 0;
    std::size_t failed = 0;
};

// Reads deals as CSV from `in` and writes them to `out` with the columns end, days, years,
// error and warning added (see README, "Command line"). The header names the columns, without
// regard to case: start and tenor are needed; convention, basis and calendar are optional; any
// other column is passed through, but none may be named like a column the batch adds. Spaces
// around a field's value are no part of a date, a tenor or a name. A line that fails keeps its
// place with empty results and the reason in `error`; a line's `warning` holds what kvdate end
// would warn of (kvdate/warnings.h), joined by "; ".
//
// The holiday files are read once, before the input: every line is calculated against that
// one snapshot of them. Throws InputError, before anything is written, for options' centres or
// files that cannot be had and for a header it cannot use; and after the lines before it are
// written, for a record that leaves the rest of the input unreadable (a quote left open, a
// record past the reader's limits), naming the line it begins on. A write that fails, or a read
// error of `in`, throws StreamError.
BatchOutcome runBatch(std::istream& in, std::ostream& out, const BatchOptions& options);

}  // namespace kvdate
