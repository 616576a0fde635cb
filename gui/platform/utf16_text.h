#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace gui::platform {

// UTF-8 for little-endian UTF-16 text, up to its first zero unit or its end. An unpaired
// surrogate becomes U+FFFD and a trailing odd byte is ignored, so each unit gives at most
// three bytes.
std::string utf8FromUtf16(std::span<const std::byte> text);

}  // namespace gui::platform
