// Throughput of `kvdate batch`: a million deal lines through the CSV reader, the calculation
// and the CSV writer. The lines are made as they are read and the output is thrown away, so
// the peak resident size reported (from getrusage) is the batch's own memory plus the
// program's, and stays flat however many lines go through.
//
// Then a thousand lines whose calendar column names the same centres in every order and case,
// with a holiday file: the file is read once and each set of centres built once, however the
// lines spell it.
//
// Release build:
//   <build dir>/bench/kvdate_bench --benchmark_repetitions=5
//   --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "kvdate/batch.h"

namespace {

// A blotter's mix: every convention and basis, month ends, quoted pass-through text, a few
// failing lines.
constexpr std::array<const char*, 8> kLines = {
    "T0001,2023-06-30,3M,MF,ACT/360\n",           "T0002,2023-01-31,1M,F,ACT/365\n",
    "\"T0003, desk A\",2024-02-29,1Y,P,30/360\n", "T0004,2023-09-20,F4,IMM,30E/360\n",
    "T0005,2023-03-31,FRA2,MF,30E+/360\n",        "T0006,2023-06-30,10Y,MF,ACT/ACT\n",
    "T0007,2023-02-30,3M,MF,ACT/360\n",           "T0008,2023-06-30,4M,MF,ACT/360\n",
};

// The header, then `lines` deal lines, made one at a time.
class GeneratedDeals : public std::streambuf {
public:
    explicit GeneratedDeals(std::int64_t lines) : left_(lines) {
        current_ = "trade,start,tenor,convention,basis\n";
        setg(current_.data(), current_.data(), current_.data() + current_.size());
    }

protected:
    int_type underflow() override {
        if (left_ == 0) return traits_type::eof();
        current_ = kLines[static_cast<std::size_t>(left_-- % kLines.size())];
        setg(current_.data(), current_.data(), current_.data() + current_.size());
        return traits_type::to_int_type(current_.front());
    }

private:
    std::int64_t left_;
    std::string current_;
};

// Counts the bytes written and keeps none.
class CountingSink : public std::streambuf {
public:
    std::int64_t bytes = 0;

protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        bytes += n;
        return n;
    }
    int_type overflow(int_type c) override {
        ++bytes;
        return c;
    }
};

double peakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_BatchMillionLines(benchmark::State& state) {
    const std::int64_t lines = state.range(0);
    std::int64_t written = 0;
    for (auto _ : state) {
        GeneratedDeals deals(lines);
        std::istream in(&deals);
        CountingSink sink;
        std::ostream out(&sink);
        benchmark::DoNotOptimize(kvdate::runBatch(in, out, {}));
        written = sink.bytes;
    }
    state.SetItemsProcessed(state.iterations() * lines);
    state.counters["lines_per_s"] = benchmark::Counter(
        static_cast<double>(lines), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["output_MiB"] = static_cast<double>(written) / (1 << 20);
    state.counters["peak_rss_MiB"] = peakResidentMiB();
}
BENCHMARK(BM_BatchMillionLines)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_BatchCentresInEveryOrder(benchmark::State& state) {
    constexpr std::array<const char*, 6> kCentres = {"GBLO+USNY",      "USNY+GBLO",
                                                     "usny+gblo",      "EUTA+GBLO+USNY",
                                                     "USNY+EUTA+GBLO", "gblo+euta+usny"};
    std::string input = "start,tenor,calendar\n";
    for (std::size_t i = 0; i < 1000; ++i)
        input += std::string("2024-03-25,1W,") + kCentres[i % kCentres.size()] + "\n";
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("kvdate-bench-" + std::to_string(getpid()));
    {
        std::ofstream holidays(file);
        for (int year = 1970; year <= 2100; ++year) holidays << year << "-04-02\n";
    }
    const kvdate::BatchOptions options{.calendar = "", .holidayFiles = {file.string()}};
    for (auto _ : state) {
        std::istringstream in(input);
        CountingSink sink;
        std::ostream out(&sink);
        benchmark::DoNotOptimize(kvdate::runBatch(in, out, options));
    }
    std::filesystem::remove(file);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_BatchCentresInEveryOrder)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
