#pragma once

// Reading the fields of little-endian binary formats, every access checked.

#include <concepts>
#include <cstddef>
#include <optional>
#include <span>

namespace winapi {

// An unsigned little-endian integer at offset; nothing when it does not lie wholly inside
// bytes.
template <std::unsigned_integral T>
std::optional<T> readLittleEndian(std::span<const std::byte> bytes, std::size_t offset) {
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) return std::nullopt;
    T value = 0;
    for (std::size_t i = sizeof(T); i-- > 0;) {
        value = static_cast<T>((value << 8) | std::to_integer<T>(bytes[offset + i]));
    }
    return value;
}

// The next offset from offset on a 4-byte (DWORD) boundary.
constexpr std::size_t alignedToDword(std::size_t offset) {
    return (offset + 3) & ~std::size_t{3};
}

}  // namespace winapi
