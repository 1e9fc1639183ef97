#pragma once
// Runs the registered benchmarks and then prints, for each speed goal, the
// floor, the action and their ratio against the goal, all from this run. A
// benchmark run with repetitions counts by its median.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

struct SpeedGoal
{
    std::string action; // benchmark name, e.g. "BM_Csv/20000"
    std::string floor;
    double maxRatio;
};

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints one line per goal; false when a goal is missed or not measured.
    bool PrintGoals(const std::vector<SpeedGoal>& goals) const
    {
        bool met = true;
        std::printf("\n");
        for (const SpeedGoal& goal : goals) {
            const auto action = Find(goal.action);
            const auto floor = Find(goal.floor);
            if (action == m_times.end() || floor == m_times.end() || floor->second <= 0.0) {
                std::printf("%s: not measured\n", goal.action.c_str());
                met = false;
                continue;
            }
            const double ratio = action->second / floor->second;
            const bool ok = ratio <= goal.maxRatio;
            met = met && ok;
            std::printf("floor %-32s %10.3f\naction %-31s %10.3f\nratio %.2f (goal <= %.1f) %s\n\n",
                        goal.floor.c_str(), floor->second, goal.action.c_str(), action->second,
                        ratio, goal.maxRatio, ok ? "met" : "MISSED");
        }
        return met;
    }

private:
    std::map<std::string, double>::const_iterator Find(const std::string& name) const
    {
        const auto median = m_times.find(name + "/repeats:5_median");
        return median != m_times.end() ? median : m_times.find(name);
    }

    std::map<std::string, double> m_times;
};

// The main of a goal benchmark: runs everything, prints the goals.
inline int RunWithGoals(int argc, char** argv, const std::vector<SpeedGoal>& goals)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.PrintGoals(goals) ? 0 : 1;
}
