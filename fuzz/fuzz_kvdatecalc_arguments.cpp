// The calculator program's own command line on any arguments: the input split at NUL bytes
// into arguments. Properties: --help and --version answer with text or not at all; reading the
// holidays either refuses with CommandLineError or gives a choice whose centres are known codes
// in the library's order, each once; nothing else escapes. No file is opened: the choice's
// calendar is not built.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "kelvarn/business_centres.h"

namespace {

void checkCentres(const kelvarn::HolidayChoice& choice) {
    const auto known = kelvarn::businessCentres();
    auto next = known.begin();
    for (const std::string& code : choice.centres) {
        next = std::find_if(next, known.end(),
                            [&](const kelvarn::BusinessCentre& c) { return c.code == code; });
        if (next == known.end()) std::abort();  // unknown, repeated or out of order
        ++next;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> args = {"kvdatecalc"};
    std::size_t start = 0;
    while (args.size() < 32) {
        const std::size_t nul = text.find('\0', start);
        args.push_back(text.substr(start, nul == std::string::npos ? nul : nul - start));
        if (nul == std::string::npos) break;
        start = nul + 1;
    }
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    const int argc = static_cast<int>(argv.size());

    if (const std::optional<std::string> answer = helpOrVersion(argc, argv.data())) {
        if (answer->empty()) std::abort();
    }
    try {
        if (const std::optional<kelvarn::HolidayChoice> choice =
                holidaysOfCommandLine(argc, argv.data())) {
            checkCentres(*choice);
        }
    } catch (const CommandLineError& e) {
        if (e.message.empty()) std::abort();
    }
    return 0;
}
