// `kvdate batch` on any bytes as standard input. Properties: only InputError leaves runBatch,
// either before anything is written (a header it cannot use) or for a record that leaves the
// rest unreadable, naming its line; the output reads back as CSV with no problem, every record
// as wide as the header plus the five added columns; a line has an end date exactly when its
// error is empty, and a failed line has no warning.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "kvdate/batch.h"
#include "kvdate/csv_reader.h"
#include "kvdate/input_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    try {
        kvdate::runBatch(in, out, {});
    } catch (const kvdate::InputError& e) {
        if (out.str().empty()) return 0;  // refused before anything is written
        if (!std::string_view(e.what()).starts_with("line ")) std::abort();
    }

    std::istringstream written(out.str());
    kvdate::CsvReader reader(written);
    kvdate::CsvRecord record;
    if (!reader.next(record) || !record.problem.empty() || record.fields.size() < 7) std::abort();
    const std::size_t width = record.fields.size();
    while (reader.next(record)) {
        if (!record.problem.empty() || record.fields.size() != width) std::abort();
        const bool failed = !record.fields[width - 2].empty();
        if (failed == !record.fields[width - 5].empty()) std::abort();
        if (failed && !record.fields[width - 1].empty()) std::abort();
    }
    return 0;
}
