#pragma once

// A recording stand-in for the desktop's URL opener (xdg-open), for tests of what the program
// hands to the browser.

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/temp_dir.h"

// Puts dir first on PATH, or makes it the whole PATH, for the lifetime of the object.
class PathChange {
public:
    PathChange(const std::filesystem::path& dir, bool keepTheRest) {
        const char* old = getenv("PATH");
        if (old != nullptr) old_ = old;
        const std::string path = keepTheRest && old_ ? dir.string() + ':' + *old_ : dir.string();
        setenv("PATH", path.c_str(), 1);
    }
    ~PathChange() {
        if (old_) {
            setenv("PATH", old_->c_str(), 1);
        } else {
            unsetenv("PATH");
        }
    }
    PathChange(const PathChange&) = delete;
    PathChange& operator=(const PathChange&) = delete;

private:
    std::optional<std::string> old_;
};

// An xdg-open in a directory of its own that records how it was called.
class RecordingOpener {
public:
    RecordingOpener() {
        if (dir_.path().empty()) return;
        const std::filesystem::path opener = dir_.path() / "xdg-open";
        // Writes the argument count and the arguments, each ended by a zero byte, then renames
        // the record into place so that it is never seen half-written.
        std::ofstream(opener) << "#!/bin/sh\n"
                              << "{ printf '%s\\0' \"$#\"; printf '%s\\0' \"$@\"; } > '"
                              << (dir_.path() / "args.tmp").string() << "' && mv '"
                              << (dir_.path() / "args.tmp").string() << "' '" << record().string()
                              << "'\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }

    // Empty when the directory could not be made.
    const std::filesystem::path& dir() const { return dir_.path(); }

    // What the stand-in recorded: its argument count and arguments, zero-terminated each. The
    // opener runs detached, so this waits for the record, with a deadline against hanging.
    std::string recorded() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!std::filesystem::exists(record()) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::ifstream file(record(), std::ios::binary);
        std::string contents{std::istreambuf_iterator<char>(file),
                             std::istreambuf_iterator<char>()};
        std::filesystem::remove(record());
        return contents;
    }

    static std::string oneArgument(const std::string& argument) {
        return std::string("1\0", 2) + argument + '\0';
    }

private:
    std::filesystem::path record() const { return dir_.path() / "args"; }

    TempDir dir_;
};
