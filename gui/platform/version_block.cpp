#include "gui/platform/version_block.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "gui/platform/binary_fields.h"
#include "gui/platform/utf16_text.h"
#include "gui/platform/version_tree.h"

namespace gui::platform {
namespace {

constexpr std::size_t kNarrowAreaFactor = 2;

std::size_t narrowCopyOffset(std::size_t infoLength, const VersionNode& node) {
    return infoLength + kNarrowAreaFactor * node.valueOffset;
}

}  // namespace

std::size_t versionBlockSize(std::span<const std::byte> info) {
    return info.size() + kNarrowAreaFactor * info.size();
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
            // At most three bytes per unit: the copy and its zero fit the four there.
            const std::string copy = utf8FromUtf16(info.subspan(node.valueOffset, node.valueSize));
            std::memcpy(block.data() + narrowCopyOffset(info.size(), node), copy.data(),
                        copy.size());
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
    const std::byte* copy = block + narrowCopyOffset(length, *node);
    const std::size_t capacity = kNarrowAreaFactor * node->valueSize;
    const auto terminator = std::find(copy, copy + capacity, std::byte{0});
    if (terminator == copy + capacity) return std::nullopt;
    return VersionValue{copy, static_cast<std::uint32_t>(terminator - copy + 1)};
}

}  // namespace gui::platform
