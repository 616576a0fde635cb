#pragma once

#include <array>
#include <cstdio>
#include <streambuf>

namespace kvdate {

// The process's standard input and output as stream buffers over the C library's stdin and
// stdout that never take a failure for success: a write that does not go through (a full disk,
// a closed pipe) and a read error throw StreamError with the C library's errno. A stream over
// them with badbit in its exceptions mask passes that StreamError on to the caller, instead of
// ending the output early or the input as if it had ended there.
class StandardOutputBuffer : public std::streambuf {
public:
    explicit StandardOutputBuffer(std::FILE* file) : file_(file) {}

protected:
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int_type overflow(int_type c) override;
    int sync() override;

private:
    [[noreturn]] void fail() const;

    std::FILE* file_;
};

class StandardInputBuffer : public std::streambuf {
public:
    explicit StandardInputBuffer(std::FILE* file) : file_(file) {}

protected:
    int_type underflow() override;

private:
    std::FILE* file_;
    std::array<char, 1 << 16> buffer_{};
    int pendingError_ = 0;  // the errno of a read that failed after it gave some bytes
    bool failed_ = false;
};

}  // namespace kvdate
