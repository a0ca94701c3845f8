/*
 * Walks a frame program through a fixed list of commands and prints one tab-separated line for
 * each figure. A paint watch is armed before the frame is shown or a timed command is given;
 * notify() sees the awaited paint and, once the outermost event has ended, calls the watch's
 * continuation. That continuation prints the time and sets a timer for the next step, so the
 * script advances from the event loop until finish() prints the memory figure and quits. There is
 * one watch at a time, held in paintTarget, afterPaint and targetPainted, so a step must be over
 * before the next one arms its own.
 */
#include "uiprobe.h"

#include <QAction>
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Long enough for what a command leaves behind (deferred deletions, late layouts) to be done
// before the next one starts.
constexpr int PauseMs = 100;
// The limit for one watch, not for the whole run: each call of watchForPaint() starts its own
// timer of this length.
constexpr int PaintTimeoutMs = 10000;

long long nanoseconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(duration).count();
}

// bench/uibench.cpp splits each line at its tabs and skips a line that does not give exactly two
// fields, so a name must not contain a tab. It also looks the figures up by these names, so a
// renamed one has to change there too.
void printFigure(const char *name, long long value)
{
    std::printf("%s\t%lld\n", name, value);
}

// The most memory the process has held at once, in KiB.
long long peakResidentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Reads until readLine() returns nothing rather than trusting the file's size, which is
    // reported as 0 under /proc. A blank line would still hold its newline, so an empty result
    // means the end.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        // The label is six characters long. From "VmHWM:   52340 kB" mid(6) leaves the padded
        // number and unit, trimmed() drops the padding, and the first field is 52340.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

} // namespace

ProbeApplication::ProbeApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{ }

// The script's commands keep a reference to the program and use the stored frame pointer, so both
// must outlive the event loop.
int ProbeApplication::exec(ProbedProgram &program)
{
    frame = &program.frame();
    if (arguments().contains(QStringLiteral("--probe"))) {
        steps = script(program);
        std::printf("platform\t%s\n", qPrintable(platformName()));
        // Armed before show(), so that the first paint cannot slip by unseen. A paint of the frame
        // or of a widget inside it counts, since window() leads from such a child to the frame.
        watchForPaint([this](QWidget *widget) { return widget->window() == frame; },
                      [this](Clock::time_point paintedAt) {
                          // Printed as a reading of the steady clock, not as a duration, because
                          // the process does not know when it was launched. bench/uibench.cpp
                          // noted the same clock before starting it and takes the difference.
                          printFigure("first paint at", nanoseconds(paintedAt.time_since_epoch()));
                          QTimer::singleShot(PauseMs, this, [this] { runStep(0); });
                      });
    }
    frame->show();
    return QApplication::exec();
}

// Every command once, as a user would give them, each timed to its window's first paint.
QList<ProbeApplication::Step> ProbeApplication::script(ProbedProgram &program)
{
    // Builds a command that looks the action up only when it runs. The frame must have an action
    // of that object name by then, as the result of findChild() is used unchecked.
    const auto trigger = [this](const char *name) {
        return [this, name] { frame->findChild<QAction *>(QString::fromLatin1(name))->trigger(); };
    };
    const auto predict = [&program](ProbedProgram::Outcome outcome) {
        return [&program, outcome] { program.predict(outcome); };
    };
    // The order matters: each Predict needs the entry window that the File > New before it opened.
    // The steps without a name close what is left, so the second File > New starts with no
    // sub-window showing. The last three commands leave their windows open beside each other.
    return {
        {"File > New", trigger("mnuNew")},
        {"Predict to predictions", predict(ProbedProgram::Outcome::Reading)},
        {nullptr, [this] { closeEveryWindow(); }},
        {"File > New again", trigger("mnuNew")},
        {"Predict to suggestion", predict(ProbedProgram::Outcome::Suggestion)},
        {nullptr, [this] { closeEveryWindow(); }},
        {"What Is Numerology?", trigger("mnuAboutNumero")},
        {"About", trigger("mnuAbout")},
        {"Comments And Bugs", trigger("mnuCommentsBugs")},
    };
}

