// Velmora's start and windows, timed: runs the two probes (uiprobe.h), Velmora's and the bare Qt
// frame's, one after the other in interleaved rounds, on whatever display the environment gives,
// and prints for every figure the medians of both, the middle half of Velmora's, the median of the
// per-round comparisons with the bare frame, and the goal. The bare frame's sub-windows are empty,
// so beside a command it is information only: no program that shows these controls opens its
// windows as fast. A command's goal is to be painted within one frame of a 60 Hz screen; start-up,
// where the bare frame does what Velmora does, is held to it.
//
//   velmora_uibench [--rounds N]

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// One run of a probe: each figure in milliseconds, or MiB for memory.
struct Run
{
    std::string platform;
    std::map<std::string, double> figures;
};

const char *const StartUp = "start to first paint";
const char *const PeakMemory = "peak memory";

std::optional<Run> runProbe(const QString &program)
{
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const Clock::time_point started = Clock::now();
    probe.start(program, {QStringLiteral("--probe")});
    if (!probe.waitForFinished(60000) || probe.exitStatus() != QProcess::NormalExit
        || probe.exitCode() != 0) {
        std::fprintf(stderr, "%s --probe failed\n", qPrintable(program));
        return std::nullopt;
    }

    Run run;
    for (const QByteArray &line : probe.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != 2)
            continue;
        const std::string name = fields[0].toStdString();
        if (name == "platform") {
            run.platform = fields[1].toStdString();
        } else if (name == "first paint at") {
            const auto paintedAt
                = Clock::time_point(std::chrono::nanoseconds(fields[1].toLongLong()));
            run.figures[StartUp]
                = std::chrono::duration<double, std::milli>(paintedAt - started).count();
        } else if (name == "peak memory KiB") {
            run.figures[PeakMemory] = fields[1].toDouble() / 1024;
        } else {
            run.figures[name] = fields[1].toDouble() / 1e6;
        }
    }
    return run;
}

double quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    const double position = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(position);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below]
        + (values[above] - values[below]) * (position - static_cast<double>(below));
}

// What a figure is judged by: its median against the bare frame's (start-up), Velmora's own median
// time (a command), or nothing (memory, which the bare frame's empty windows do not take).
enum class Goal { TimesBare, Milliseconds, None };

struct Row
{
    const char *figure;
    Goal goal;
    double limit;
};

constexpr double OneFrameAt60Hz = 1000.0 / 60;

// clang-format off
const Row Rows[] = {
    {StartUp,                  Goal::TimesBare,    1.05},
    {"File > New",             Goal::Milliseconds, OneFrameAt60Hz},
    {"Predict to predictions", Goal::Milliseconds, OneFrameAt60Hz},
    {"Predict to suggestion",  Goal::Milliseconds, OneFrameAt60Hz},
    {"What Is Numerology?",    Goal::Milliseconds, OneFrameAt60Hz},
    {"About",                  Goal::Milliseconds, OneFrameAt60Hz},
    {"Comments And Bugs",      Goal::Milliseconds, OneFrameAt60Hz},
    {"File > New again",       Goal::Milliseconds, OneFrameAt60Hz},
    {PeakMemory,               Goal::None,         0},
};
// clang-format on

void printRow(const Row &row, const std::vector<Run> &bare, const std::vector<Run> &velmora)
{
    const bool memory = row.figure == PeakMemory;
    std::vector<double> floor, ours, compared;
    for (std::size_t round = 0; round < bare.size(); ++round) {
        const double b = bare[round].figures.at(row.figure);
        const double v = velmora[round].figures.at(row.figure);
        floor.push_back(b);
        ours.push_back(v);
        compared.push_back(memory ? v - b : v / b);
    }
    const double median = quantile(ours, 0.5);
    const double comparedMedian = quantile(compared, 0.5);
    std::printf("%-24s %9.2f %9.2f  (%7.2f - %7.2f)  %s%6.2f  ", row.figure, quantile(floor, 0.5),
                median, quantile(ours, 0.25), quantile(ours, 0.75), memory ? "+" : "x",
                comparedMedian);
    switch (row.goal) {
    case Goal::TimesBare:
        std::printf("<= %.2f x bare  %s\n", row.limit,
                    comparedMedian <= row.limit ? "met" : "MISSED");
        break;
    case Goal::Milliseconds:
        std::printf("<= %.1f ms      %s\n", row.limit, median <= row.limit ? "met" : "MISSED");
        break;
    case Goal::None:
        std::printf("information\n");
        break;
    }
}

bool hasEveryFigure(const Run &run)
{
    return std::all_of(std::begin(Rows), std::end(Rows),
                       [&run](const Row &row) { return run.figures.contains(row.figure); });
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int rounds = 15;
    const QStringList arguments = app.arguments();
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--rounds"));
        at > 0 && at + 1 < arguments.size())
        rounds = std::max(1, arguments[at + 1].toInt());

    const QString directory = QCoreApplication::applicationDirPath();
    const QString bareProbe = directory + QStringLiteral("/velmora_bareframe");
    const QString velmoraProbe = directory + QStringLiteral("/velmora_uiprobe");

    // A first run of each, not counted, fills the caches of the file system and the fonts.
    if (!runProbe(bareProbe) || !runProbe(velmoraProbe))
        return 1;

    // Every other round starts with Velmora, so that a drift of the machine falls on both.
    std::vector<Run> bare, velmora;
    for (int round = 0; round < rounds; ++round) {
        const bool bareFirst = round % 2 == 0;
        std::optional<Run> first = runProbe(bareFirst ? bareProbe : velmoraProbe);
        std::optional<Run> second = runProbe(bareFirst ? velmoraProbe : bareProbe);
        if (!first || !second || !hasEveryFigure(*first) || !hasEveryFigure(*second))
            return 1;
        bare.push_back(bareFirst ? *first : *second);
        velmora.push_back(bareFirst ? *second : *first);
    }

    std::printf("Velmora and the bare Qt frame: %d interleaved rounds on the %s platform\n", rounds,
                velmora.front().platform.c_str());
    std::printf("%-24s %9s %9s  %-19s  %7s  %s\n", "", "bare", "Velmora", "(25% - 75%)", "vs bare",
                "goal");
    std::printf("%-24s %9s %9s  %-19s  %7s\n", "", "ms, MiB", "ms, MiB", " of Velmora", "median");
    for (const Row &row : Rows)
        printRow(row, bare, velmora);
    return 0;
}
