#include "selectionreader.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>

#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

template <class Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const ReplyPointer<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

const char *selectionName(SelectionReader::Selection selection)
{
    switch (selection) {
    case SelectionReader::Selection::Clipboard:
        return "CLIPBOARD";
    case SelectionReader::Selection::Primary:
        return "PRIMARY";
    case SelectionReader::Selection::Drop:
        break;
    }
    return "XdndSelection";
}

// One read of a selection's text, on a connection of its own, from start to answer.
class SelectionRequest
{
public:
    SelectionRequest(const char *selection, xcb_timestamp_t time, int wakeDescriptor)
        : connection(xcb_connect(nullptr, nullptr))
        , askedAt(time)
        , wake(wakeDescriptor)
    {
        if (xcb_connection_has_error(connection))
            return;
        selectionAtom = internAtom(connection, selection);
        utf8Atom = internAtom(connection, "UTF8_STRING");
        incrementalAtom = internAtom(connection, "INCR");
        propertyAtom = internAtom(connection, "VELMORA_SELECTION");
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        window = xcb_generate_id(connection);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
    }
    ~SelectionRequest() { xcb_disconnect(connection); }
    Q_DISABLE_COPY_MOVE(SelectionRequest)

    std::optional<QString> answer(Clock::time_point deadline)
    {
        if (xcb_connection_has_error(connection))
            return std::nullopt;
        ask(utf8Atom);
        while (!finished) {
            const ReplyPointer<xcb_generic_event_t> event(nextEvent(deadline), &std::free);
            if (!event)
                return std::nullopt;
            handle(*event);
        }
        return text;
    }

private:
    void ask(xcb_atom_t target)
    {
        askedFor = target;
        xcb_convert_selection(connection, window, selectionAtom, target, propertyAtom, askedAt);
        xcb_flush(connection);
    }

    // The next event, or none once the deadline has passed, the reader is being ended or the
    // connection is lost.
    xcb_generic_event_t *nextEvent(Clock::time_point deadline)
    {
        for (;;) {
            if (xcb_generic_event_t *event = xcb_poll_for_event(connection))
                return event;
            const auto left
                = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (xcb_connection_has_error(connection) || left <= 0)
                return nullptr;
            pollfd descriptors[]
                = {{xcb_get_file_descriptor(connection), POLLIN, 0}, {wake, POLLIN, 0}};
            if (poll(descriptors, 2, int(left)) > 0 && descriptors[1].revents)
                return nullptr;
        }
    }

    void handle(const xcb_generic_event_t &event)
    {
        const auto type = event.response_type & 0x7f;
        if (type == XCB_SELECTION_NOTIFY) {
            const auto &notify = reinterpret_cast<const xcb_selection_notify_event_t &>(event);
            if (notify.requestor != window || incremental)
                return;
            if (notify.property != XCB_ATOM_NONE)
                takeProperty();
            else if (askedFor == utf8Atom)
                ask(XCB_ATOM_STRING); // an owner without UTF-8 may still have Latin-1 text
            else
                finished = true; // no text at all
        } else if (type == XCB_PROPERTY_NOTIFY && incremental) {
            const auto &notify = reinterpret_cast<const xcb_property_notify_event_t &>(event);
            if (notify.window == window && notify.atom == propertyAtom
                && notify.state == XCB_PROPERTY_NEW_VALUE)
                takeProperty();
        }
    }

    // Reads and deletes the property the owner has put the text in: the whole text, or, for a
    // text sent in parts, the announcement of the parts or the next part.
    void takeProperty()
    {
        const ReplyPointer<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 1, window, propertyAtom,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4),
                                   nullptr),
            &std::free);
        xcb_flush(connection);
        if (!reply) {
            finished = true;
            return;
        }
        if (!incremental && reply->type == incrementalAtom) {
            incremental = true; // the deletion asks for the first part
            return;
        }
        const auto *bytes = static_cast<const char *>(xcb_get_property_value(reply.get()));
        const int length = reply->format == 8 ? xcb_get_property_value_length(reply.get()) : 0;
        received.append(bytes, length);
        if (incremental && length > 0)
            return;
        text = askedFor == utf8Atom ? QString::fromUtf8(received) : QString::fromLatin1(received);
        finished = true;
    }

    xcb_connection_t *const connection;
    const xcb_timestamp_t askedAt;
    const int wake;
    xcb_atom_t selectionAtom = XCB_ATOM_NONE;
    xcb_atom_t utf8Atom = XCB_ATOM_NONE;
    xcb_atom_t incrementalAtom = XCB_ATOM_NONE;
    xcb_atom_t propertyAtom = XCB_ATOM_NONE;
    xcb_window_t window = XCB_WINDOW_NONE;
    xcb_atom_t askedFor = XCB_ATOM_NONE;
    bool incremental = false;
    bool finished = false;
    QByteArray received;
    QString text;
};

