#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// The ANSI code page of the Windows-API share, the one its ...A functions use: Windows-1252.
// AnsiToUtf8 is the run-time function of that name; ansiFromUtf16 is the version reader's own.
namespace winapi {

// Windows-1252 for little-endian UTF-16 text, up to its first zero unit or its end. A
// character that Windows-1252 lacks, and an unpaired surrogate, becomes one '?'; a trailing
// odd byte is ignored. So the result has at most one byte per unit.
std::string ansiFromUtf16(std::span<const std::byte> text);

// UTF-8, as the widget toolkit takes text, for Windows-1252 text. The five bytes that
// Windows-1252 leaves undefined stand for the control characters of the same number.
std::string AnsiToUtf8(std::string_view text);

}  // namespace winapi
