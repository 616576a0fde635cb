#include "kvdate/csv_reader.h"

namespace kvdate {

namespace {

// Builds one record field by field. A record that grows past the limits is read to its end
// but keeps no text and a single field, so that memory stays bounded.
class RecordBuilder {
public:
    explicit RecordBuilder(CsvRecord& record) : record_(record) {
        record_.problem.clear();
        for (std::string& field : record_.fields) field.clear();
    }

    void add(char c) {
        if (++bytes_ > CsvReader::kMaxRecordBytes) {
            overflow_ = "line longer than " + std::to_string(CsvReader::kMaxRecordBytes) + " bytes";
        }
        if (overflow_.empty()) current().push_back(c);
    }
    void endField() {
        if (++count_ >= CsvReader::kMaxFields && overflow_.empty()) {
            overflow_ = "more than " + std::to_string(CsvReader::kMaxFields) + " fields";
        }
    }
    void note(const char* problem) {
        if (record_.problem.empty()) record_.problem = problem;
    }
    void finish() {
        if (overflow_.empty()) {
            record_.fields.resize(count_ + 1);
            return;
        }
        record_.fields.resize(1);
        record_.fields.front().clear();
        record_.problem = overflow_;
    }

private:
    std::string& current() {
        if (record_.fields.size() <= count_) record_.fields.resize(count_ + 1);
        return record_.fields[count_];
    }

    CsvRecord& record_;
    std::size_t count_ = 0;
    std::size_t bytes_ = 0;
    std::string overflow_;
};

}  // namespace

void CsvReader::refill() {
    if (ended_) return;
    in_.read(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    size_ = static_cast<std::size_t>(in_.gcount());
    pos_ = 0;
    if (size_ == 0) ended_ = true;
}

int CsvReader::peek() {
    if (pos_ == size_) refill();
    return pos_ < size_ ? static_cast<unsigned char>(buffer_[pos_]) : -1;
}

int CsvReader::get() {
    const int c = peek();
    if (c >= 0) ++pos_;
    return c;
}

bool CsvReader::next(CsvRecord& record) {
    enum class State { FieldStart, Unquoted, Quoted, AfterQuote };

    // Blank lines are skipped before the record starts.
    int c = get();
    while (c == '\n' || (c == '\r' && peek() == '\n')) {
        if (c == '\r') get();
        c = get();
    }
    if (c < 0) return false;

    RecordBuilder builder(record);
    State state = State::FieldStart;
    for (; c >= 0; c = get()) {
        const bool lineBreak = c == '\n' || (c == '\r' && peek() == '\n');
        if (state == State::Quoted) {
            if (c == '"') {
                state = State::AfterQuote;
            } else {
                builder.add(static_cast<char>(c));
            }
            continue;
        }
        if (lineBreak) {
            if (c == '\r') get();
            break;
        }
        if (c == ',') {
            builder.endField();
            state = State::FieldStart;
        } else if (c == '"' && state == State::FieldStart) {
            state = State::Quoted;
        } else if (c == '"' && state == State::AfterQuote) {
            builder.add('"');  // a doubled quote inside a quoted field
            state = State::Quoted;
        } else {
            if (c == '"') builder.note("quote inside an unquoted field");
            if (state == State::AfterQuote) builder.note("text after a closing quote");
            builder.add(static_cast<char>(c));
            state = State::Unquoted;
        }
    }
    if (state == State::Quoted) builder.note("quoted field not closed at the end of the input");
    builder.finish();
    return true;
}

}  // namespace kvdate
