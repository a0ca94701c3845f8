#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

#include <xcb/xcb.h>

#include <poll.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

// The program as another program's drag source sees it, on the X server in DISPLAY (a private
// one, from on-private-x.sh): a source that drops text and then never hands it over, while the
// user closes a window or the program. The drop must be answered, refused, before anything
// closes, and the program must end as it was asked to, not by a crash.
class tst_dropsource : public QObject
{
    Q_OBJECT

private slots:
    void closingWhileADropWaitsRefusesTheDropFirst_data();
    void closingWhileADropWaitsRefusesTheDropFirst();
    void dragWithinABoxMovesTheText();
};

namespace {

using EventPointer = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

// A drag source written against the X protocol alone, as a program of another toolkit is: it
// offers text, drops it, and answers no request for it.
class SilentDragSource
{
public:
    SilentDragSource()
        : connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(connection))
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        root = screen->root;
        window = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(connection, window, atom("XdndSelection"), XCB_CURRENT_TIME);
        xcb_flush(connection);
    }
    ~SilentDragSource() { xcb_disconnect(connection); }
    Q_DISABLE_COPY_MOVE(SilentDragSource)

    bool connected() const { return window != XCB_WINDOW_NONE; }

    xcb_atom_t atom(const char *name)
    {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(
                connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // The program's mapped top-level window that takes drops: its frame.
    xcb_window_t findFrame(QDeadlineTimer deadline)
    {
        const xcb_atom_t aware = atom("XdndAware");
        while (!deadline.hasExpired()) {
            const std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
                xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr),
                &std::free);
            const xcb_window_t *children = tree ? xcb_query_tree_children(tree.get()) : nullptr;
            for (int i = 0; tree && i < xcb_query_tree_children_length(tree.get()); ++i) {
                const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)>
                    attributes(xcb_get_window_attributes_reply(
                                   connection, xcb_get_window_attributes(connection, children[i]),
                                   nullptr),
                               &std::free);
                const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
                    xcb_get_property_reply(
                        connection,
                        xcb_get_property(connection, 0, children[i], aware, XCB_ATOM_ATOM, 0, 1),
                        nullptr),
                    &std::free);
                if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && property
                    && property->type == XCB_ATOM_ATOM)
                    return children[i];
            }
            QTest::qWait(50);
        }
        return XCB_WINDOW_NONE;
    }

    void focus(xcb_window_t frame)
    {
        xcb_set_input_focus(connection, XCB_INPUT_FOCUS_POINTER_ROOT, frame, XCB_CURRENT_TIME);
        xcb_flush(connection);
    }

    // Enters the target with text on offer and finds, row by row, a place where it would be
    // taken as a copy.
    std::optional<QPoint> findPlaceTakingText(xcb_window_t frame)
    {
        target = frame;
        send("XdndEnter",
             {window, 5u << 24, atom("text/plain;charset=utf-8"), atom("text/plain"),
              atom("UTF8_STRING")});
        const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, target), nullptr),
            &std::free);
        if (!geometry)
            return std::nullopt;
        for (int y = 4; y < geometry->height; y += 6) {
            for (int x = 4; x < geometry->width; x += 12) {
                const QPoint at(geometry->x + x, geometry->y + y);
                if (takesTextAt(at))
                    return at;
            }
        }
        return std::nullopt;
    }

    void drop() { send("XdndDrop", {window, 0, XCB_CURRENT_TIME}); }
    void leave() { send("XdndLeave", {window, 0}); }

    // Whether a text dragged at that place would be taken; the drag must have entered.
    bool takesTextAt(QPoint at)
    {
        send(
            "XdndPosition",
            {window, 0, uint32_t(at.x() << 16 | at.y()), XCB_CURRENT_TIME, atom("XdndActionCopy")});
        const std::optional<xcb_client_message_event_t> status
            = waitForMessage("XdndStatus", QDeadlineTimer(2000));
        return status && (status->data.data32[1] & 1);
    }

    // The clipboard's text, as UTF-8, read as another program reads it.
    QString clipboardText()
    {
        const xcb_atom_t property = atom("VELMORA_TEST_CLIPBOARD");
        xcb_convert_selection(connection, window, atom("CLIPBOARD"), atom("UTF8_STRING"), property,
                              XCB_CURRENT_TIME);
        xcb_flush(connection);
        const QDeadlineTimer deadline(3000);
        while (const std::optional<EventPointer> event = nextEvent(deadline)) {
            if (((*event)->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
                continue;
            const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
                xcb_get_property_reply(
                    connection,
                    xcb_get_property(connection, 1, window, property, XCB_ATOM_ANY, 0, 1 << 16),
                    nullptr),
                &std::free);
            return reply
                ? QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(reply.get())),
                                    xcb_get_property_value_length(reply.get()))
                : QString();
        }
        return {};
    }

    // Whether the target has asked for the dropped data (and been given nothing).
    bool waitForRequest(QDeadlineTimer deadline)
    {
        while (const std::optional<EventPointer> event = nextEvent(deadline)) {
            if (((*event)->response_type & 0x7f) == XCB_SELECTION_REQUEST)
                return true;
        }
        return false;
    }

    void sendCloseRequest()
    {
        const xcb_atom_t protocols = atom("WM_PROTOCOLS");
        sendTo(target, protocols, {atom("WM_DELETE_WINDOW"), XCB_CURRENT_TIME});
    }

    // The target's answer to the drop, given when the drop is over; whether it took it.
    std::optional<bool> waitForFinished(QDeadlineTimer deadline)
    {
        const std::optional<xcb_client_message_event_t> finished
            = waitForMessage("XdndFinished", deadline);
        if (!finished)
            return std::nullopt;
        return (finished->data.data32[1] & 1) != 0;
    }

