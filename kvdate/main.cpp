#include <iostream>
#include <string>
#include <vector>

#include "kvdate/command_line.h"

int main(int argc, char** argv) {
    // Batches write a line at a time; C++ streams that do not wait on C's stdio keep that fast.
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return kvdate::runCommandLine(args, std::cin, std::cout, std::cerr);
}
