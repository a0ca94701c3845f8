#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <xcb/xcb.h>

#include <poll.h>

#include <cstdlib>
#include <memory>

// What a launcher sees of the program's start on X11, on the X server in DISPLAY (a private one,
// from on-private-x.sh): the startup notification it began (StartupNotify in the desktop file)
// ends once the frame is on the screen, and that frame's window class is the one the desktop file
// names (StartupWMClass), so that the launcher knows the window for the entry.
class tst_startupnotify : public QObject
{
    Q_OBJECT

private slots:
    void startupEndsWhenTheFrameIsShown();
};

namespace {

// The value of a key of the desktop file the build writes.
QString desktopFileValue(const QString &key)
{
    QFile file(QStringLiteral(VELMORA_DESKTOP_FILE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(key),
                                  QRegularExpression::MultilineOption);
    return line.match(QString::fromUtf8(file.readAll())).captured(1);
}

struct XcbConnectionDeleter
{
    void operator()(xcb_connection_t *connection) const { xcb_disconnect(connection); }
};
using XcbConnection = std::unique_ptr<xcb_connection_t, XcbConnectionDeleter>;

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const xcb_intern_atom_cookie_t cookie
        = xcb_intern_atom(connection, false, static_cast<uint16_t>(qstrlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The class half of a window's WM_CLASS ("instance\0class\0").
QString windowClass(xcb_connection_t *connection, xcb_window_t window)
{
    const xcb_get_property_cookie_t cookie
        = xcb_get_property(connection, false, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply)
        return {};
    const QByteArray value(static_cast<const char *>(xcb_get_property_value(reply.get())),
                           xcb_get_property_value_length(reply.get()));
    const QList<QByteArray> parts = value.split('\0');
    return parts.size() > 1 ? QString::fromLatin1(parts.at(1)) : QString();
}

// Watches the root window for what a launcher watches: top-level windows mapped, and
// startup-notification messages (each sent in pieces of 20 bytes, the first of them marked as
// the beginning), and writes them down in the order they come.
class LauncherView
{
public:
    explicit LauncherView(const QString &display)
        : connection(xcb_connect(qPrintable(display), nullptr))
    {
        if (xcb_connection_has_error(connection.get()))
            return;
        root = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection.get(), root, XCB_CW_EVENT_MASK, &mask);
        messageBegins = atom(connection.get(), "_NET_STARTUP_INFO_BEGIN");
        messageGoesOn = atom(connection.get(), "_NET_STARTUP_INFO");
        xcb_flush(connection.get());
    }

    bool connected() const { return root != XCB_WINDOW_NONE; }

    // Writes down what comes until a message starting with `last` has come, or the deadline.
    QStringList watchUntil(const QString &last, QDeadlineTimer deadline)
    {
        QStringList seen;
        pollfd socket {xcb_get_file_descriptor(connection.get()), POLLIN, 0};
        while (!deadline.hasExpired() && !xcb_connection_has_error(connection.get())) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
                xcb_poll_for_event(connection.get()), &std::free);
            if (!event) {
                poll(&socket, 1, static_cast<int>(qMin<qint64>(deadline.remainingTime(), 100)));
                continue;
            }
            const QString entry = describe(event.get());
            if (entry.isEmpty())
                continue;
            seen << entry;
            if (entry.startsWith(last))
                break;
        }
        return seen;
    }

private:
    QString describe(const xcb_generic_event_t *event)
    {
        switch (event->response_type & 0x7f) {
        case XCB_MAP_NOTIFY: {
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
            if (map->override_redirect)
                return {};
            return QStringLiteral("window mapped, class ")
                + windowClass(connection.get(), map->window);
        }
        case XCB_CLIENT_MESSAGE: {
            const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(event);
            if (message->type != messageBegins && message->type != messageGoesOn)
                return {};
            if (message->type == messageBegins)
                pieces.clear();
            const QByteArray piece(reinterpret_cast<const char *>(message->data.data8),
                                   sizeof message->data.data8);
            const qsizetype end = piece.indexOf('\0');
            if (end < 0) {
                pieces += piece;
                return {};
            }
            pieces += piece.left(end);
            return QStringLiteral("startup message ") + QString::fromUtf8(pieces);
        }
        }
        return {};
    }

    XcbConnection connection;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_atom_t messageBegins = XCB_ATOM_NONE;
    xcb_atom_t messageGoesOn = XCB_ATOM_NONE;
    QByteArray pieces;
};

} // namespace

void tst_startupnotify::startupEndsWhenTheFrameIsShown()
{
    QCOMPARE(desktopFileValue(QStringLiteral("StartupNotify")), QStringLiteral("true"));
    const QString frameClass = desktopFileValue(QStringLiteral("StartupWMClass"));
    QVERIFY(!frameClass.isEmpty());

    const QString display = qEnvironmentVariable("DISPLAY");
    QVERIFY2(!display.isEmpty(), "no X server in DISPLAY: run it through on-private-x.sh");
    LauncherView launcher(display);
    QVERIFY(launcher.connected());

    // As a launcher starts the program: the identity of its startup in the environment.
    const QString startup = QStringLiteral("velmora-launch-1_TIME0");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESKTOP_STARTUP_ID"), startup);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VELMORA_PROGRAM), {});
    QVERIFY(program.waitForStarted());

    const QStringList seen
        = launcher.watchUntil(QStringLiteral("startup message"), QDeadlineTimer(30000));
    program.kill();
    program.waitForFinished();
    QCOMPARE(seen,
             (QStringList {QStringLiteral("window mapped, class ") + frameClass,
                           QStringLiteral("startup message remove: ID=") + startup}));
}

QTEST_GUILESS_MAIN(tst_startupnotify)
#include "tst_startupnotify.moc"
