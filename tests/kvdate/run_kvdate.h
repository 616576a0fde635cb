#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "kvdate/command_line.h"

// What one run of kvdate's command line gave, run in this process on string streams.
struct KvdateRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline KvdateRun runKvdate(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = kvdate::runCommandLine(args, in, out, err);
    return {status, out.str(), err.str()};
}
