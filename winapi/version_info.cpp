#include "winapi/version_info.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <vector>

#include "winapi/elf_section.h"
#include "winapi/res_file.h"
#include "winapi/version_block.h"
#include "winapi/version_tree.h"

namespace winapi {
namespace {

constexpr std::string_view kResourceSection = ".rsrc";

// The VS_VERSIONINFO of the program file filename, or nothing. Only regular files are
// opened, so that a device or pipe cannot block the caller.
std::optional<std::vector<std::byte>> readVersionInfo(const char* filename) {
    if (filename == nullptr) return std::nullopt;
    std::error_code error;
    if (!std::filesystem::is_regular_file(filename, error)) return std::nullopt;
    std::ifstream file(filename, std::ios::binary);
    if (!file) return std::nullopt;
    const std::optional<std::vector<std::byte>> res = readElfSection(file, kResourceSection);
    if (!res) return std::nullopt;
    const std::optional<std::span<const std::byte>> data =
        findResource(*res, kVersionResourceType, kVersionResourceName);
    if (!data) return std::nullopt;
    const std::optional<std::span<const std::byte>> info = versionInfoOf(*data);
    if (!info) return std::nullopt;
    return std::vector<std::byte>(info->begin(), info->end());
}

}  // namespace

std::uint32_t GetFileVersionInfoSizeA(const char* filename, std::uint32_t* handle) {
    if (handle != nullptr) *handle = 0;
    const std::optional<std::vector<std::byte>> info = readVersionInfo(filename);
    return info ? static_cast<std::uint32_t>(versionBlockSize(*info)) : 0;
}

bool GetFileVersionInfoA(const char* filename, [[maybe_unused]] std::uint32_t handle,
                         std::uint32_t len, void* data) {
    if (data == nullptr) return false;
    const std::optional<std::vector<std::byte>> info = readVersionInfo(filename);
    return info && writeVersionBlock(*info, std::span(static_cast<std::byte*>(data), len));
}

bool VerQueryValueA(const void* block, const char* subBlock, void** buffer, std::uint32_t* len) {
    if (subBlock == nullptr || buffer == nullptr || len == nullptr) return false;
    const std::optional<VersionValue> value =
        queryVersionBlock(static_cast<const std::byte*>(block), subBlock);
    if (!value) return false;
    // The block is the caller's own, writable memory; the Windows signature hands out void*.
    *buffer = const_cast<std::byte*>(value->data);
    *len = value->length;
    return true;
}

}  // namespace winapi
