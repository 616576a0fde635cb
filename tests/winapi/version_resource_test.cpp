// The reading of a version resource from the bytes of a .res file, on the resource that the
// build embeds in this test program, intact, truncated and corrupted.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kv_build_info.h"
#include "winapi/elf_section.h"
#include "winapi/res_file.h"
#include "winapi/version_block.h"
#include "winapi/version_info.h"
#include "winapi/version_tree.h"

namespace {

const std::vector<const char*> kPaths = {
    "\\",
    "\\StringFileInfo",
    "\\StringFileInfo\\080904E4\\FileVersion",
    "\\StringFileInfo\\080904E4\\LegalCopyright",
    "\\StringFileInfo\\080904E4\\ProductName",
    "\\StringFileInfo\\080904E4\\ProductVersion",
    "\\StringFileInfo\\080904E4\\Comments",
    "\\VarFileInfo\\Translation",
};

std::vector<std::byte> embeddedResFile() {
    std::ifstream self("/proc/self/exe", std::ios::binary);
    return winapi::readElfSection(self, ".rsrc").value_or(std::vector<std::byte>{});
}

// The block that GetFileVersionInfoA would fill from these .res bytes, or nothing.
std::optional<std::vector<std::byte>> blockFrom(std::span<const std::byte> res) {
    const std::optional<std::span<const std::byte>> data =
        winapi::findResource(res, winapi::kVersionResourceType, winapi::kVersionResourceName);
    if (!data) return std::nullopt;
    const std::optional<std::span<const std::byte>> info = winapi::versionInfoOf(*data);
    if (!info) return std::nullopt;
    std::vector<std::byte> block(winapi::versionBlockSize(*info));
    EXPECT_TRUE(winapi::writeVersionBlock(*info, block));
    return block;
}

std::optional<std::string> text(const std::vector<std::byte>& block, const char* path) {
    void* buffer = nullptr;
    std::uint32_t length = 0;
    if (!winapi::VerQueryValueA(block.data(), path, &buffer, &length)) return std::nullopt;
    return std::string(static_cast<const char*>(buffer));
}

// Every query either fails or gives a value inside the block; texts end inside it.
void expectQueriesStayInside(const std::vector<std::byte>& block) {
    const std::less_equal<const std::byte*> notAfter;
    for (const char* path : kPaths) {
        void* buffer = nullptr;
        std::uint32_t length = 0;
        if (!winapi::VerQueryValueA(block.data(), path, &buffer, &length)) continue;
        const auto* value = static_cast<const std::byte*>(buffer);
        ASSERT_TRUE(notAfter(block.data(), value) && notAfter(value, block.data() + block.size()))
            << path;
        ASSERT_LE(length, static_cast<std::size_t>(block.data() + block.size() - value)) << path;
    }
}

class VersionResource : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(res.empty());
        const std::optional<std::span<const std::byte>> data =
            winapi::findResource(res, winapi::kVersionResourceType, winapi::kVersionResourceName);
        ASSERT_TRUE(data);
        dataOffset = static_cast<std::size_t>(data->data() - res.data());
        dataEnd = dataOffset + data->size();
    }

    // The offset in the .res bytes of the node a path names.
    std::size_t nodeOffset(const char* path) const {
        const std::span<const std::byte> info(res.data() + dataOffset, dataEnd - dataOffset);
        const std::optional<winapi::VersionNode> node = winapi::findVersionNode(info, path);
        EXPECT_TRUE(node) << path;
        return dataOffset + (node ? node->offset : 0);
    }

    const std::vector<std::byte> res = embeddedResFile();
    std::size_t dataOffset = 0;
    std::size_t dataEnd = 0;
};

TEST_F(VersionResource, IntactBytesGiveTheTexts) {
    const std::optional<std::vector<std::byte>> block = blockFrom(res);
    ASSERT_TRUE(block);
    EXPECT_EQ(text(*block, "\\StringFileInfo\\080904E4\\FileVersion"), kv::kFileVersion);
    EXPECT_EQ(text(*block, "\\StringFileInfo\\080904E4\\ProductVersion"), kv::kProductVersion);
    expectQueriesStayInside(*block);
}

TEST_F(VersionResource, TruncatedBytesGiveNoBlock) {
    for (std::size_t length = 0; length <= res.size(); ++length) {
        const std::optional<std::vector<std::byte>> block = blockFrom(std::span(res).first(length));
        EXPECT_EQ(block.has_value(), length >= dataEnd) << length;
        if (block) expectQueriesStayInside(*block);
    }
}

TEST_F(VersionResource, EveryCorruptedByteIsSurvived) {
    for (std::size_t i = 0; i < res.size(); ++i) {
        for (const unsigned char value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            std::vector<std::byte> corrupted = res;
            corrupted[i] = std::byte{value};
            if (const std::optional<std::vector<std::byte>> block = blockFrom(corrupted)) {
                expectQueriesStayInside(*block);
            }
        }
    }
}

TEST_F(VersionResource, AbsurdLengthsFailWhatTheyReach) {
    const std::size_t entry = dataOffset - 32;  // this resource's RESOURCEHEADER
    const std::size_t root = nodeOffset("\\");
    const std::size_t strings = nodeOffset("\\StringFileInfo");
    const std::size_t productName = nodeOffset("\\StringFileInfo\\080904E4\\ProductName");
    const char* fileVersion = "\\StringFileInfo\\080904E4\\FileVersion";
    const char* name = "\\StringFileInfo\\080904E4\\ProductName";
    struct Case {
        const char* what;
        std::size_t offset;
        std::size_t size;
        std::uint32_t value;
        bool fixedPartReadable;
        bool fileVersionReadable;
        bool productNameReadable;
    };
    const std::vector<Case> cases = {
        {"huge DataSize", entry, 4, 0xFFFFFFFF, false, false, false},
        {"huge HeaderSize", entry + 4, 4, 0xFFFFFFFF, false, false, false},
        {"zero HeaderSize", entry + 4, 4, 0, false, false, false},
        {"root longer than the data", root, 2, 0xFFFF, false, false, false},
        {"root too short for its key", root, 2, 10, false, false, false},
        {"huge fixed part", root + 2, 2, 0xFFFF, false, false, false},
        {"unknown root type", root + 4, 2, 7, false, false, false},
        {"StringFileInfo longer than the root", strings, 2, 0xFFFF, true, false, false},
        {"string too short for its key", productName, 2, 8, true, true, false},
        {"string value longer than the string", productName + 2, 2, 0xFFFF, true, true, false},
    };
    for (const Case& c : cases) {
        std::vector<std::byte> corrupted = res;
        for (std::size_t i = 0; i < c.size; ++i) {
            corrupted[c.offset + i] = static_cast<std::byte>(c.value >> (8 * i));
        }
        const std::optional<std::vector<std::byte>> block = blockFrom(corrupted);
        const std::vector<std::byte> none;
        const std::vector<std::byte>& b = block ? *block : none;
        if (block) expectQueriesStayInside(*block);
        void* buffer = nullptr;
        std::uint32_t length = 0;
        EXPECT_EQ(block && winapi::VerQueryValueA(b.data(), "\\", &buffer, &length),
                  c.fixedPartReadable)
            << c.what;
        EXPECT_EQ(block && text(b, fileVersion) == kv::kFileVersion, c.fileVersionReadable)
            << c.what;
        EXPECT_EQ(block && text(b, name) == kv::kProductName, c.productNameReadable) << c.what;
    }
}

}  // namespace