private:
    void send(const char *type, std::initializer_list<uint32_t> data)
    {
        sendTo(target, atom(type), data);
    }

    void sendTo(xcb_window_t to, xcb_atom_t type, std::initializer_list<uint32_t> data)
    {
        xcb_client_message_event_t message = {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = to;
        message.type = type;
        std::copy(data.begin(), data.end(), message.data.data32);
        xcb_send_event(connection, 0, to, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(connection);
    }

    std::optional<EventPointer> nextEvent(QDeadlineTimer deadline)
    {
        pollfd socket {xcb_get_file_descriptor(connection), POLLIN, 0};
        while (!deadline.hasExpired() && !xcb_connection_has_error(connection)) {
            if (xcb_generic_event_t *event = xcb_poll_for_event(connection))
                return EventPointer(event, &std::free);
            poll(&socket, 1, int(qMin<qint64>(deadline.remainingTime(), 50)));
        }
        return std::nullopt;
    }

    std::optional<xcb_client_message_event_t> waitForMessage(const char *type,
                                                             QDeadlineTimer deadline)
    {
        const xcb_atom_t wanted = atom(type);
        while (const std::optional<EventPointer> event = nextEvent(deadline)) {
            if (((*event)->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
                continue;
            xcb_client_message_event_t message;
            std::memcpy(&message, event->get(), sizeof message);
            if (message.type == wanted)
                return message;
        }
        return std::nullopt;
    }

    xcb_connection_t *const connection;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_window_t window = XCB_WINDOW_NONE;
    xcb_window_t target = XCB_WINDOW_NONE;
};

// Presses keys in the focused window, as the user does.
bool pressKeys(const QStringList &keys)
{
    return QProcess::execute(QStringLiteral("xdotool"), QStringList {QStringLiteral("key")} + keys)
        == 0;
}

// The program, started on the display and ended with the test.
struct RunningProgram
{
    RunningProgram()
    {
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(VELMORA_PROGRAM), {});
    }
    ~RunningProgram()
    {
        program.kill();
        program.waitForFinished();
    }
    Q_DISABLE_COPY_MOVE(RunningProgram)

    // The frame once it is on the screen, focused; none if it never came.
    xcb_window_t showFrame(SilentDragSource &source)
    {
        const xcb_window_t frame = source.findFrame(QDeadlineTimer(20000));
        if (frame != XCB_WINDOW_NONE) {
            source.focus(frame);
            QTest::qWait(200);
        }
        return frame;
    }

    QProcess program;
};

} // namespace

void tst_dropsource::closingWhileADropWaitsRefusesTheDropFirst_data()
{
    QTest::addColumn<QString>("closing");
    QTest::addColumn<bool>("programEnds");
    QTest::newRow("the frame's close box, or Alt+F4") << "close request" << true;
    QTest::newRow("File > Exit") << "alt+f x" << true;
    QTest::newRow("the entry window's Ctrl+W") << "ctrl+w" << false;
}

void tst_dropsource::closingWhileADropWaitsRefusesTheDropFirst()
{
    QFETCH(QString, closing);
    QFETCH(bool, programEnds);
    SilentDragSource source;
    QVERIFY(source.connected());
    RunningProgram running;
    QProcess &program = running.program;
    const xcb_window_t frame = running.showFrame(source);
    QVERIFY(frame != XCB_WINDOW_NONE);
    QVERIFY(pressKeys({QStringLiteral("alt+f"), QStringLiteral("n")})); // the entry window
    QTest::qWait(300);
    const std::optional<QPoint> nameBox = source.findPlaceTakingText(frame);
    QVERIFY2(nameBox, "nothing in the entry window takes a text dropped");
    source.drop();
    QVERIFY(source.waitForRequest(QDeadlineTimer(3000)));

    if (closing == u"close request")
        source.sendCloseRequest();
    else
        QVERIFY(pressKeys(closing.split(u' ')));
    const std::optional<bool> taken = source.waitForFinished(QDeadlineTimer(2000));
    if (!taken)
        program.waitForFinished(8000);
    QVERIFY2(
        taken,
        qPrintable(QStringLiteral("the drop was not answered; the program %1")
                       .arg(program.state() == QProcess::Running ? QStringLiteral("runs")
                                : program.exitStatus() == QProcess::CrashExit
                                ? QStringLiteral("crashed")
                                : QStringLiteral("ended with status %1").arg(program.exitCode()))));
    QVERIFY(!*taken);

    if (!programEnds) {
        QTest::qWait(200);
        QCOMPARE(program.state(), QProcess::Running);
        source.sendCloseRequest();
    }
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

// Text dragged with the mouse from one place in a multi-line box to another leaves its old place:
// a drag within the box is the box's own, not another program's, which is taken as a copy.
void tst_dropsource::dragWithinABoxMovesTheText()
{
    SilentDragSource source;
    QVERIFY(source.connected());
    RunningProgram running;
    const xcb_window_t frame = running.showFrame(source);
    QVERIFY(frame != XCB_WINDOW_NONE);
    // The suggestion window, for no name; its message is the one box there that takes text.
    QVERIFY(pressKeys({QStringLiteral("alt+f"), QStringLiteral("n")}));
    QTest::qWait(300);
    QVERIFY(pressKeys({QStringLiteral("alt+p")}));
    QTest::qWait(500);

    // Where the box is, found as a drag from another program finds it: its top left corner, and
    // its right end on that line.
    const std::optional<QPoint> corner = source.findPlaceTakingText(frame);
    QVERIFY(corner);
    QPoint end = *corner + QPoint(0, 4);
    while (source.takesTextAt(end + QPoint(8, 0)))
        end += QPoint(8, 0);
    source.leave();

    const auto xdotool = [](const QStringList &arguments) {
        return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
    };
    const auto at = [](QPoint place) {
        return QStringList {QString::number(place.x()), QString::number(place.y())};
    };
    const QPoint first = *corner + QPoint(2, 4); // on the first word
    QVERIFY(xdotool(QStringList {QStringLiteral("mousemove")} + at(first)
                    + QStringList {QStringLiteral("click"), QStringLiteral("1")}));
    QVERIFY(pressKeys({QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")}));
    QTest::qWait(200);
    const QString before = source.clipboardText();
    QVERIFY(!before.isEmpty());
    QVERIFY(pressKeys({QStringLiteral("ctrl+Home"), QStringLiteral("ctrl+shift+Right")}));

    QVERIFY(xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
    for (QPoint place = first + QPoint(10, 0); place.x() < end.x() - 4; place += QPoint(10, 0))
        QVERIFY(xdotool(QStringList {QStringLiteral("mousemove")} + at(place)));
    QVERIFY(
        xdotool(QStringList {QStringLiteral("mousemove")} + at(QPoint(end.x() - 4, first.y()))));
    QTest::qWait(200);
    QVERIFY(xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    QTest::qWait(300);

    QVERIFY(pressKeys({QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")}));
    QTest::qWait(200);
    const QString after = source.clipboardText();
    QVERIFY2(after != before, "nothing was dragged");
    QCOMPARE(after.size(), before.size());
}

QTEST_GUILESS_MAIN(tst_dropsource)
#include "tst_dropsource.moc"
