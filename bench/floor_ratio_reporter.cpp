#include "bench/floor_ratio_reporter.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <utility>

namespace bench {

namespace {

double medianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

}  // namespace

FloorRatioReporter::FloorRatioReporter(std::vector<FloorRatio> ratios)
    : ratios(std::move(ratios)) {}

void FloorRatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        const std::string name = run.run_name.str();
        if (run.run_type == Run::RT_Iteration) {
            repetitions[name].push_back(run.cpu_accumulated_time * 1e9 /
                                        static_cast<double>(run.iterations));
        } else if (run.aggregate_name == "median") {
            medians[name] =
                run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }
}

void FloorRatioReporter::Finalize() {
    std::ostream& out = GetOutputStream();
    out << "\nRatios to floors measured in this run: CPU time per iteration, median of the "
           "repetitions\n(in brackets the measured row's fastest and slowest repetition over "
           "the floor's median)\n";
    for (const FloorRatio& ratio : ratios) {
        const auto measured = repetitions.find(ratio.measured);
        const auto floor = repetitions.find(ratio.floor);
        double measuredMedian = 0;
        double floorMedian = 0;
        if (measured != repetitions.end() && floor != repetitions.end()) {
            measuredMedian = medianOf(measured->second);
            floorMedian = medianOf(floor->second);
        } else if (medians.count(ratio.measured) != 0 && medians.count(ratio.floor) != 0) {
            measuredMedian = medians[ratio.measured];
            floorMedian = medians[ratio.floor];
        } else {
            continue;  // filtered out of this run
        }
        char line[256];
        const double value = measuredMedian / floorMedian;
        std::snprintf(line, sizeof line, "%-44s %6.2f", ratio.what, value);
        out << line;
        if (measured != repetitions.end() && floor != repetitions.end()) {
            const auto [fastest, slowest] =
                std::minmax_element(measured->second.begin(), measured->second.end());
            std::snprintf(line, sizeof line, "  (%.2f-%.2f)", *fastest / floorMedian,
                          *slowest / floorMedian);
            out << line;
        }
        std::snprintf(line, sizeof line, "  target %.2f %s\n", ratio.target,
                      value <= ratio.target ? "met" : "MISSED");
        out << line;
    }
}

}  // namespace bench
