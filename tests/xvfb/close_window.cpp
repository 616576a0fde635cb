// Asks an X11 window to close as a window manager's close button would.
// Usage: kv_close_window WINDOW-ID

#include <cstdlib>

#include "tests/support/x11_close_request.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 2;
    const bool sent = RequestClose(display, std::strtoul(argv[1], nullptr, 0));
    XSync(display, False);
    XCloseDisplay(display);
    return sent ? 0 : 1;
}
