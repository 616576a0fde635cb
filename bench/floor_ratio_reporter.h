#pragma once

// A console reporter that, after the usual table, states chosen benchmarks as ratios to floors
// measured in the same run: a ratio survives the load of a shared machine far better than a
// time does, since both sides slow down together.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

struct FloorRatio {
    const char* what;
    const char* measured;  // full benchmark names, arguments included ("BM_AddTenor/0")
    const char* floor;
    double target;  // the ratio not to exceed
};

class FloorRatioReporter : public benchmark::ConsoleReporter {
public:
    explicit FloorRatioReporter(std::vector<FloorRatio> ratios);
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::vector<FloorRatio> ratios;
    // CPU nanoseconds per iteration, one entry per repetition, by benchmark name; and the
    // medians, for a run that reports aggregates only.
    std::map<std::string, std::vector<double>> repetitions;
    std::map<std::string, double> medians;
};

}  // namespace bench
