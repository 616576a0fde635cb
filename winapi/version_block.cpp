#include "winapi/version_block.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "winapi/ansi_code_page.h"
#include "winapi/binary_fields.h"
#include "winapi/version_tree.h"

namespace winapi {
namespace {

std::size_t ansiCopyOffset(std::size_t infoLength, const VersionNode& node) {
    return infoLength + node.valueOffset;
}

}  // namespace

std::size_t versionBlockSize(std::span<const std::byte> info) {
    return 2 * info.size();
}

bool writeVersionBlock(std::span<const std::byte> info, std::span<std::byte> block) {
    if (block.size() < versionBlockSize(info)) return false;
    std::fill(block.begin(), block.begin() + versionBlockSize(info), std::byte{0});
    std::copy(info.begin(), info.end(), block.begin());
    std::vector<VersionNode> pending;
    if (const std::optional<VersionNode> root = readVersionNode(info, 0, info.size())) {
        pending.push_back(*root);
    }
    while (!pending.empty()) {
        const VersionNode node = pending.back();
        pending.pop_back();
        if (node.isText && node.valueSize > 0) {
            // At most one byte per unit: the copy and its zero fit the two there.
            const std::string copy = ansiFromUtf16(info.subspan(node.valueOffset, node.valueSize));
            std::memcpy(block.data() + ansiCopyOffset(info.size(), node), copy.data(), copy.size());
        }
        const std::vector<VersionNode> children = childrenOf(info, node);
        pending.insert(pending.end(), children.begin(), children.end());
    }
    return true;
}

std::optional<VersionValue> queryVersionBlock(const std::byte* block, std::string_view path) {
    if (block == nullptr) return std::nullopt;
    const std::size_t length = readLittleEndian<std::uint16_t>(std::span(block, 2), 0).value_or(0);
    const std::span<const std::byte> info(block, length);
    if (!versionInfoOf(info)) return std::nullopt;
    const std::optional<VersionNode> node = findVersionNode(info, path);
    if (!node) return std::nullopt;
    if (!node->isText || node->valueSize == 0) {
        return VersionValue{block + node->valueOffset, static_cast<std::uint32_t>(node->valueSize)};
    }
    const std::byte* copy = block + ansiCopyOffset(length, *node);
    const std::size_t capacity = node->valueSize;
    const auto terminator = std::find(copy, copy + capacity, std::byte{0});
    if (terminator == copy + capacity) return std::nullopt;
    return VersionValue{copy, static_cast<std::uint32_t>(terminator - copy + 1)};
}

}  // namespace winapi
