#pragma once

namespace kelvarn {

// The library's one exception type. It carries a pointer to a fixed English text of static
// lifetime, which it neither owns nor frees, so copying it is copying the pointer. It has no
// base class: callers catch it by its own type.
class KVException {
public:
    explicit KVException(const char* text) noexcept : text_(text) {}
    const char* message() const noexcept { return text_; }

private:
    const char* text_;
};

}  // namespace kelvarn
