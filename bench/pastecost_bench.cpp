// What a paste of another program's text costs on the UI thread: the name box and the
// suggestion window's message box each given as much mixed-script text as they hold, by Ctrl+V,
// beside a stock line edit and a stock plain text edit given the same text by insert(), each
// then drawn once. The text comes from a platform that answers at once, so that what is timed is
// the program's own work and the box's layout and drawing, not the owner's. Prints the medians
// and their ratios; the goal is a ratio within 1.10. Run on the offscreen platform:
// make bench-paste.

#include "frmentry.h"
#include "frmerror.h"
#include "mdiform1.h"
#include "multilinetextbox.h"
#include "namebox.h"
#include "platform.h"
#include "windowset.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The desktop, except that the clipboard answers at once with the text given, and message
// boxes are counted instead of waiting for a click.
class BenchPlatform : public DesktopPlatform
{
public:
    ReadId readClipboardText(QClipboard::Mode, TextBound bound, TextArrival arrived) override
    {
        arrived(offered.size() <= bound.units ? OfferedText {OfferedText::Outcome::Text, offered}
                                              : OfferedText {OfferedText::Outcome::TooLong, {}});
        return 0;
    }
    void runModal(QMessageBox &) override { ++messageBoxes; }
    QString offered;
    int messageBoxes = 0;
};

// `length` code units of letters from several scripts, with spaces, and now and then a
// character outside the basic plane, in random order.
QString mixedScripts(qsizetype length)
{
    const std::vector<std::pair<char32_t, char32_t>> scripts
        = {{U'a', U'z'},     {0x00C0, 0x00FF}, {0x0391, 0x03C9}, {0x0410, 0x044F},
           {0x05D0, 0x05EA}, {0x0627, 0x064A}, {0x0905, 0x0939}, {0x0E01, 0x0E2E},
           {0x3041, 0x3096}, {0x4E00, 0x9FA5}, {0xAC00, 0xD7A3}, {0x1F600, 0x1F64F}};
    QRandomGenerator random(23);
    QString text;
    text.reserve(length);
    while (text.size() < length) {
        if (random.bounded(7) == 0) {
            text += u' ';
            continue;
        }
        const auto &[first, last] = scripts[random.bounded(int(scripts.size()))];
        const char32_t character = first + random.bounded(int(last - first + 1));
        if (QChar::requiresSurrogates(character) && text.size() + 2 > length)
            continue;
        text += QString::fromUcs4(&character, 1);
    }
    return text;
}

double median(std::vector<double> times)
{
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

// The median seconds of a paste and the one drawing after it, each run from a fresh start.
double medianSeconds(const std::function<void()> &prepare, const std::function<void()> &paste,
                     QWidget *drawn)
{
    std::vector<double> times;
    for (int run = 0; run < 5; ++run) {
        prepare();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        paste();
        drawn->repaint();
        times.push_back(double(timer.nsecsElapsed()) / 1e9);
    }
    return median(times);
}

void report(const char *what, double ours, double stock)
{
    std::printf("  %-28s %8.3f s   stock %8.3f s   ratio %5.2f  %s\n", what, ours, stock,
                ours / stock, ours / stock <= 1.10 ? "met" : "MISSED");
}

void focus(QWidget *box)
{
    box->window()->activateWindow();
    if (!QTest::qWaitForWindowActive(box->window()))
        std::fprintf(stderr, "the window did not become active\n");
    box->setFocus();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    BenchPlatform platform;
    MDIForm1 frame(platform);
    frame.show();
    WindowSet &windows = frame.windows();
    frame.findChild<QAction *>(QStringLiteral("mnuNew"))->trigger();
    std::printf("a paste of as much mixed-script text as the box holds, and one drawing\n");

    NameBox *name = windows.entry->txtName;
    focus(name);
    platform.offered = mixedScripts(NameBox::MaxLength);
    const double ours
        = medianSeconds([name] { name->clear(); },
                        [name] { QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier); }, name);
    const bool landed = name->text() == platform.offered;
    QLineEdit stockLine;
    stockLine.setMaxLength(NameBox::MaxLength);
    stockLine.setFont(name->font());
    stockLine.resize(name->size());
    stockLine.show();
    focus(&stockLine);
    const double stock = medianSeconds([&stockLine] { stockLine.clear(); },
                                       [&] { stockLine.insert(platform.offered); }, &stockLine);
    report("the name box", ours, stock);

    windows.entry->cmdPredict->setFocus();
    name->clear();
    windows.entry->cmdPredict->click(); // no name: the suggestion window
    MultiLineTextBox *message = windows.suggestion->txtError;
    focus(message);
    platform.offered = mixedScripts(MultiLineTextBox::MaxLength);
    // The box asks the platform only where the desktop's clipboard holds something.
    QGuiApplication::clipboard()->setText(QStringLiteral("something"));
    const double oursMultiLine
        = medianSeconds([message] { message->setText(QString()); },
                        [message] { QTest::keyClick(message, Qt::Key_V, Qt::ControlModifier); },
                        message->viewport());
    const bool landedMultiLine = message->text() == platform.offered;
    QPlainTextEdit stockText;
    stockText.setFont(message->font());
    stockText.resize(message->size());
    stockText.show();
    focus(&stockText);
    const double stockMultiLine
        = medianSeconds([&stockText] { stockText.clear(); },
                        [&] { stockText.insertPlainText(platform.offered); }, stockText.viewport());
    report("the suggestion window's box", oursMultiLine, stockMultiLine);
    if (!landed || !landedMultiLine || platform.messageBoxes) {
        std::fprintf(stderr, "a paste did not land whole\n");
        return 1;
    }
    return 0;
}
