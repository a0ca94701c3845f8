// NameTotal beside a loop that only sums the same code units: the ratio of the two is the cost
// of looking up letter values. Prints each ratio after the benchmark table: one for every run,
// repetition and aggregate (mean, median) that both benchmarks reported.

#include "reading.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

std::u16string Repeated(std::u16string_view pattern, std::size_t length)
{
    std::u16string name;
    while (name.size() < length)
        name += pattern;
    name.resize(length);
    return name;
}

// A name of letters, spaces, punctuation and a digit while its total stays under the ceiling.
// A longer one would stop NameTotal early, so it is made of code units without letter values
// (digits, punctuation, non-ASCII symbols), and both loops read every unit.
std::u16string NameOfLength(std::size_t length)
{
    std::u16string name = Repeated(u"Anna-Maria O'Neil, Jr. 3", length);
    if (engine::NameTotal(name) == engine::MaxNameTotal)
        name = Repeated(u"12-34, 56'78. \u00b7\u2014\u00bd", length);
    return name;
}

void BM_NameTotal(benchmark::State &state)
{
    const std::u16string name = NameOfLength(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::NameTotal(name));
}

void BM_PlainSum(benchmark::State &state)
{
    const std::u16string name = NameOfLength(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::int32_t sum = 0;
        for (char16_t unit : name)
            sum += unit;
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(BM_NameTotal)->Arg(16)->Arg(1000)->Arg(40000);
BENCHMARK(BM_PlainSum)->Arg(16)->Arg(1000)->Arg(40000);

// Pairs the two benchmarks' times per call by name length and by repetition or aggregate, and
// prints the ratio of every pair that is complete: a filter or an aggregates-only report may
// leave out either side.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred || !isTimePerCall(run))
                continue;
            Pair &pair = pairFor(label(run));
            const bool engine = run.run_name.function_name == "BM_NameTotal";
            (engine ? pair.nameTotal : pair.plainSum) = run.GetAdjustedRealTime();
        }
    }

    void PrintRatios() const
    {
        for (const Pair &pair : pairs) {
            if (pair.nameTotal && pair.plainSum)
                std::printf("NameTotal / plain sum, %s: %.2f\n", pair.label.c_str(),
                            *pair.nameTotal / *pair.plainSum);
        }
    }

private:
    struct Pair
    {
        std::string label;
        std::optional<double> nameTotal;
        std::optional<double> plainSum;
    };

    // The spread aggregates (standard deviation, coefficient of variation) are no time per
    // call, and a ratio of two spreads says nothing.
    static bool isTimePerCall(const Run &run)
    {
        return run.run_type == Run::RT_Iteration
            || (run.aggregate_unit == benchmark::kTime && run.aggregate_name != "stddev");
    }

    static std::string label(const Run &run)
    {
        std::string label = run.run_name.args + " code units";
        if (run.run_type == Run::RT_Aggregate)
            label += ", " + run.aggregate_name;
        else if (run.repetitions > 1)
            label += ", repetition " + std::to_string(run.repetition_index + 1);
        return label;
    }

    Pair &pairFor(const std::string &label)
    {
        for (Pair &pair : pairs) {
            if (pair.label == label)
                return pair;
        }
        return pairs.emplace_back(Pair {label, {}, {}});
    }

    // In the order the runs came, so that the ratios read like the table above them.
    std::vector<Pair> pairs;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
