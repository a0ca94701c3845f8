/*
 * Runs a helper program as a child process and steers it by lines of text: commands go to its
 * input, and reports such as "ready" and "held" come back on its output. The constructor waits for
 * the first report, and each later wait uses up the lines it passes over, so reports have to be
 * awaited in the order they come. The free functions time one clipboard read through the platform,
 * and count this process's threads and the X server's clients.
 */
#include "hostileownerprocess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <xcb/res.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

HostileOwner::HostileOwner(const QString &manner, const QString &clipboardText,
                           const QString &primaryText)
{
    // Errors go to the test's own error output, so they never mix with the report lines that
    // waitForLine() reads.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral(VELMORA_HOSTILE_OWNER), {manner, clipboardText, primaryText});
    ready = process.waitForStarted() && waitForLine("ready");
}

HostileOwner::~HostileOwner()
{
    // Its end is its input's.
    process.closeWriteChannel();
    // A helper that does not end within a second of losing its input is killed; the second wait
    // then collects it before the QProcess is destroyed.
    if (!process.waitForFinished(1000))
        process.kill();
    process.waitForFinished(1000);
}

bool HostileOwner::waitUntilHeld()
{
    return waitForLine("held");
}

void HostileOwner::dragTo(const QWidget &window, QPoint global)
{
    // Qt gives logical coordinates, the helper is sent device pixels: at a ratio of 2, the point
    // 100, 50 goes out as 200, 100.
    const QPoint pixels = global * window.devicePixelRatio();
    process.write(QStringLiteral("drag %1 %2 %3\n")
                      .arg(window.winId())
                      .arg(pixels.x())
                      .arg(pixels.y())
                      .toLatin1());
    process.waitForBytesWritten();
}

bool HostileOwner::waitForLine(const QByteArray &line)
{
    const QDeadlineTimer deadline(3000);
    while (!deadline.hasExpired()) {
        while (process.canReadLine()) {
            // A line that does not match is dropped, so a report passed over here cannot be
            // awaited later.
            if (process.readLine().trimmed() == line)
                return true;
        }
        // The events flow meanwhile, for a read that the program itself answers.
        QTest::qWait(5);
        process.waitForReadyRead(20);
    }
    return false;
}

ReadOutcome readAndWait(Platform &platform, QClipboard::Mode mode, TextBound bound, int timeoutMs)
{
    // When the time runs out first, this goes back as it stands here, with `arrived` false.
    ReadOutcome outcome;
    QElapsedTimer waited;
    waited.start();
    platform.readClipboardText(mode, bound, [&outcome, &waited](OfferedText offered) {
        outcome = {true, std::move(offered), waited.elapsed()};
    });
    (void)QTest::qWaitFor([&outcome] { return outcome.arrived; }, timeoutMs); // told by `arrived`
    return outcome;
}

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

int xClientCount()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    // The reply is allocated by xcb with malloc, hence free() as the deleter.
    const std::unique_ptr<xcb_res_query_clients_reply_t, decltype(&std::free)> reply(
        xcb_res_query_clients_reply(connection, xcb_res_query_clients(connection), nullptr),
        &std::free);
    // With five clients reported, the answer is 4. Without a reply it is -1, which no real count
    // gives.
    const int clients = reply ? int(reply->num_clients) - 1 : -1; // less this one
    xcb_disconnect(connection);
    return clients;
}
