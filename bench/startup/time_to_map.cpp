// Starts a program and measures how long it takes until its top-level window with a given title
// is mapped on the X server, then closes that window the way a window manager's close button
// does (WM_DELETE_WINDOW), waits for the program to end and reports its peak resident memory.
//
// Usage: kv_time_to_map [--timeout SECONDS] TITLE PROGRAM [ARGUMENT...]
// Prints "startup_ms N" and "peak_rss_kib N" on standard output; the program's own standard
// output goes to standard error. Exits 0 when the window appeared and the program then ended
// with exit code 0, 1 on any other outcome, 2 on wrong usage.
//
// Runs without a window manager (Xvfb): top-level windows are children of the root window, so
// their MapNotify events arrive through SubstructureNotifyMask on the root.

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/x11_close_request.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kPollSlice{20};
constexpr std::chrono::seconds kExitGrace{5};

struct Child {
    pid_t pid = 0;
    std::optional<int> status;
    rusage usage{};
};

// A window may vanish between its MapNotify and the reading of its title.
int IgnoreBadWindow(Display*, XErrorEvent* error) {
    if (error->error_code != BadWindow) std::fprintf(stderr, "X error %d\n", error->error_code);
    return 0;
}

std::string TitleOf(Display* display, Window window) {
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8String = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8String, &type, &format,
                           &count, &remaining, &data) == Success &&
        data != nullptr) {
        title.assign(reinterpret_cast<const char*>(data), count);
        XFree(data);
        return title;
    }
    char* name = nullptr;
    if (XFetchName(display, window, &name) != 0 && name != nullptr) {
        title = name;
        XFree(name);
    }
    return title;
}

bool Spawn(Child& child, char** argv) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    const int error = posix_spawn(&child.pid, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(error));
    return error == 0;
}

bool Reaped(Child& child) {
    if (child.status) return true;
    int status = 0;
    if (wait4(child.pid, &status, WNOHANG, &child.usage) == child.pid) child.status = status;
    return child.status.has_value();
}

// Waits for the mapping of a top-level window titled `title`; nullopt if the program ended or
// the deadline passed first.
std::optional<Window> WaitForWindow(Display* display, Child& child, const std::string& title,
                                    Clock::time_point deadline) {
    pollfd connection{.fd = ConnectionNumber(display), .events = POLLIN, .revents = 0};
    while (Clock::now() < deadline && !Reaped(child)) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && TitleOf(display, event.xmap.window) == title) {
                return event.xmap.window;
            }
        }
        poll(&connection, 1, static_cast<int>(kPollSlice.count()));
    }
    return std::nullopt;
}

bool WaitForExit(Child& child, std::chrono::nanoseconds limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    while (!Reaped(child) && Clock::now() < deadline) std::this_thread::sleep_for(kPollSlice);
    return child.status.has_value();
}

// Ends a program that did not end by itself: SIGTERM, then SIGKILL.
void Stop(Child& child) {
    if (Reaped(child)) return;
    kill(child.pid, SIGTERM);
    if (WaitForExit(child, kExitGrace)) return;
    kill(child.pid, SIGKILL);
    wait4(child.pid, nullptr, 0, &child.usage);
}

bool EndedCleanly(const Child& child) {
    return child.status && WIFEXITED(*child.status) && WEXITSTATUS(*child.status) == 0;
}

int Usage() {
    std::fprintf(stderr, "usage: kv_time_to_map [--timeout SECONDS] TITLE PROGRAM [ARGUMENT...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    std::chrono::seconds timeout{30};
    if (argc > 2 && std::string(argv[1]) == "--timeout") {
        timeout = std::chrono::seconds(std::atoi(argv[2]));
        first = 3;
    }
    if (argc - first < 2 || timeout.count() <= 0) return Usage();
    const std::string title = argv[first];

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the X display %s\n", XDisplayName(nullptr));
        return 1;
    }
    XSetErrorHandler(IgnoreBadWindow);
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    Child child;
    const Clock::time_point start = Clock::now();
    if (!Spawn(child, argv + first + 1)) return 1;
    const std::optional<Window> window = WaitForWindow(display, child, title, start + timeout);
    const Clock::time_point mapped = Clock::now();

    if (window) {
        RequestClose(display, *window);
        WaitForExit(child, timeout);
    } else {
        std::fprintf(stderr, "no window titled \"%s\" was mapped %s\n", title.c_str(),
                     child.status ? "before the program ended" : "before the time-out");
    }
    Stop(child);
    XCloseDisplay(display);

    if (window) {
        const std::chrono::duration<double, std::milli> elapsed = mapped - start;
        std::printf("startup_ms %.3f\n", elapsed.count());
        // Linux reports ru_maxrss in KiB. It is at least the launcher's own resident size,
        // which posix_spawn's shared address space hands over at exec: a few MiB, far below
        // any Qt program's peak.
        std::printf("peak_rss_kib %ld\n", child.usage.ru_maxrss);
    }
    if (window && !EndedCleanly(child)) {
        std::fprintf(stderr, "%s did not end with exit code 0 after its window was closed\n",
                     argv[first + 1]);
    }
    return window && EndedCleanly(child) ? 0 : 1;
}
