#pragma once

#include <string>

namespace gui {

// The desktop's clipboard, as text.
class TClipboard {
public:
    std::string AsText() const;
    void SetAsText(const std::string& text);
};

TClipboard& Clipboard();

}  // namespace gui