// Remembers the time of the last drop sent to the program: a drag source hands its data only to
// a request made with it.
class DropTimeWatch : public QAbstractNativeEventFilter
{
public:
    explicit DropTimeWatch(xcb_atom_t dropMessage)
        : xdndDrop(dropMessage)
    { }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto *client = static_cast<const xcb_client_message_event_t *>(message);
            if (client->type == xdndDrop && client->format == 32)
                lastDrop = client->data.data32[2];
        }
        return false;
    }

    xcb_timestamp_t lastDrop = XCB_CURRENT_TIME;

private:
    const xcb_atom_t xdndDrop;
};

xcb_atom_t xdndDropAtom()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? internAtom(x11->connection(), "XdndDrop") : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace

class SelectionReader::Reads
{
public:
    Reads()
        : dropTimes(xdndDropAtom())
    {
        if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
            wakePipe[0] = wakePipe[1] = -1;
        QCoreApplication::instance()->installNativeEventFilter(&dropTimes);
    }

    ~Reads()
    {
        QCoreApplication::instance()->removeNativeEventFilter(&dropTimes);
        if (wakePipe[1] >= 0)
            (void)!write(wakePipe[1], "x", 1);
        for (const QPointer<QThread> &thread : std::as_const(threads)) {
            if (thread) {
                thread->wait();
                delete thread.data();
            }
        }
        for (const int descriptor : wakePipe) {
            if (descriptor >= 0)
                close(descriptor);
        }
    }
    Q_DISABLE_COPY_MOVE(Reads)

    quint64 start(Selection selection, Arrival arrived)
    {
        if (selection == Selection::Drop) {
            std::map<quint64, Arrival> older;
            older.swap(waiting);
            for (auto &[oldId, oldArrival] : older)
                oldArrival(std::nullopt);
        }
        const quint64 id = ++lastId;
        waiting.emplace(id, std::move(arrived));
        const xcb_timestamp_t time
            = selection == Selection::Drop ? dropTimes.lastDrop : XCB_CURRENT_TIME;
        const char *name = selectionName(selection);
        const int wake = wakePipe[0];
        const auto deadline = Clock::now() + std::chrono::milliseconds(PatienceMs);
        QThread *thread = QThread::create([this, id, name, time, wake, deadline] {
            std::optional<QString> text = SelectionRequest(name, time, wake).answer(deadline);
            QMetaObject::invokeMethod(
                &deliverer, [this, id, text = std::move(text)] { deliver(id, text); },
                Qt::QueuedConnection);
        });
        QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        threads.removeIf([](const QPointer<QThread> &old) { return old.isNull(); });
        threads.append(thread);
        thread->start();
        return id;
    }

    void cancel(quint64 id) { waiting.erase(id); }

private:
    void deliver(quint64 id, const std::optional<QString> &text)
    {
        const auto found = waiting.find(id);
        if (found == waiting.end())
            return;
        const Arrival arrived = std::move(found->second);
        waiting.erase(found);
        arrived(text);
    }

    DropTimeWatch dropTimes;
    int wakePipe[2] = {-1, -1};
    // On the UI thread: answers are handed over through its event queue.
    QObject deliverer;
    std::map<quint64, Arrival> waiting;
    quint64 lastId = 0;
    QList<QPointer<QThread>> threads;
};

SelectionReader::SelectionReader()
    : reads(std::make_unique<Reads>())
{ }

SelectionReader::~SelectionReader() = default;

quint64 SelectionReader::read(Selection selection, Arrival arrived)
{
    return reads->start(selection, std::move(arrived));
}

void SelectionReader::cancel(quint64 id)
{
    reads->cancel(id);
}
