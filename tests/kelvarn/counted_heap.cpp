#include "tests/kelvarn/counted_heap.h"

#include <cstdlib>
#include <new>

namespace {

bool counting = false;
counted_heap::Counts counts;

}  // namespace

namespace counted_heap {

void start() {
    counts = {};
    counting = true;
}

Counts now() {
    return counts;
}

Counts stop() {
    counting = false;
    return counts;
}

}  // namespace counted_heap

void* operator new(std::size_t size) {
    if (counting) ++counts.allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    if (counting && p != nullptr) ++counts.releases;
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    ::operator delete(p);
}
