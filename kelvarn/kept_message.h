#pragma once

#include <string_view>

namespace kelvarn {

// KVException carries a text of static lifetime. A message that names what the caller gave
// (a business-centre code, a file and a line) is made at run time, so it is kept here for the
// rest of the program and the pointer to it stays valid however the exception is copied.
// Equal texts are kept once; so that bad input cannot grow memory without bound, at most a
// fixed number of texts of bounded length are kept, and past that `fallback` (itself a text of
// static lifetime) is returned instead. Safe to call from several threads.
const char* keptMessage(std::string_view text, const char* fallback);

}  // namespace kelvarn
