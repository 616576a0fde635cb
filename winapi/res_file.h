#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace winapi {

inline constexpr std::uint16_t kVersionResourceType = 16;  // RT_VERSION
inline constexpr std::uint16_t kVersionResourceName = 1;   // VS_VERSION_INFO

// The data of the first resource with the numeric type and name in the bytes of a .res file
// (a sequence of DWORD-aligned entries, each a RESOURCEHEADER followed by its data), or
// nothing when there is none or the entries before it are damaged.
std::optional<std::span<const std::byte>> findResource(std::span<const std::byte> res,
                                                       std::uint16_t type, std::uint16_t name);

}  // namespace winapi
