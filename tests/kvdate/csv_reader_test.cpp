// The CSV reader against inputs written out by hand from RFC 4180's grammar.

#include "kvdate/csv_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<kvdate::CsvRecord> readAll(const std::string& text) {
    std::istringstream in(text);
    kvdate::CsvReader reader(in);
    std::vector<kvdate::CsvRecord> records;
    kvdate::CsvRecord record;
    while (reader.next(record)) records.push_back(record);
    return records;
}

using Fields = std::vector<std::string>;

struct CsvCase {
    std::string text;
    std::vector<Fields> records;
    std::string problem;  // of the first record
};

// clang-format off
const CsvCase kCases[] = {
    {"",                               {},                                ""},
    {"a,b\n",                          {{"a", "b"}},                      ""},
    {"a,b\r\nc,d",                     {{"a", "b"}, {"c", "d"}},          ""},
    {"a,,\n",                          {{"a", "", ""}},                   ""},
    {",\n",                            {{"", ""}},                        ""},
    {"\"\"\n",                         {{""}},                            ""},
    {"\"a,b\",\"c\"\"d\"\n",           {{"a,b", "c\"d"}},                 ""},
    {"\"\"\"\"\n",                     {{"\""}},                          ""},
    {"\"line 1\nline 2\",x\n",         {{"line 1\nline 2", "x"}},         ""},
    {"\"line 1\r\nline 2\"\r\ny\r\n",  {{"line 1\r\nline 2"}, {"y"}},     ""},
    {"\n\r\na\n\n\r\nb\n\n",           {{"a"}, {"b"}},                    ""},
    {"a\rb,c\n",                       {{"a"}, {"b", "c"}},               ""},
    {"a,b\rc,d\r\r",                   {{"a", "b"}, {"c", "d"}},          ""},
    {"\"x\ry\"\rz",                     {{"x\ry"}, {"z"}},                 ""},
    {"\xEF\xBB\xBFstart,tenor\n",       {{"start", "tenor"}},              ""},
    {"\xEF\xBB\xBF",                     {},                                ""},
    {"a,\xEF\xBB\xBF\n",                {{"a", "\xEF\xBB\xBF"}},            ""},
    {" a , b \n",                      {{" a ", " b "}},                  ""},
    {"a\"b,c\n",                       {{"a\"b", "c"}},                   "quote inside an unquoted field"},
    {"\"a\"b,c\n",                     {{"ab", "c"}},                     "text after a closing quote"},
    {"\"abc\nd",                       {{""}},                            "quoted field not closed at the end of the input"},
};
// clang-format on

TEST(CsvReaderTest, RecordsAsTheGrammarReadsThem) {
    for (const CsvCase& c : kCases) {
        SCOPED_TRACE(c.text);
        const std::vector<kvdate::CsvRecord> records = readAll(c.text);
        ASSERT_EQ(records.size(), c.records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].fields, c.records[i]);
            EXPECT_EQ(records[i].problem, i == 0 ? c.problem : "");
        }
    }
}

TEST(CsvReaderTest, AProblemBelongsToItsOwnRecordOnly) {
    const std::vector<kvdate::CsvRecord> records = readAll("a\"b\nc\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].problem, "quote inside an unquoted field");
    EXPECT_EQ(records[1].problem, "");
    EXPECT_EQ(records[1].fields, Fields{"c"});
}

// The reader takes its input in blocks of 64 KiB; a CRLF or a doubled quote split between two
// blocks must read as if it were whole.
TEST(CsvReaderTest, LineBreaksAndQuotesSplitAcrossInputBlocks) {
    constexpr std::size_t kBlock = 1 << 16;
    const std::string before(kBlock - 1, 'x');
    const std::vector<kvdate::CsvRecord> crlf = readAll(before + "\r\ny\n");
    ASSERT_EQ(crlf.size(), 2u);
    EXPECT_EQ(crlf[0].fields, Fields{before});
    EXPECT_EQ(crlf[1].fields, Fields{"y"});

    const std::string quoted = "\"" + std::string(kBlock - 2, 'q');
    const std::vector<kvdate::CsvRecord> doubled = readAll(quoted + "\"\"z\"\n");
    ASSERT_EQ(doubled.size(), 1u);
    EXPECT_EQ(doubled[0].fields, Fields{std::string(kBlock - 2, 'q') + "\"z"});
    EXPECT_EQ(doubled[0].problem, "");
}

// Past its limits, or with a quote still open at the end, a record cannot be told from the
// ones after it: the reader gives it as one empty field with a fatal problem and the line it
// begins on, and stops there.
TEST(CsvReaderTest, ARecordThatLeavesTheRestUnreadableStopsTheReader) {
    const std::string huge(kvdate::CsvReader::kMaxRecordBytes + 10, 'h');
    const std::string full(kvdate::CsvReader::kMaxFields - 1, ',');
    const struct {
        std::string text;
        std::size_t records;  // the last one fatal
        std::size_t line;
        std::string problem;
    } kCases[] = {
        {"a\n\nb,\"c\nd\n", 2, 3, "quoted field not closed at the end of the input"},
        {"a\n" + huge + "\nnext\n", 2, 2, "line longer than 1048576 bytes"},
        {"a\r\nb,\"" + huge + "\"\nnext\n", 2, 2,
         "quoted field runs past 1048576 bytes without its closing quote"},
        {full + "\n" + full + ",\nz\n", 2, 2, "more than 4096 fields"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.problem);
        const std::vector<kvdate::CsvRecord> records = readAll(c.text);
        ASSERT_EQ(records.size(), c.records);
        EXPECT_FALSE(records.front().fatal);
        EXPECT_EQ(records.front().line, 1u);
        EXPECT_TRUE(records.back().fatal);
        EXPECT_EQ(records.back().line, c.line);
        EXPECT_EQ(records.back().problem, c.problem);
        EXPECT_EQ(records.back().fields, Fields{""});
    }
}

TEST(CsvReaderTest, FieldsUpToTheLimitAreKept) {
    const std::string full(kvdate::CsvReader::kMaxFields - 1, ',');
    const std::vector<kvdate::CsvRecord> records = readAll(full + "\nz\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields.size(), kvdate::CsvReader::kMaxFields);
    EXPECT_EQ(records[0].problem, "");
    EXPECT_EQ(records[1].fields, Fields{"z"});
}

// Records spanning lines, and blank lines skipped, keep the count of lines.
TEST(CsvReaderTest, EachRecordKnowsTheLineItBeginsOn) {
    const std::vector<kvdate::CsvRecord> records =
        readAll("a\r\n\n\"b\nc\",\"\r\n\"\nd\n\r\ne\r\rf");
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].line, 1u);
    EXPECT_EQ(records[1].line, 3u);
    EXPECT_EQ(records[1].fields, (Fields{"b\nc", "\r\n"}));
    EXPECT_EQ(records[2].line, 6u);
    EXPECT_EQ(records[3].line, 8u);
    EXPECT_EQ(records[4].line, 10u);
}

}  // namespace
