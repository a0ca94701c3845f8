#pragma once

#include "platform.h"

#include <QClipboard>
#include <QPoint>
#include <QProcess>
#include <QString>

class QWidget;

// The hostileowner program, run beside the test on its X server: it owns the clipboard, the
// primary selection and a drag's data, and answers for them in the manner it is named.
class HostileOwner
{
public:
    explicit HostileOwner(const QString &manner,
                          const QString &clipboardText = QStringLiteral("Bob"),
                          const QString &primaryText = QStringLiteral("Eve"));
    ~HostileOwner();
    Q_DISABLE_COPY_MOVE(HostileOwner)

    // Whether it owns all three.
    bool isReady() const { return ready; }
    // Waits until it has kept a request back.
    bool waitUntilHeld();
    // Drags its text onto a point of a top-level window, given in global coordinates, and drops
    // it there once the window takes it.
    void dragTo(const QWidget &window, QPoint global);
    // Waits for one of its reports, "finished accepted" say, while the events flow.
    bool waitForLine(const QByteArray &line);

private:
    QProcess process;
    bool ready = false;
};

// One read through the platform, waited for in the event loop.
struct ReadOutcome
{
    bool arrived = false;
    OfferedText offered;
    qint64 elapsedMs = 0;
};
ReadOutcome readAndWait(Platform &platform, QClipboard::Mode mode, TextBound bound,
                        int timeoutMs = 8000);

// The threads of this process, and the clients of the X server.
int threadCount();
int xClientCount();
