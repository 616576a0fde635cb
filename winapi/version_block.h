#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace winapi {

// The block that GetFileVersionInfoA fills and VerQueryValueA reads: the VS_VERSIONINFO as
// stored (UTF-16 keys and texts), followed by an ANSI area of the same length. A text value
// stored at offset o has its Windows-1252 copy, zero-terminated, at length + o: one byte per
// UTF-16 unit and the terminator fit the two bytes per unit there.
std::size_t versionBlockSize(std::span<const std::byte> info);

// Fills block from info (as versionInfoOf returns it); false when block is too small.
bool writeVersionBlock(std::span<const std::byte> info, std::span<std::byte> block);

struct VersionValue {
    const std::byte* data = nullptr;
    std::uint32_t length = 0;
};

// The value of the node that path names in a block filled by writeVersionBlock: for a text,
// its Windows-1252 copy and the copy's length in bytes with the terminating zero; otherwise the
// stored bytes and their count, which is 0 for a node without a value. Nothing when the path
// names no node or the block is damaged.
std::optional<VersionValue> queryVersionBlock(const std::byte* block, std::string_view path);

}  // namespace winapi
