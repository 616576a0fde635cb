// kvdate's command line on any arguments: the input split at NUL bytes into arguments. Also
// reads the first argument as an ISO date. Properties: the exit status is 0, 1 or 2 and
// nothing escapes runCommandLine; on failure standard output stays empty; a date that parses
// lies in the dates kvdate computes and prints back as the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "kvdate/command_line.h"
#include "kvdate/input_error.h"
#include "kvdate/iso_date.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args;
    std::size_t start = 0;
    bool fileNext = false;
    for (std::size_t nul = text.find('\0'); start <= text.size() && args.size() < 64;
         nul = text.find('\0', start)) {
        std::string arg = text.substr(start, nul == std::string::npos ? nul : nul - start);
        // The fuzzer must not open files of its own choosing (a named pipe or /dev/zero would
        // hang it), so --holidays and its file name are left out.
        if (fileNext || arg.starts_with("--holidays")) {
            fileNext = arg == "--holidays";
        } else {
            args.push_back(std::move(arg));
        }
        if (nul == std::string::npos) break;
        start = nul + 1;
    }

    if (!args.empty()) {
        try {
            const std::string& date = args.front();
            const kelvarn::KVDate parsed = kvdate::parseIsoDate(date);
            if (parsed.year < kvdate::kFirstExactYear) std::abort();
            if (kvdate::formatIsoDate(parsed) != date) std::abort();
        } catch (const kvdate::InputError&) {
        }
    }

    std::istringstream in("start,tenor\n2023-06-30,3M\n");
    std::ostringstream out;
    std::ostringstream err;
    const int status = kvdate::runCommandLine(args, in, out, err);
    if (status < 0 || status > 2) std::abort();
    const bool batch = !args.empty() && args.front() == "batch";
    if (status != 0 && !batch && !out.str().empty()) std::abort();
    if (status != 0 && err.str().empty()) std::abort();
    return 0;
}