void ProbeApplication::runStep(qsizetype index)
{
    // One past the last step ends the run: with nine steps, indexes 0 to 8 are carried out and 9
    // finishes.
    if (index == steps.size()) {
        finish();
        return;
    }
    const Step &step = steps[index];
    // Goes on through a timer instead of a direct call, so control returns to the event loop
    // between steps and the pending deletions and layouts can take place.
    const auto next = [this, index] {
        QTimer::singleShot(PauseMs, this, [this, index] { runStep(index + 1); });
    };
    // A step without a figure has no paint to wait for, so the pause alone separates it from the
    // next one.
    if (!step.timed) {
        step.command();
        next();
        return;
    }

    // Remembers the sub-windows that exist before the command, hidden ones included. They are held
    // as QPointer, which turns null when its window is deleted; a new window created at the same
    // address is therefore not taken for an old one.
    subWindowsBefore.clear();
    for (QMdiSubWindow *sub : frame->findChildren<QMdiSubWindow *>())
        subWindowsBefore.append(sub);
    const Clock::time_point given = Clock::now();
    // Set up before the command is given, because the new window may be painted while the command
    // is still running. The time was taken just before, so the command's own work is part of the
    // figure.
    watchForPaint([this](QWidget *widget) { return isNewSubWindow(widget); },
                  [name = step.timed, given, next](Clock::time_point paintedAt) {
                      printFigure(name, nanoseconds(paintedAt - given));
                      next();
                  });
    step.command();
}

// Replaces the current watch. The continuation runs at most once, after the first paint that
// isTarget accepts.
void ProbeApplication::watchForPaint(std::function<bool(QWidget *)> isTarget,
                                     std::function<void(Clock::time_point)> then)
{
    paintTarget = std::move(isTarget);
    afterPaint = std::move(then);
    targetPainted = false;
    // Timers of earlier watches are not cancelled, so each remembers its number. If the timer of
    // watch 3 fires when watch 5 is current, 3 differs from 5 and nothing happens; without the
    // number it would end the program on behalf of a watch that had only just begun.
    const int watch = ++watches;
    QTimer::singleShot(PaintTimeoutMs, this, [this, watch] {
        if (afterPaint && watches == watch) {
            std::fprintf(stderr, "no window was painted within %d ms\n", PaintTimeoutMs);
            // The failure code makes runProbe() in bench/uibench.cpp discard the whole run instead
            // of reading a partial set of figures.
            std::exit(EXIT_FAILURE);
        }
    });
}

// Accepts the paint of the sub-window itself; for its contents and for other widgets the cast
// gives null.
bool ProbeApplication::isNewSubWindow(const QWidget *widget) const
{
    const auto *sub = qobject_cast<const QMdiSubWindow *>(widget);
    return sub && !subWindowsBefore.contains(sub);
}

// Through their close boxes; a window that opens another as it closes gets closed in its turn.
void ProbeApplication::closeEveryWindow()
{
    auto *area = frame->findChild<QMdiArea *>();
    // The bound keeps windows that go on opening others from holding the loop forever; after ten
    // passes the method returns with whatever is still open. Visibility is tested rather than an
    // empty list, because a closed window can stay listed until its deferred deletion.
    for (int round = 0; round < 10; ++round) {
        const QList<QMdiSubWindow *> open = area->subWindowList();
        if (std::ranges::none_of(open, [](QMdiSubWindow *sub) { return sub->isVisible(); }))
            return;
        area->closeAllSubWindows();
    }
}

// Called after the last step, so the peak covers every window the script opened. An unreadable
// status file gives -1 as the figure.
void ProbeApplication::finish()
{
    printFigure("peak memory KiB", peakResidentKib());
    std::fflush(stdout);
    quit();
}

bool ProbeApplication::notify(QObject *receiver, QEvent *event)
{
    // Checked before delivery, while the receiver is certain to exist, since handling an event may
    // delete it. Only a flag is set here; the event then takes its normal course.
    if (paintTarget && event->type() == QEvent::Paint && receiver->isWidgetType()
        && paintTarget(static_cast<QWidget *>(receiver)))
        targetPainted = true;

    // Events nest: a step runs inside a timer event at depth 1, and a paint it causes directly
    // comes at depth 2. The count returns to 0 only when the timer event is done, so the command
    // has finished as well by the time the clock is read.
    ++eventDepth;
    const bool handled = QApplication::notify(receiver, event);
    // The window is painted once the outermost event in which its paint came has been handled:
    // its children are painted within the same event, after it.
    if (--eventDepth == 0 && targetPainted) {
        // Read before anything else, so that clearing the watch and printing do not add to the
        // figure.
        const Clock::time_point paintedAt = Clock::now();
        targetPainted = false;
        paintTarget = nullptr;
        // Emptied before it is called, which tells the pending timeout that this watch was met. It
        // also lets a continuation arm a new watch without having it wiped afterwards.
        std::exchange(afterPaint, nullptr)(paintedAt);
    }
    return handled;
}
