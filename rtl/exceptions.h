#pragma once

#include <exception>
#include <string>
#include <utility>

namespace rtl {

// The base of the layer's exceptions: a message meant for the user. It derives from
// std::exception so that code knowing only the standard library (a test runner, the terminate
// handler, a catch-all report) still shows the text; what() and Message() give the same text.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}

    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A value that cannot be converted, such as year, month and day that make no date.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

}  // namespace rtl
