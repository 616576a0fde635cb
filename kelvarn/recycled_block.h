#pragma once

// Storage for the small objects the factories make. The window makes one convention and one
// day-count object for every recalculation and releases both at its end, so each thread keeps
// the last block released in a family and hands it to the family's next object: after the first
// recalculation nothing is taken from the global heap. An object too large for a block (a class
// a user derives) and a second object alive at the same time use the global heap as usual. The
// kept block goes back to the heap when the thread ends; later releases go straight there.

#include <cstddef>
#include <new>

namespace kelvarn {

template <class Family>
class RecycledBlock {
public:
    // Room for a pointer to the virtual table and a few bytes of state.
    static constexpr std::size_t kBlockSize = 2 * sizeof(void*);

    static void* allocate(std::size_t size) {
        if (size <= kBlockSize && slot_.kept != nullptr) {
            void* block = slot_.kept;
            slot_.kept = nullptr;
            return block;
        }
        return ::operator new(size <= kBlockSize ? kBlockSize : size);
    }

    static void release(void* block, std::size_t size) noexcept {
        if (size <= kBlockSize && slot_.kept == nullptr && !slot_.closed) {
            closer_.arm();
            slot_.kept = block;
            return;
        }
        ::operator delete(block);
    }

private:
    // Trivially destructible, so that it stays usable until the thread's storage goes.
    struct Slot {
        void* kept = nullptr;
        bool closed = false;
    };
    // Gives the kept block back when the thread ends; registered by its first use.
    struct Closer {
        void arm() noexcept {}
        ~Closer() {
            ::operator delete(slot_.kept);
            slot_.kept = nullptr;
            slot_.closed = true;
        }
    };

    static inline thread_local Slot slot_;
    static inline thread_local Closer closer_;
};

}  // namespace kelvarn
