// NameTotal beside a loop that only sums the same code units: the ratio of the two is the cost
// of looking up letter values. Prints each ratio after the benchmark table.

#include "reading.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

std::u16string MixedName(std::size_t length)
{
    const std::u16string_view pattern = u"Anna-Maria O'Neil, Jr. 3";
    std::u16string name;
    while (name.size() < length)
        name += pattern;
    name.resize(length);
    return name;
}

void BM_NameTotal(benchmark::State &state)
{
    const std::u16string name = MixedName(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::NameTotal(name));
}

void BM_PlainSum(benchmark::State &state)
{
    const std::u16string name = MixedName(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::int32_t sum = 0;
        for (char16_t unit : name)
            sum += unit;
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(BM_NameTotal)->Arg(16)->Arg(1000)->Arg(40000);
BENCHMARK(BM_PlainSum)->Arg(16)->Arg(1000)->Arg(40000);

// Keeps the time per call of every run, keyed by its name ("BM_NameTotal/16"), for the ratios.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            nanosecondsPerCall[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    void PrintRatios() const
    {
        for (const char *length : {"16", "1000", "40000"}) {
            const double engine = nanosecondsPerCall.at(std::string("BM_NameTotal/") + length);
            const double plain = nanosecondsPerCall.at(std::string("BM_PlainSum/") + length);
            std::printf("NameTotal / plain sum, %5s code units: %.2f\n", length, engine / plain);
        }
    }

private:
    std::map<std::string, double> nanosecondsPerCall;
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
