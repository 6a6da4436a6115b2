#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

// The console report, keeping for each benchmark (by the name it was registered with) its real time per
// iteration and its counters, so that a benchmark's main can print ratios and targets after the runs:
// the median of the repetitions when it ran several, else its single run. It finds them whether or not
// the command line asks for aggregates only.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            bool single = run.run_type == Run::RT_Iteration;
            const std::string& name = run.run_name.function_name;
            if (!median && !(single && !fromMedian[name]))
                continue;
            fromMedian[name] = median;
            Summary& summary = summaries[name];
            summary.seconds = run.real_accumulated_time / double(run.iterations);
            for (const auto& [counter, value] : run.counters)
                summary.counters[counter] = value;
        }
    }

    // Seconds per iteration, or none when the benchmark did not run (filtered out or failed).
    std::optional<double> Seconds(const std::string& name) const {
        auto found = summaries.find(name);
        return found == summaries.end() ? std::nullopt : std::optional<double>(found->second.seconds);
    }
    std::optional<double> Counter(const std::string& name, const std::string& counter) const {
        auto found = summaries.find(name);
        if (found == summaries.end())
            return std::nullopt;
        auto value = found->second.counters.find(counter);
        return value == found->second.counters.end() ? std::nullopt : std::optional<double>(value->second);
    }

private:
    struct Summary {
        double seconds = 0;
        std::map<std::string, double> counters;
    };
    std::map<std::string, Summary> summaries;
    std::map<std::string, bool> fromMedian;
};

// The arguments with `defaults` put before the user's, so that a flag on the command line wins over the
// benchmark's own default for it. The strings must outlive the benchmark's Initialize.
inline std::vector<char*> WithDefaultFlags(int argc, char** argv, std::vector<char*> defaults) {
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), defaults.begin(), defaults.end());
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    return arguments;
}
