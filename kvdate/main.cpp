#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "kvdate/command_line.h"
#include "kvdate/standard_streams.h"

int main(int argc, char** argv) {
    // Batches write a line at a time: a large buffer keeps the system calls few.
    std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
    kvdate::StandardInputBuffer inBuffer(stdin);
    kvdate::StandardOutputBuffer outBuffer(stdout);
    std::istream in(&inBuffer);
    std::ostream out(&outBuffer);
    // A failed read or write reaches runCommandLine as the StreamError that says why.
    in.exceptions(std::ios::badbit);
    out.exceptions(std::ios::badbit);
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return kvdate::runCommandLine(args, in, out, std::cerr);
}
