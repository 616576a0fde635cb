#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string_view>
#include <vector>

namespace winapi {

// The contents of the first section called name in a 64-bit little-endian ELF file, or
// nothing when the file is not such a file, has no such section or is damaged. Every offset
// and length is checked against the size of the file before it is used.
std::optional<std::vector<std::byte>> readElfSection(std::istream& file, std::string_view name);

}  // namespace winapi
