#pragma once

// Counts the calls of the global operator new and delete while a function runs. The program
// that includes this links counted_heap.cpp, which replaces both operators; in a file of their
// own, so that the compiler never sees malloc and free paired with new and delete.

namespace counted_heap {

struct Counts {
    int allocations = 0;
    int releases = 0;
};

void start();
Counts stop();

template <class F>
Counts during(F&& f) {
    start();
    f();
    return stop();
}

}  // namespace counted_heap
