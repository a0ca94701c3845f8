// What a huge name costs the entry window: a 10 MiB paste into the name box and then Predict,
// timed step by step, with the memory held afterwards, the processor time taken while the box
// sits idle with the longest name it holds, and how long one redraw of that name takes (each
// blink of the caret is one). A plain line edit given 1 MiB shows what the
// name box is measured against. Run on the offscreen platform: make bench-hugename.

#include "frmentry.h"
#include "frmerror.h"
#include "mdiform1.h"
#include "platform.h"
#include "windowset.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>
#include <vector>

namespace {

// The desktop, except that message boxes are counted instead of waiting for a click.
class BenchPlatform : public DesktopPlatform
{
public:
    void runModal(QMessageBox &) override { ++messageBoxes; }
    int messageBoxes = 0;
};

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

double processorSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// A name of the given length: letters with a space now and then.
QString nameOfLength(qsizetype length)
{
    QString name(length, u' ');
    for (qsizetype i = 0; i < length; ++i) {
        if (i % 8 != 7)
            name[i] = QChar(char16_t(u'a' + i % 26));
    }
    return name;
}

// Seconds that a call and the events it leaves behind keep the program from answering.
template <class Step> double frozenFor(Step step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e9;
}

// The median time of one redraw of a widget, which is what a blink of its caret costs.
double redrawSeconds(QWidget *widget)
{
    std::vector<double> times;
    for (int i = 0; i < 15; ++i) {
        QElapsedTimer timer;
        timer.start();
        widget->repaint();
        times.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

// The share of one core taken while the program waits for the user for a few seconds.
double idleLoad()
{
    QTest::qWait(600); // the drawing that the last change asked for
    const double before = processorSeconds();
    QTest::qWait(3000);
    return (processorSeconds() - before) / 3.0;
}

void focus(QWidget *box)
{
    box->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(box->window()))
        std::fprintf(stderr, "the window did not become active\n");
    box->setFocus();
}

void report(const char *what, double value, const char *unit, double goal)
{
    std::printf("  %-44s %9.3f %-4s goal %8.3f  %s\n", what, value, unit, goal,
                value <= goal ? "met" : "MISSED");
}

void plainLineEdit()
{
    const qsizetype length = 1 << 20;
    QLineEdit box;
    box.setMaxLength(std::numeric_limits<int>::max());
    box.resize(140, 25);
    box.show();
    focus(&box);
    QGuiApplication::clipboard()->setText(nameOfLength(length));
    const double memory = residentMiB();
    const double paste = frozenFor([&] { QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier); });
    std::printf("a plain line edit given 1 MiB, for comparison\n");
    std::printf("  paste froze it for %.3f s, it then held %.1f MiB more and took %.1f %% of a "
                "core while idle\n",
                paste, residentMiB() - memory, 100 * idleLoad());
}

void nameBox()
{
    const qsizetype length = 10 << 20;
    BenchPlatform platform;
    MDIForm1 frame(platform);
    frame.show();
    WindowSet &windows = frame.windows();
    frame.findChild<QAction *>(QStringLiteral("mnuNew"))->trigger();
    NameBox *box = windows.entry->txtName;
    focus(box);

    const QString huge = nameOfLength(length);
    QGuiApplication::clipboard()->setText(huge);
    const double memory = residentMiB();
    const double paste = frozenFor([&] { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); });
    const bool refused = box->text().isEmpty() && platform.messageBoxes == 1;
    const double predict = frozenFor([&] { windows.entry->cmdPredict->click(); });
    const bool suggestion = windows.suggestion.isLoaded() && !windows.entry.isLoaded();
    const double held = residentMiB() - memory;

    std::printf("the name box given 10 MiB, then Predict\n");
    std::printf("  the paste was %s, and Predict %s the suggestion window\n",
                refused ? "refused with a message" : "NOT refused",
                suggestion ? "opened" : "did NOT open");
    report("paste froze the program for", paste, "s", 0.5);
    report("Predict froze it for", predict, "s", 0.5);
    // Measured from the moment the clipboard held the text, so what is left is beyond the text.
    report("memory held afterwards beyond the text", held, "MiB", 8);

    windows.suggestion.unload(); // opens a fresh entry window
    box = windows.entry->txtName;
    focus(box);
    box->setText(QStringLiteral("Ann Smith"));
    const double ordinary = 100 * idleLoad();
    box->setText(nameOfLength(NameBox::MaxLength));
    const double longest = 100 * idleLoad();
    std::printf(
        "  idle with the name box focused: %.2f %% of a core with an ordinary name, %.2f %% "
        "with the longest it holds\n",
        ordinary, longest);
    // The caret blinks on at any length; what a user could see is a blink, or a key's echo, that
    // misses a frame of a 60 Hz screen.
    report("one redraw of the longest name", redrawSeconds(box) * 1000, "ms", 1000.0 / 60);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    nameBox();
    plainLineEdit();
    return 0;
}
