#pragma once

#include <stdexcept>

namespace kvdate {

// Input that kvdate refuses before any calculation: an unknown name, a malformed or impossible
// date, a calendar that cannot be had. The text says what was wrong, without naming the
// argument; the caller adds that (an option, a positional argument or a CSV column).
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A calculation the date library refused (an IMM date that is a holiday, an end date past the
// year 9999), with the library's own text.
class CalculationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace kvdate
