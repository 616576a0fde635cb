#pragma once

#include <array>
#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace kvdate {

// One CSV record: its fields, and what was wrong with it, if anything ("" when nothing was).
struct CsvRecord {
    std::vector<std::string> fields;
    std::string problem;
};

// Reads RFC 4180 CSV one record at a time: fields separated by commas, records ended by CRLF or
// LF, fields in double quotes holding commas, line breaks and doubled quotes. Memory stays
// flat however long the input: the reader holds one buffer of input and one record, and a
// record longer than kMaxRecordBytes or with more than kMaxFields fields is read to its end
// but kept as one empty field with the problem noted.
//
// Lenient where a line can still be read: a bare CR is data, and a quote inside an unquoted
// field or text after a closing quote is kept as data with a problem noted. Lines with no
// characters at all are skipped.
class CsvReader {
public:
    static constexpr std::size_t kMaxRecordBytes = 1 << 20;
    static constexpr std::size_t kMaxFields = 1 << 12;

    explicit CsvReader(std::istream& in) : in_(in) {}

    // The next record, or false at the end of the input. `record` is reused, so that its
    // strings keep their capacity from line to line.
    bool next(CsvRecord& record);

private:
    // The next byte, or -1 at the end of the input.
    int get();
    int peek();
    void refill();

    std::istream& in_;
    std::array<char, 1 << 16> buffer_{};
    std::size_t pos_ = 0;
    std::size_t size_ = 0;
    bool ended_ = false;
};

}  // namespace kvdate
