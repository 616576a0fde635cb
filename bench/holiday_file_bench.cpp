// Holiday files of every shape that once cost minutes or gigabytes, each up to the size cap:
// every one must be read or refused within 5 s and 300 MiB. Each benchmark writes its file once
// (to the temporary directory, removed at the end) and reads it with addHolidaysFromFile, as
// the programs do; the time is the wall time of the read, and peak_MiB the process's peak
// resident memory during it (VmHWM, reset before each read through /proc/self/clear_refs), the
// program and libical included: Linux and glibc only. within_limits is 1 when both hold, refused 1
// when the file was refused.
//
// Release build:
//   <build dir>/bench/holiday_file_bench --benchmark_repetitions=3

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "kelvarn/import/holiday_file.h"
#include "kelvarn/kv_exception.h"

namespace {

constexpr double kSecondsAllowed = 5.0;
constexpr double kMiBAllowed = 300.0;
constexpr std::size_t kMiB = std::size_t{1} << 20;

const std::string kHead = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Kelvarn//Bench//EN\r\n";
const std::string kTail = "END:VCALENDAR\r\n";

// Appends `line` until the text is `bytes` long, at most.
void fill(std::string& text, const std::string& line, std::size_t bytes) {
    while (text.size() + line.size() <= bytes) text += line;
}

// The shapes. Each makes the text of one file.

// Components nested in each other, 3 MB of them.
std::string nested() {
    std::string text = kHead;
    fill(text, "BEGIN:X-A\r\n", 3 * kMiB);
    return text;
}

// 60 MB of the shortest lines inside one event.
std::string tinyLines() {
    std::string text = kHead + "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20230508\r\n";
    fill(text, "X:1\r\n", 60 * kMiB);
    return text + "END:VEVENT\r\n" + kTail;
}

// 10,500 events of a rule that occurs once in 28 years or more: 29 February on a Monday.
std::string rareRules() {
    std::string text = kHead;
    for (int i = 0; i < 10500; ++i)
        text += "BEGIN:VEVENT\r\nUID:" + std::to_string(i) +
                "\r\nDTSTART;VALUE=DATE:19040229\r\n"
                "RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29;BYDAY=MO\r\nEND:VEVENT\r\n";
    return text + kTail;
}

// A yearly rule with 2 million EXDATE lines.
std::string exdateLines() {
    std::string text =
        kHead + "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:19000101\r\nRRULE:FREQ=YEARLY\r\n";
    for (int i = 0; i < 2000000; ++i) text += "EXDATE;VALUE=DATE:19000102\r\n";
    return text + "END:VEVENT\r\n" + kTail;
}

// A yearly rule from 1900 less 199,000 excluded dates in lists of 7,960, within the limits:
// each of its 683 occurrences is looked up among them.
std::string exdateLists() {
    std::string text =
        kHead + "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:19000101\r\nRRULE:FREQ=YEARLY\r\n";
    for (int line = 0; line < 25; ++line) {
        text += "EXDATE;VALUE=DATE:20000102";
        for (int i = 1; i < 7960; ++i) text += ",20000102";
        text += "\r\n";
    }
    return text + "END:VEVENT\r\n" + kTail;
}

// 60 MB of lines of 100 parameters each.
std::string parameters() {
    std::string line = "X-A";
    for (int i = 0; i < 100; ++i) line += ";P=1";
    line += ":1\r\n";
    std::string text = kHead + "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20230508\r\n";
    fill(text, line, 60 * kMiB);
    return text + "END:VEVENT\r\n" + kTail;
}

// 60 MB of descriptions in lines just under the line limit.
std::string longLines() {
    const std::string line = "DESCRIPTION:" + std::string(kMiB - 16, 'd') + "\r\n";
    std::string text = kHead + "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20230508\r\n";
    fill(text, line, 60 * kMiB);
    return text + "END:VEVENT\r\n" + kTail;
}

// Every limit reached at once, and read: 145 yearly rules from 1900 (99,035 years searched),
// then one-day events to 199,800 content lines, each with a parameter and a description with
// three commas (199,345 parameters and list values), to 63 MB.
std::string atEveryLimit() {
    std::string text = kHead;
    for (int i = 0; i < 145; ++i)
        text +=
            "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:19000101\r\nRRULE:FREQ=YEARLY\r\nEND:VEVENT\r\n";
    const std::string description = "DESCRIPTION:a, b, c, " + std::string(1200, 'd') + "\r\n";
    for (int i = 0; i < 49800; ++i) {
        const int year = 2000 + i % 100;
        const int day = 1 + i / 100 % 28;
        text += "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:" + std::to_string(year) + "01" +
                (day < 10 ? "0" : "") + std::to_string(day) + "\r\n" + description +
                "END:VEVENT\r\n";
    }
    return text + kTail;
}

// A plain list of dates, 64 MB of them.
std::string dateList() {
    std::string text;
    fill(text, "2024-12-25\n", 64 * kMiB);
    return text;
}

// A file written once for the whole run, removed at exit.
class Fixture {
public:
    explicit Fixture(const std::string& name, const std::function<std::string()>& make) {
        path_ = std::filesystem::temp_directory_path() /
                ("kv-holiday-bench-" + std::to_string(getpid()) + "-" + name);
        std::ofstream(path_, std::ios::binary) << make();
    }
    ~Fixture() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

const Fixture& fixture(const std::string& name, const std::function<std::string()>& make) {
    static std::map<std::string, Fixture> fixtures;
    auto found = fixtures.find(name);
    if (found == fixtures.end()) found = fixtures.try_emplace(name, name, make).first;
    return found->second;
}

// The peak resident memory since the last reset, in MiB.
double peakMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return -1;
}

// Memory the previous read freed goes back to the system first, so that each read is measured
// from the program's own baseline.
void resetPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_ReadHolidayFile(benchmark::State& state, const char* name, std::string (*make)()) {
    const Fixture& file = fixture(name, make);
    double worstSeconds = 0;
    double worstMiB = 0;
    bool refused = false;
    for (auto _ : state) {
        resetPeak();
        const auto start = std::chrono::steady_clock::now();
        try {
            kelvarn::HolidayCalendar calendar;
            kelvarn::addHolidaysFromFile(calendar, file.path());
            refused = false;
        } catch (const kelvarn::KVException& e) {
            refused = true;
            state.SetLabel(e.message());
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        worstSeconds = std::max(worstSeconds, seconds);
        worstMiB = std::max(worstMiB, peakMiB());
    }
    state.counters["file_MiB"] =
        static_cast<double>(std::filesystem::file_size(file.path())) / static_cast<double>(kMiB);
    state.counters["peak_MiB"] = worstMiB;
    state.counters["refused"] = refused ? 1 : 0;
    state.counters["within_limits"] =
        worstSeconds <= kSecondsAllowed && worstMiB <= kMiBAllowed ? 1 : 0;
}

#define KV_HOLIDAY_FILE(shape)                                  \
    BENCHMARK_CAPTURE(BM_ReadHolidayFile, shape, #shape, shape) \
        ->UseManualTime()                                       \
        ->Iterations(1)                                         \
        ->Unit(benchmark::kMillisecond)

KV_HOLIDAY_FILE(nested);
KV_HOLIDAY_FILE(tinyLines);
KV_HOLIDAY_FILE(rareRules);
KV_HOLIDAY_FILE(exdateLines);
KV_HOLIDAY_FILE(exdateLists);
KV_HOLIDAY_FILE(parameters);
KV_HOLIDAY_FILE(longLines);
KV_HOLIDAY_FILE(atEveryLimit);
KV_HOLIDAY_FILE(dateList);

}  // namespace

BENCHMARK_MAIN();
