#pragma once

// The process's resident memory: sampled once per action, averaged over the first and over
// the last window of samples.

#include <unistd.h>

#include <cstdio>
#include <vector>

// Resident set size in bytes, from /proc/self/statm; 0 where that cannot be read.
inline long residentBytes() {
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) return 0;
    long size = 0, resident = 0;
    const int read = std::fscanf(statm, "%ld %ld", &size, &resident);
    std::fclose(statm);
    return read == 2 ? resident * sysconf(_SC_PAGESIZE) : 0;
}

// Keeps only the sum of the first window and the last window's samples, so that it does not
// grow itself while it watches.
class ResidentMemoryTrend {
public:
    explicit ResidentMemoryTrend(std::size_t window) : last_(window, 0) {}

    void sample(long bytes) {
        const std::size_t slot = count_ % last_.size();
        if (count_ < last_.size()) firstSum_ += bytes;
        lastSum_ += bytes - last_[slot];
        last_[slot] = bytes;
        ++count_;
    }

    // Whether the first and the last window no longer overlap.
    bool windowsApart() const { return count_ >= 2 * last_.size(); }
    double firstAverage() const { return static_cast<double>(firstSum_) / last_.size(); }
    double lastAverage() const { return static_cast<double>(lastSum_) / last_.size(); }

private:
    std::vector<long> last_;
    std::size_t count_ = 0;
    long firstSum_ = 0;
    long lastSum_ = 0;
};
