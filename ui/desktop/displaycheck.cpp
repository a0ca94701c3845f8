/*
 * Looks in the environment for a named display, and takes over Qt's messages for the lifetime of a
 * report object. Its constructor installs holdOrReport, which queues each message until a fatal
 * one, and that one ends the process with a line on stderr. The destructor replays the queue
 * through the former handler. Handler and queue are globals, so only one report may live at a
 * time.
 */
#include "displaycheck.h"

#include "language.h"

#include <QList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

struct HeldMessage
{
    QtMsgType type;
    // A copy, since the context's category pointer need not outlive the call to the handler.
    QByteArray category;
    QString text;
};

constexpr char NoDisplayNamed[] = QT_TRANSLATE_NOOP(
    "DisplayCheck",
    "velmora: no display to show its windows on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
    "start it from a desktop session, or set DISPLAY to an X server such as :0");
constexpr char DisplayUnreachable[] = QT_TRANSLATE_NOOP(
    "DisplayCheck",
    "velmora: cannot open its windows on the display named (%1); check that the desktop "
    "session or X server is running, or name another display");

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;

QString namedDisplays()
{
    QStringList named;
    for (const char *variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            named << QString::fromLatin1(variable) + u'=' + qEnvironmentVariable(variable);
    }
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        named << QStringLiteral("QT_QPA_PLATFORM=") + qEnvironmentVariable("QT_QPA_PLATFORM");
    return named.join(QStringLiteral(", "));
}

void holdOrReport(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type != QtFatalMsg) {
        heldMessages.append({type, QByteArray(context.category), text});
        return;
    }
    const QString message
        = translatedBeforeStart("DisplayCheck", DisplayUnreachable).arg(namedDisplays());
    std::fprintf(stderr, "%s\n", qPrintable(message));
    // Returning from a fatal message would let Qt abort; _Exit ends the process here, without
    // running static destructors or atexit handlers.
    std::_Exit(1);
}

} // namespace

QString missingDisplayMessage()
{
    for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return {};
    }
    return translatedBeforeStart("DisplayCheck", NoDisplayNamed);
}

UnreachableDisplayReport::UnreachableDisplayReport()
{
    previousHandler = qInstallMessageHandler(holdOrReport);
}

UnreachableDisplayReport::~UnreachableDisplayReport()
{
    // The former handler goes back first: otherwise the replay would land in holdOrReport and
    // append to the list being walked.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &held : std::as_const(heldMessages)) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        qt_message_output(held.type, context, held.text);
    }
    heldMessages.clear();
}
