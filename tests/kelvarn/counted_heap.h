#pragma once

// Counts the calls of the global operator new and delete while counting is on. The program that
// includes this links counted_heap.cpp, which replaces both operators; in a file of their own,
// so that the compiler never sees malloc and free paired with new and delete. Counting is for
// one thread at a time: a thread started while counting may count as long as the starting
// thread waits for it.

namespace counted_heap {

struct Counts {
    int allocations = 0;
    int releases = 0;

    Counts since(Counts earlier) const {
        return {allocations - earlier.allocations, releases - earlier.releases};
    }
};

void start();
Counts now();
Counts stop();

template <class F>
Counts during(F&& f) {
    start();
    f();
    return stop();
}

}  // namespace counted_heap
