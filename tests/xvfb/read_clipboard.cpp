// Prints the text on the X11 clipboard as UTF-8, as a program pasting it would get it, within 5
// seconds; exit code 1 when there is none.
// Usage: kv_read_clipboard

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <climits>
#include <cstdio>

namespace {

// The text the owner of the clipboard put in the property, or false when it gave none.
bool printProperty(Display* display, Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, LONG_MAX / 4, False, AnyPropertyType,
                           &type, &format, &count, &after, &data) != Success ||
        data == nullptr)
        return false;
    const bool whole = format == 8 && std::fwrite(data, 1, count, stdout) == count;
    XFree(data);
    return whole;
}

}  // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 2;
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom property = XInternAtom(display, "KV_PASTED", False);
    XConvertSelection(display, XInternAtom(display, "CLIPBOARD", False),
                      XInternAtom(display, "UTF8_STRING", False), property, window, CurrentTime);
    XFlush(display);
    int status = 1;
    for (int wait = 0; wait < 500 && status == 1; ++wait) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == SelectionNotify) {
                status = event.xselection.property != None &&
                                 printProperty(display, window, event.xselection.property)
                             ? 0
                             : 3;
            }
        }
        if (status == 1) usleep(10000);
    }
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return status == 0 ? 0 : 1;
}
