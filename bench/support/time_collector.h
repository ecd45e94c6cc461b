// What a benchmark's summary reads its figures from: each benchmark's time for a single
// run, or with repetitions their median and the fastest of them. On a shared machine
// noise only ever adds time, so the fastest repetition is the steadiest figure of the
// work itself; the summaries print both.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace benchsupport {

class TimeCollector : public benchmark::ConsoleReporter {
public:
    // In the benchmark's own unit, by function name.
    std::map<std::string, double> t, cpu;              // the single run, or the median
    std::map<std::string, double> fastest, fastestCpu; // the fastest repetition (the single run without)

    bool has(const std::string& a, const std::string& b) const { return t.count(a) && t.count(b); }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            const std::string name = r.run_name.function_name;
            if (r.run_type == Run::RT_Iteration) {
                const double real = r.GetAdjustedRealTime(), used = r.GetAdjustedCPUTime();
                if (r.repetitions <= 1) {
                    t[name] = real;
                    cpu[name] = used;
                }
                auto keepLeast = [&](std::map<std::string, double>& m, double v) {
                    auto it = m.find(name);
                    if (it == m.end())
                        m[name] = v;
                    else
                        it->second = std::min(it->second, v);
                };
                keepLeast(fastest, real);
                keepLeast(fastestCpu, used);
            } else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                t[name] = r.GetAdjustedRealTime();
                cpu[name] = r.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// The middle of a set of figures (the mean of the two middle ones for an even count).
inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace benchsupport
