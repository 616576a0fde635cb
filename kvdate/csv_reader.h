#pragma once

#include <array>
#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace kvdate {

// One CSV record: its fields, what was wrong with it ("" when nothing was), and the line of the
// input it begins on. A fatal problem means the reader lost track of where records end (a quote
// left open, a record past the limits): nothing after it can be read.
struct CsvRecord {
    std::vector<std::string> fields;
    std::string problem;
    std::size_t line = 0;
    bool fatal = false;
};

// Reads RFC 4180 CSV one record at a time: fields separated by commas, records ended by CRLF,
// LF or a CR alone (as older spreadsheets on the Mac write), a UTF-8 byte-order mark before the
// first record skipped, fields in double quotes holding commas, line breaks and doubled quotes.
// Memory stays flat however long the input: the reader holds one buffer of input and one record.
//
// Lenient where a line can still be read: a quote inside an unquoted
// field or text after a closing quote is kept as data with a problem noted. Lines with no
// characters at all are skipped.
//
// Where a record cannot be told from the next, the problem is fatal and the reader stops: a
// quoted field still open at the end of the input, or a record that grows past kMaxRecordBytes
// or kMaxFields (a stray quote makes a quoted field of every line after it). Such a record is
// given as one empty field with the problem, read no further, and next() gives no more records.
// A read error of the stream (badbit) throws StreamError rather than ending the input, once the
// bytes read before it are used.
class CsvReader {
public:
    static constexpr std::size_t kMaxRecordBytes = 1 << 20;
    static constexpr std::size_t kMaxFields = 1 << 12;

    explicit CsvReader(std::istream& in) : in_(in) {}

    // The next record, or false at the end of the input or after a fatal problem. `record` is
    // reused, so that its strings keep their capacity from line to line.
    bool next(CsvRecord& record);

private:
    // The next byte, or -1 at the end of the input.
    int get();
    int peek();
    void refill();
    void skipByteOrderMark();

    std::istream& in_;
    std::array<char, 1 << 16> buffer_{};
    std::size_t pos_ = 0;
    std::size_t size_ = 0;
    std::size_t line_ = 1;  // of the next byte
    bool ended_ = false;
    bool failed_ = false;  // the stream set badbit
};

}  // namespace kvdate
