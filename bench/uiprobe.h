#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>

#include <chrono>
#include <functional>

class QMainWindow;
class QMdiSubWindow;

// A frame program under measurement: Velmora's own frame, or the bare frame it is compared with.
// Both have the same menu items by object name; only Predict differs, since the bare frame has
// no entry window to type into.
class ProbedProgram
{
public:
    enum class Outcome { Reading, Suggestion };

    virtual ~ProbedProgram() = default;
    virtual QMainWindow &frame() = 0;
    // With the entry window open: a name that leads to the outcome, then Predict.
    virtual void predict(Outcome outcome) = 0;
};

// Times a frame program from inside, as its user sees it: when the frame is first painted, and
// for each command the time from giving it to the end of the event in which the window it opened
// was first painted. Started with --probe, it runs every command once, in one fixed order with
// a pause after each, and then prints "name<TAB>value" lines (nanoseconds, KiB) and quits;
// without it, the program just runs.
class ProbeApplication : public QApplication
{
public:
    ProbeApplication(int &argc, char **argv);

    // Shows the frame and runs the event loop.
    int exec(ProbedProgram &program);

    bool notify(QObject *receiver, QEvent *event) override;

private:
    using Clock = std::chrono::steady_clock;
    struct Step
    {
        const char *timed; // what the figure is called, or null for a step between figures
        std::function<void()> command;
    };

    QList<Step> script(ProbedProgram &program);
    void runStep(qsizetype index);
    void watchForPaint(std::function<bool(QWidget *)> isTarget,
                       std::function<void(Clock::time_point)> then);
    bool isNewSubWindow(const QWidget *widget) const;
    void closeEveryWindow();
    void finish();

    QMainWindow *frame = nullptr;
    QList<Step> steps;
    QList<QPointer<QMdiSubWindow>> subWindowsBefore;

    std::function<bool(QWidget *)> paintTarget;
    std::function<void(Clock::time_point)> afterPaint;
    bool targetPainted = false;
    int watches = 0;
    int eventDepth = 0;
};
