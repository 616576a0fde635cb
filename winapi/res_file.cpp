#include "winapi/res_file.h"

#include "winapi/binary_fields.h"

namespace winapi {
namespace {

constexpr std::uint16_t kOrdinal = 0xFFFF;  // marks a numeric type or name
// DataSize, HeaderSize, then a numeric type and a numeric name (FFFF nnnn each).
constexpr std::size_t kNumericTypeAndNameEnd = 16;

bool isOrdinal(std::span<const std::byte> header, std::size_t offset, std::uint16_t value) {
    return readLittleEndian<std::uint16_t>(header, offset) == kOrdinal &&
           readLittleEndian<std::uint16_t>(header, offset + 2) == value;
}

}  // namespace

std::optional<std::span<const std::byte>> findResource(std::span<const std::byte> res,
                                                       std::uint16_t type, std::uint16_t name) {
    for (std::size_t entry = 0; entry < res.size();) {
        const std::optional<std::uint32_t> dataSize = readLittleEndian<std::uint32_t>(res, entry);
        const std::optional<std::uint32_t> headerSize =
            readLittleEndian<std::uint32_t>(res, entry + 4);
        if (!dataSize || !headerSize || *headerSize < 8 || *headerSize > res.size() - entry ||
            *dataSize > res.size() - entry - *headerSize) {
            return std::nullopt;
        }
        const std::span<const std::byte> header = res.subspan(entry, *headerSize);
        const std::span<const std::byte> data = res.subspan(entry + *headerSize, *dataSize);
        if (header.size() >= kNumericTypeAndNameEnd && isOrdinal(header, 8, type) &&
            isOrdinal(header, 12, name)) {
            return data;
        }
        entry = alignedToDword(entry + *headerSize + *dataSize);
    }
    return std::nullopt;
}

}  // namespace winapi
