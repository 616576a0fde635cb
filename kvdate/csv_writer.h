#pragma once

#include <string>
#include <string_view>

namespace kvdate {

// Appends a field as RFC 4180 CSV: in double quotes, with its quotes doubled, when it holds a
// comma, a quote, a CR or an LF; as it is otherwise.
void appendCsvField(std::string& line, std::string_view field);

}  // namespace kvdate
