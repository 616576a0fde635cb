#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "kelvarn/ascii_text.h"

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

// Standard input or output failed: a read error, or a write that did not go through (a full
// disk, a closed pipe). `error` is the errno value the C library gave, 0 when the stream did
// not say.
class StreamError : public std::runtime_error {
public:
    StreamError(const std::string& what, int error) : std::runtime_error(what), error_(error) {}
    int error() const { return error_; }

private:
    int error_;
};

// Outside text as a message shows it: in single quotes, cut to a length a reader can take in,
// with anything but printable ASCII (a terminal's escape sequences) as '?'.
inline std::string quotedExcerpt(std::string_view text) {
    constexpr std::size_t kShownLength = 40;
    std::string shown = "'";
    shown += kelvarn::printableExcerpt(text, kShownLength);
    shown += '\'';
    return shown;
}

}  // namespace kvdate
