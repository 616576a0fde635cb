#pragma once

#include <cstdint>

#include "winapi/ansi_code_page.h"

// The version-information functions of the Windows API, for the version resource that the
// build embeds in a program file's .rsrc section (see cmake/KvVersionResource.cmake). They read
// the file named at run time; a file without a readable resource has none.
//
// Texts come in the layer's ANSI code page, Windows-1252, converted from the resource's UTF-16;
// AnsiToUtf8 turns them into UTF-8.
namespace winapi {

// The size of the block that GetFileVersionInfoA needs for filename's version information,
// or 0 when the file cannot be read or holds no valid version resource. Sets *handle, when
// given, to 0.
std::uint32_t GetFileVersionInfoSizeA(const char* filename, std::uint32_t* handle);

// Fills data, len bytes, with filename's version information. handle is ignored. False when
// the file holds no valid version resource or len is smaller than GetFileVersionInfoSizeA says.
bool GetFileVersionInfoA(const char* filename, std::uint32_t handle, std::uint32_t len, void* data);

// Looks up subBlock in a block that GetFileVersionInfoA filled, and points *buffer into the
// block:
// - "\" gives the fixed part (a FixedFileInfo) and its size;
// - "\StringFileInfo\080904E4\ProductName" and the like give the zero-terminated text and its
//   length in bytes with the terminator;
// - "\VarFileInfo\Translation" gives its pairs of 16-bit language and code page;
// - a node without a value gives *len 0.
// Keys compare ignoring ASCII case. False when subBlock names nothing or an argument is null.
bool VerQueryValueA(const void* block, const char* subBlock, void** buffer, std::uint32_t* len);

// The fixed part of a version resource, as VerQueryValueA(block, "\", ...) points to it.
struct FixedFileInfo {
    std::uint32_t signature;  // 0xFEEF04BD
    std::uint32_t structVersion;
    std::uint32_t fileVersionMS;  // major << 16 | minor
    std::uint32_t fileVersionLS;  // patch << 16 | build
    std::uint32_t productVersionMS;
    std::uint32_t productVersionLS;
    std::uint32_t fileFlagsMask;
    std::uint32_t fileFlags;
    std::uint32_t fileOS;
    std::uint32_t fileType;
    std::uint32_t fileSubtype;
    std::uint32_t fileDateMS;
    std::uint32_t fileDateLS;
};
static_assert(sizeof(FixedFileInfo) == 52);

}  // namespace winapi
