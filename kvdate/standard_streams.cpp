#include "kvdate/standard_streams.h"

#include <cerrno>

#include "kvdate/input_error.h"

namespace kvdate {

std::streamsize StandardOutputBuffer::xsputn(const char* text, std::streamsize count) {
    if (count > 0 && std::fwrite(text, 1, static_cast<std::size_t>(count), file_) !=
                         static_cast<std::size_t>(count))
        fail();
    return count;
}

StandardOutputBuffer::int_type StandardOutputBuffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (std::fputc(traits_type::to_char_type(c), file_) == EOF) fail();
    return c;
}

int StandardOutputBuffer::sync() {
    if (std::fflush(file_) != 0) fail();
    return 0;
}

void StandardOutputBuffer::fail() const {
    throw StreamError("cannot write standard output", errno);
}

StandardInputBuffer::int_type StandardInputBuffer::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    // A read that failed after giving some bytes hands those on first, and fails the next time.
    if (failed_) throw StreamError("cannot read standard input", pendingError_);
    const std::size_t count = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    if (std::ferror(file_)) {
        failed_ = true;
        pendingError_ = errno;
        if (count == 0) throw StreamError("cannot read standard input", pendingError_);
    }
    if (count == 0) return traits_type::eof();
    setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
    return traits_type::to_int_type(*gptr());
}

}  // namespace kvdate
