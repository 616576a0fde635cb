#include "kvdate/csv_reader.h"

#include "kvdate/input_error.h"

namespace kvdate {

namespace {

// Builds one record field by field, within the limits.
class RecordBuilder {
public:
    explicit RecordBuilder(CsvRecord& record, std::size_t line) : record_(record) {
        record_.problem.clear();
        record_.line = line;
        record_.fatal = false;
        for (std::string& field : record_.fields) field.clear();
    }

    // False when the record grows past kMaxRecordBytes.
    bool add(char c) {
        if (++bytes_ > CsvReader::kMaxRecordBytes) return false;
        current().push_back(c);
        return true;
    }
    // False when the record grows past kMaxFields.
    bool endField() { return ++count_ < CsvReader::kMaxFields; }
    void note(const char* problem) {
        if (record_.problem.empty()) record_.problem = problem;
    }
    void finish() { record_.fields.resize(count_ + 1); }
    // The record as one empty field with a fatal problem.
    void fail(std::string problem) {
        record_.fields.resize(1);
        record_.fields.front().clear();
        record_.problem = std::move(problem);
        record_.fatal = true;
    }

private:
    std::string& current() {
        if (record_.fields.size() <= count_) record_.fields.resize(count_ + 1);
        return record_.fields[count_];
    }

    CsvRecord& record_;
    std::size_t count_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace

void CsvReader::refill() {
    if (ended_) return;
    // A read error is not the end of the input: the lines after it would be lost unnoticed. The
    // bytes read before it are still given, and the error when more are needed.
    if (failed_) throw StreamError("cannot read standard input", 0);
    in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    failed_ = in_.bad();
    size_ = static_cast<std::size_t>(in_.gcount());
    pos_ = 0;
    if (size_ == 0 && failed_) throw StreamError("cannot read standard input", 0);
    if (size_ == 0) ended_ = true;
}

int CsvReader::peek() {
    if (pos_ == size_) refill();
    return pos_ < size_ ? static_cast<unsigned char>(buffer_[pos_]) : -1;
}

int CsvReader::get() {
    const int c = peek();
    if (c >= 0) ++pos_;
    // A line ends at LF, at CRLF (counted at its LF) or at a CR alone.
    if (c == '\n' || (c == '\r' && peek() != '\n')) ++line_;
    return c;
}

// Spreadsheets often begin a UTF-8 file with the byte-order mark EF BB BF; it is no part of the
// first field's name.
void CsvReader::skipByteOrderMark() {
    constexpr unsigned char kMark[] = {0xEF, 0xBB, 0xBF};
    if (peek() < 0 || size_ - pos_ < sizeof kMark) return;
    for (std::size_t i = 0; i < sizeof kMark; ++i)
        if (static_cast<unsigned char>(buffer_[pos_ + i]) != kMark[i]) return;
    pos_ += sizeof kMark;
}

bool CsvReader::next(CsvRecord& record) {
    enum class State { FieldStart, Unquoted, Quoted, AfterQuote };
    if (ended_ && pos_ == size_) return false;
    if (line_ == 1 && pos_ == 0) skipByteOrderMark();

    // Blank lines are skipped before the record starts.
    int c = get();
    while (c == '\n' || c == '\r') {
        if (c == '\r' && peek() == '\n') get();
        c = get();
    }
    if (c < 0) return false;

    RecordBuilder builder(record, line_);
    // After a fatal problem nothing more is read.
    const auto stop = [&](std::string problem) {
        builder.fail(std::move(problem));
        ended_ = true;
        pos_ = size_ = 0;
        return true;
    };
    const auto tooLong = [](const char* what, const char* after) {
        return std::string(what) + std::to_string(kMaxRecordBytes) + " bytes" + after;
    };
    State state = State::FieldStart;
    for (; c >= 0; c = get()) {
        const bool lineBreak = c == '\n' || c == '\r';
        if (state == State::Quoted) {
            if (c == '"') {
                state = State::AfterQuote;
            } else if (!builder.add(static_cast<char>(c))) {
                return stop(tooLong("quoted field runs past ", " without its closing quote"));
            }
            continue;
        }
        if (lineBreak) {
            if (c == '\r' && peek() == '\n') get();
            break;
        }
        if (c == ',') {
            if (!builder.endField())
                return stop("more than " + std::to_string(kMaxFields) + " fields");
            state = State::FieldStart;
        } else if (c == '"' && state == State::FieldStart) {
            state = State::Quoted;
        } else if (c == '"' && state == State::AfterQuote) {
            // a doubled quote inside a quoted field
            if (!builder.add('"'))
                return stop(tooLong("quoted field runs past ", " without its closing quote"));
            state = State::Quoted;
        } else {
            if (c == '"') builder.note("quote inside an unquoted field");
            if (state == State::AfterQuote) builder.note("text after a closing quote");
            if (!builder.add(static_cast<char>(c))) return stop(tooLong("line longer than ", ""));
            state = State::Unquoted;
        }
    }
    if (state == State::Quoted) return stop("quoted field not closed at the end of the input");
    builder.finish();
    return true;
}

}  // namespace kvdate
