#pragma once

// Reads a fuzz input front to back as little-endian integers and raw doubles, so that seed
// inputs can be written field by field (corpus/make_seeds.py). Past the end every value reads
// as zero, so every input is a valid one.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool atEnd() const { return pos_ >= size_; }

    std::uint8_t byte() { return take<std::uint8_t>(); }
    std::int8_t int8() { return take<std::int8_t>(); }
    std::int32_t int32() { return take<std::int32_t>(); }
    // Any bit pattern: NaNs, infinities, subnormals and huge values included.
    double real() { return std::bit_cast<double>(take<std::uint64_t>()); }

private:
    template <class T>
    T take() {
        using U = std::make_unsigned_t<T>;
        U value = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) {
            const U b = pos_ < size_ ? data_[pos_++] : 0;
            value = static_cast<U>(value | static_cast<U>(b << (8 * i)));
        }
        return static_cast<T>(value);
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};
