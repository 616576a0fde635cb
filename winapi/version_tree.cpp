#include "winapi/version_tree.h"

#include <algorithm>
#include <cstdint>

#include "winapi/binary_fields.h"

namespace winapi {
namespace {

constexpr std::size_t kHeaderSize = 6;    // wLength, wValueLength, wType
constexpr std::size_t kSmallestNode = 8;  // the header and an empty key
constexpr std::uint16_t kBinary = 0;
constexpr std::uint16_t kText = 1;
constexpr std::string_view kRootKey = "VS_VERSION_INFO";

constexpr char16_t asciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool hasKey(std::span<const std::byte> info, const VersionNode& node, std::string_view key) {
    if (node.keyLength != key.size()) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char16_t stored =
            readLittleEndian<std::uint16_t>(info, node.keyOffset + 2 * i).value_or(0);
        const auto wanted = static_cast<char16_t>(static_cast<unsigned char>(key[i]));
        if (asciiLower(stored) != asciiLower(wanted)) return false;
    }
    return true;
}

}  // namespace

std::optional<VersionNode> readVersionNode(std::span<const std::byte> info, std::size_t offset,
                                           std::size_t limit) {
    limit = std::min(limit, info.size());
    const std::optional<std::uint16_t> length = readLittleEndian<std::uint16_t>(info, offset);
    const std::optional<std::uint16_t> valueLength =
        readLittleEndian<std::uint16_t>(info, offset + 2);
    const std::optional<std::uint16_t> type = readLittleEndian<std::uint16_t>(info, offset + 4);
    if (!length || !valueLength || !type || (*type != kBinary && *type != kText) ||
        offset > limit || *length < kSmallestNode || *length > limit - offset) {
        return std::nullopt;
    }
    VersionNode node{.offset = offset, .end = offset + *length, .keyOffset = offset + kHeaderSize};
    std::size_t keyEnd = node.keyOffset;
    for (;; keyEnd += 2) {
        if (keyEnd + 2 > node.end) return std::nullopt;
        if (readLittleEndian<std::uint16_t>(info, keyEnd) == 0) break;
    }
    node.keyLength = (keyEnd - node.keyOffset) / 2;
    node.isText = *type == kText;
    node.valueSize = node.isText ? 2 * std::size_t{*valueLength} : *valueLength;
    node.valueOffset = std::min(alignedToDword(keyEnd + 2), node.end);
    if (node.valueSize > node.end - node.valueOffset) return std::nullopt;
    node.childrenOffset = alignedToDword(node.valueOffset + node.valueSize);
    return node;
}

std::vector<VersionNode> childrenOf(std::span<const std::byte> info, const VersionNode& node) {
    std::vector<VersionNode> children;
    for (std::size_t offset = node.childrenOffset; offset < node.end;) {
        const std::optional<VersionNode> child = readVersionNode(info, offset, node.end);
        if (!child) break;
        children.push_back(*child);
        offset = alignedToDword(child->end);
    }
    return children;
}

std::optional<std::span<const std::byte>> versionInfoOf(std::span<const std::byte> data) {
    const std::optional<VersionNode> root = readVersionNode(data, 0, data.size());
    if (!root || !hasKey(data, *root, kRootKey)) return std::nullopt;
    return data.first(root->end);
}

std::optional<VersionNode> findVersionNode(std::span<const std::byte> info, std::string_view path) {
    std::optional<VersionNode> node = readVersionNode(info, 0, info.size());
    while (node && !path.empty()) {
        const std::size_t separator = path.find('\\');
        const std::string_view key = path.substr(0, separator);
        path =
            separator == std::string_view::npos ? std::string_view{} : path.substr(separator + 1);
        if (key.empty()) continue;
        const std::vector<VersionNode> children = childrenOf(info, *node);
        const auto match = std::find_if(children.begin(), children.end(),
                                        [&](const VersionNode& c) { return hasKey(info, c, key); });
        node = match == children.end() ? std::nullopt : std::optional<VersionNode>(*match);
    }
    return node;
}

}  // namespace winapi
