#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace winapi {

// One node of a version resource: VS_VERSIONINFO, StringFileInfo, a string table, a string,
// VarFileInfo or Var. Each is stored as WORD wLength, WORD wValueLength, WORD wType, the
// zero-terminated UTF-16 key, the value and the children, the last two starting on DWORD
// boundaries. Offsets count from the start of the resource; all of them were checked to lie
// inside the node.
struct VersionNode {
    std::size_t offset = 0;
    std::size_t end = 0;
    std::size_t keyOffset = 0;
    std::size_t keyLength = 0;  // UTF-16 units, without the terminating zero
    bool isText = false;        // wType 1: UTF-16 text, wValueLength counts units
    std::size_t valueOffset = 0;
    std::size_t valueSize = 0;  // bytes
    std::size_t childrenOffset = 0;
};

// The node at offset, which must end at or before limit; nothing when it is damaged.
std::optional<VersionNode> readVersionNode(std::span<const std::byte> info, std::size_t offset,
                                           std::size_t limit);

// The children of node in order, up to the first damaged one.
std::vector<VersionNode> childrenOf(std::span<const std::byte> info, const VersionNode& node);

// The VS_VERSIONINFO at the start of a version resource's data, cut to its own length;
// nothing when it is damaged or carries another key.
std::optional<std::span<const std::byte>> versionInfoOf(std::span<const std::byte> data);

// The node that a path of backslash-separated keys names, starting from the root ("\" is the
// root itself). Keys compare ignoring ASCII case.
std::optional<VersionNode> findVersionNode(std::span<const std::byte> info, std::string_view path);

}  // namespace winapi
