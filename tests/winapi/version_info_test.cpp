#include "winapi/version_info.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "kv_build_info.h"
#include "tests/support/temp_dir.h"

using winapi::AnsiToUtf8;
using winapi::FixedFileInfo;
using winapi::GetFileVersionInfoA;
using winapi::GetFileVersionInfoSizeA;
using winapi::VerQueryValueA;

namespace {

constexpr const char* kSelf = "/proc/self/exe";

// The version information of a file as GetFileVersionInfoA fills it; empty when it has none.
std::vector<std::byte> versionBlockOf(const char* filename) {
    std::uint32_t handle = 77;
    const std::uint32_t size = GetFileVersionInfoSizeA(filename, &handle);
    EXPECT_EQ(handle, 0u);
    std::vector<std::byte> block(size);
    if (size == 0 || !GetFileVersionInfoA(filename, handle, size, block.data())) block.clear();
    return block;
}

struct Value {
    const std::byte* data = nullptr;
    std::uint32_t length = 0;
};

std::optional<Value> query(const std::vector<std::byte>& block, const char* path) {
    void* buffer = nullptr;
    std::uint32_t length = 0;
    if (!VerQueryValueA(block.data(), path, &buffer, &length)) return std::nullopt;
    return Value{static_cast<const std::byte*>(buffer), length};
}

std::optional<std::string> text(const std::vector<std::byte>& block, const char* path) {
    const std::optional<Value> value = query(block, path);
    if (!value) return std::nullopt;
    const auto* chars = reinterpret_cast<const char*>(value->data);
    EXPECT_EQ(value->length, std::strlen(chars) + 1) << path;
    return std::string(chars);
}

std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeFile(const std::filesystem::path& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

TEST(VersionInfo, ReadsTheStringTableOfItsOwnProgramFile) {
    const std::vector<std::byte> block = versionBlockOf(kSelf);
    ASSERT_FALSE(block.empty());
    struct Case {
        const char* key;
        std::string value;
    };
    const std::vector<Case> cases = {
        {"FileVersion", kv::kFileVersion}, {"ProductVersion", kv::kProductVersion},
        {"ProductName", kv::kProductName}, {"FileDescription", kv::kProductName},
        {"InternalName", "kvdatecalc"},    {"OriginalFilename", "kvdatecalc"},
        {"LegalTrademarks", ""},           {"Comments", ""},
    };
    for (const Case& c : cases) {
        const std::string path = std::string("\\StringFileInfo\\080904E4\\") + c.key;
        EXPECT_EQ(text(block, path.c_str()), c.value) << c.key;
    }
    EXPECT_EQ(text(block, "StringFileInfo\\080904e4\\PRODUCTNAME"), kv::kProductName);
}

TEST(VersionInfo, CopyrightSignComesAsA9AndShowsAsTheSign) {
    const std::optional<std::string> copyright =
        text(versionBlockOf(kSelf), "\\StringFileInfo\\080904E4\\LegalCopyright");
    ASSERT_TRUE(copyright);
    EXPECT_NE(copyright->find('\xA9'), std::string::npos);  // the sign in Windows-1252
    EXPECT_EQ(AnsiToUtf8(*copyright), kv::kCopyright);
}

TEST(VersionInfo, ReadsTheFixedPartAndTheTranslation) {
    const std::vector<std::byte> block = versionBlockOf(kSelf);
    const std::optional<Value> fixed = query(block, "\\");
    ASSERT_TRUE(fixed);
    ASSERT_EQ(fixed->length, sizeof(FixedFileInfo));
    FixedFileInfo info{};
    std::memcpy(&info, fixed->data, sizeof info);
    EXPECT_EQ(info.signature, 0xFEEF04BDu);
    EXPECT_EQ(info.fileVersionMS, 0x00010000u);
    EXPECT_EQ(info.fileVersionLS, 0x0001006Eu);
    EXPECT_EQ(info.productVersionMS, 0x00010000u);
    EXPECT_EQ(info.productVersionLS, 0x0001006Eu);
    EXPECT_EQ(info.fileFlagsMask, 0x3Fu);
    EXPECT_EQ(info.fileFlags, 0u);
    EXPECT_EQ(info.fileOS, 4u);
    EXPECT_EQ(info.fileType, 1u);
    EXPECT_EQ(info.fileSubtype, 0u);

    const std::optional<Value> translation = query(block, "\\VarFileInfo\\Translation");
    ASSERT_TRUE(translation);
    const std::vector<std::byte> expected = {std::byte{0x09}, std::byte{0x08}, std::byte{0xE4},
                                             std::byte{0x04}};
    EXPECT_EQ(std::vector<std::byte>(translation->data, translation->data + translation->length),
              expected);
}

TEST(VersionInfo, QueriesPointIntoTheBlockOrFail) {
    const std::vector<std::byte> block = versionBlockOf(kSelf);
    ASSERT_FALSE(block.empty());
    const std::optional<Value> table = query(block, "\\StringFileInfo\\080904E4");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->length, 0u);
    for (const char* path : {"\\StringFileInfo\\080904E4\\FileVersion", "\\", "\\StringFileInfo"}) {
        const std::optional<Value> value = query(block, path);
        ASSERT_TRUE(value) << path;
        EXPECT_GE(value->data, block.data()) << path;
        EXPECT_LE(value->data + value->length, block.data() + block.size()) << path;
    }
    for (const char* missing :
         {"\\StringFileInfo\\040904E4\\FileVersion", "\\StringFileInfo\\080904E4\\FileVersionX",
          "\\StringFileInfo\\080904E4\\FileVersion\\More", "\\Nothing"}) {
        EXPECT_EQ(query(block, missing), std::nullopt) << missing;
    }
}

TEST(VersionInfo, RefusesNullArgumentsAndTooSmallBlocks) {
    const std::uint32_t size = GetFileVersionInfoSizeA(kSelf, nullptr);
    ASSERT_GT(size, 0u);
    std::vector<std::byte> block(size);
    EXPECT_FALSE(GetFileVersionInfoA(kSelf, 0, size - 1, block.data()));
    EXPECT_FALSE(GetFileVersionInfoA(kSelf, 0, size, nullptr));
    EXPECT_FALSE(GetFileVersionInfoA(nullptr, 0, size, block.data()));
    ASSERT_TRUE(GetFileVersionInfoA(kSelf, 0, size, block.data()));
    void* buffer = nullptr;
    std::uint32_t length = 0;
    EXPECT_FALSE(VerQueryValueA(nullptr, "\\", &buffer, &length));
    EXPECT_FALSE(VerQueryValueA(block.data(), nullptr, &buffer, &length));
    EXPECT_FALSE(VerQueryValueA(block.data(), "\\", nullptr, &length));
    EXPECT_FALSE(VerQueryValueA(block.data(), "\\", &buffer, nullptr));
}

TEST(VersionInfo, FilesWithoutAVersionResourceHaveNone) {
    const TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    writeFile(dir.path() / "empty", "");
    writeFile(dir.path() / "script", "#!/bin/sh\necho hello\n");
    const std::vector<std::string> files = {
        KV_PROGRAM_WITHOUT_VERSION_RESOURCE,
        (dir.path() / "empty").string(),
        (dir.path() / "script").string(),
        (dir.path() / "missing").string(),
        dir.path().string(),
        "/dev/null",
        "",
    };
    for (const std::string& file : files) {
        std::uint32_t handle = 77;
        EXPECT_EQ(GetFileVersionInfoSizeA(file.c_str(), &handle), 0u) << file;
        EXPECT_EQ(handle, 0u) << file;
        std::vector<std::byte> block(4096);
        EXPECT_FALSE(GetFileVersionInfoA(file.c_str(), 0, 4096, block.data())) << file;
    }
    EXPECT_EQ(GetFileVersionInfoSizeA(nullptr, nullptr), 0u);
}

TEST(VersionInfo, TruncatedCopiesOfTheProgramFileHaveNone) {
    const std::string program = contentsOf(kSelf);
    ASSERT_GT(program.size(), 4096u);
    const TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    const std::filesystem::path copy = dir.path() / "copy";
    writeFile(copy, program);
    EXPECT_GT(GetFileVersionInfoSizeA(copy.c_str(), nullptr), 0u);
    for (const std::size_t length :
         {std::size_t{0}, std::size_t{4}, std::size_t{63}, std::size_t{64}, program.size() / 2,
          program.size() - 64, program.size() - 1}) {
        writeFile(copy, program.substr(0, length));
        EXPECT_EQ(GetFileVersionInfoSizeA(copy.c_str(), nullptr), 0u) << length;
    }
}

}  // namespace
