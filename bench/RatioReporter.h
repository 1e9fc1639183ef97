#pragma once
// Runs the registered benchmarks and then prints, for each speed goal, the
// floor, the action and their ratio against the goal, all from this run. A
// benchmark run with repetitions counts by its median unless the goal names
// another of its aggregates.

#include <benchmark/benchmark.h>

#include <algorithm>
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

    // The time of a run in its benchmark's unit; 0 when it did not run. A
    // repeated run gives its median, whether the name carries the
    // repetitions ("BM_Fill/2000/repeats:5") or not ("BM_Fill/2000"); a name
    // with an aggregate ("BM_Import/20000/repeats:5_min") gives that one.
    double Time(const std::string& name) const
    {
        auto it = m_times.find(name + "_median");
        if (it == m_times.end())
            it = FindRepeatedMedian(name);
        if (it == m_times.end())
            it = m_times.find(name);
        return it == m_times.end() ? 0.0 : it->second;
    }

    // Prints one line per goal; false when a goal is missed or not measured.
    bool PrintGoals(const std::vector<SpeedGoal>& goals) const
    {
        bool met = true;
        std::printf("\n");
        for (const SpeedGoal& goal : goals) {
            const double action = Time(goal.action);
            const double floor = Time(goal.floor);
            if (action <= 0.0 || floor <= 0.0) {
                std::printf("%s: not measured\n", goal.action.c_str());
                met = false;
                continue;
            }
            const double ratio = action / floor;
            const bool ok = ratio <= goal.maxRatio;
            met = met && ok;
            std::printf("floor %-32s %10.3f\naction %-31s %10.3f\nratio %.2f (goal <= %.1f) %s\n\n",
                        goal.floor.c_str(), floor, goal.action.c_str(), action, ratio, goal.maxRatio,
                        ok ? "met" : "MISSED");
        }
        return met;
    }

private:
    using Times = std::map<std::string, double>;

    // The median of "<name>/repeats:N", whatever N.
    Times::const_iterator FindRepeatedMedian(const std::string& name) const
    {
        const std::string prefix = name + "/repeats:";
        const std::string suffix = "_median";
        for (auto it = m_times.lower_bound(prefix); it != m_times.end() && it->first.rfind(prefix, 0) == 0;
             ++it) {
            const std::string& key = it->first;
            if (key.size() > suffix.size() && key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0)
                return it;
        }
        return m_times.end();
    }

    Times m_times;
};

// Five repetitions, reported by their median (a goal's floor and action
// count alike): a repetition disturbed by what else the machine does moves
// the median less than a mean, and unlike the fastest run the median cannot
// flatter a benchmark whose runs end in a sync to disk. With `iterations`,
// each repetition runs that many; goals then name the run
// "<name>/<arg>/iterations:<n>".
inline void MedianOfFive(benchmark::internal::Benchmark* b, int iterations = 0)
{
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    if (iterations > 0)
        b->Iterations(iterations);
}

// The main of a goal benchmark: runs everything, prints the goals; 1 when a
// goal is missed or not measured.
//
// The repetitions of all benchmarks run interleaved in a random order, so
// that a slow phase of the machine (a virtual machine's processor lent
// elsewhere for a few seconds) burdens floors and actions alike instead of
// whichever benchmark it falls on. A command line may turn it off with
// --benchmark_enable_random_interleaving=false.
inline int RunWithGoals(int argc, char** argv, const std::vector<SpeedGoal>& goals)
{
    static char interleaved[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + (argc > 0 ? 1 : 0), interleaved);
    arguments.push_back(nullptr);
    argc = static_cast<int>(arguments.size()) - 1;
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.PrintGoals(goals) ? 0 : 1;
}
