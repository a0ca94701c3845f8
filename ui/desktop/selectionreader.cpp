/*
 * Moves each read of an X selection off the UI thread and brings its outcome back. A read is
 * queued as a job with its deadline while its callback stays behind in a map that only the UI
 * thread uses; a byte in a pipe then wakes the worker. The worker takes jobs in order, runs a
 * SelectionTransfer for each on its own X connection, and posts the outcome to the UI thread,
 * where the callback is looked up by id and called. The mutex covers the queue and the id being
 * served, while two atomics tell a running transfer to give up.
 */
#include "selectionreader.h"

#include "selectiontransfer.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>

#include <atomic>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <poll.h>
#include <unistd.h>

namespace {

using Clock = SelectionTransfer::Clock;

// Remembers the time of the last drop sent to the program: a drag source hands its data only to
// a request made with it.
class DropTimeWatch : public QAbstractNativeEventFilter
{
public:
    DropTimeWatch()
    {
        const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11)
            return;
        xcb_connection_t *connection = x11->connection();
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, 8, "XdndDrop"),
                                  nullptr),
            &std::free);
        if (reply)
            xdndDrop = reply->atom;
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit marks an event sent by another client, as drops are: 161 & 0x7f gives 33,
        // XCB_CLIENT_MESSAGE.
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto *client = static_cast<const xcb_client_message_event_t *>(message);
            // XDND puts the drop's timestamp in the third data word.
            if (client->type == xdndDrop && client->format == 32)
                lastDrop = client->data.data32[2];
        }
        // False passes the event on, so Qt still handles the drop itself.
        return false;
    }

    xcb_timestamp_t lastDrop = XCB_CURRENT_TIME;

private:
    xcb_atom_t xdndDrop = XCB_ATOM_NONE;
};

struct ConnectionDeleter
{
    void operator()(xcb_connection_t *connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, ConnectionDeleter>;

} // namespace

class SelectionReader::Service
{
public:
    Service();
    ~Service();
    Q_DISABLE_COPY_MOVE(Service)

    ReadId start(Selection selection, TextBound bound, TextArrival arrived);
    void cancel(ReadId id);

private:
    struct Job
    {
        ReadId id = 0;
        Selection selection = Selection::Clipboard;
        xcb_timestamp_t time = XCB_CURRENT_TIME;
        TextBound bound;
        // Counted from the asking, so time spent in the queue is included: a read that waits 3 s
        // behind another has 2 s of its 5 left.
        Clock::time_point deadline;
    };

    bool threadRuns();
    void withdraw(ReadId id);
    void wake() const;
    void post(std::function<void()> call);
    void deliver(ReadId id, OfferedText offered);

    // On the reader's thread.
    void serve();
    bool waitForJob(Job &job, xcb_connection_t *connection);
    OfferedText readOn(xcb_connection_t *connection, const SelectionTransfer::Atoms &atoms,
                       const Job &job);

    DropTimeWatch dropTimes;
    int wakePipe[2] = {-1, -1};
    // On the UI thread: outcomes are handed over through its event queue, and die with it.
    QObject deliverer;
    std::map<ReadId, TextArrival> waiting;
    ReadId lastId = 0;
    std::unique_ptr<QThread> thread;

    std::mutex mutex; // guards the queue and the read being served
    std::deque<Job> queue;
    // 0 while none is served; ids start at 1, so no read is mistaken for it.
    ReadId serving = 0;
    // One id is enough, as one read is served at a time, and since ids only grow, an old value
    // never matches a later read.
    std::atomic<ReadId> abandoned = 0;
    std::atomic<bool> stopping = false;
};

SelectionReader::Service::Service()
{
    // Non-blocking, so that draining the pipe ends once it is empty and a write never holds up the
    // UI thread.
    if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        wakePipe[0] = wakePipe[1] = -1;
    QCoreApplication::instance()->installNativeEventFilter(&dropTimes);
}

SelectionReader::Service::~Service()
{
    QCoreApplication::instance()->removeNativeEventFilter(&dropTimes);
    // Set before the wake, so that the woken thread sees it. The thread must have ended before the
    // pipe is closed and the members it uses are destroyed.
    stopping = true;
    wake();
    if (thread)
        thread->wait();
    for (const int descriptor : wakePipe) {
        if (descriptor >= 0)
            close(descriptor);
    }
}

ReadId SelectionReader::Service::start(Selection selection, TextBound bound, TextArrival arrived)
{
    if (selection == Selection::Drop) {
        std::map<ReadId, TextArrival> older;
        // Emptied first, so that an outcome already posted for one of these reads finds no
        // callback and is dropped.
        older.swap(waiting);
        for (auto &[id, arrival] : older) {
            withdraw(id);
            post([arrival = std::move(arrival)] { arrival({}); });
        }
    }
    const ReadId id = ++lastId;
    if (!threadRuns()) {
        post([arrived = std::move(arrived)] { arrived({}); });
        return id;
    }
    waiting.emplace(id, std::move(arrived));
    {
        const std::lock_guard lock(mutex);
        // Pushed before the wake: should a running transfer drain the byte, waitForJob still looks
        // at the queue before it sleeps.
        queue.push_back(
            {id, selection,
             selection == Selection::Drop ? dropTimes.lastDrop : xcb_timestamp_t(XCB_CURRENT_TIME),
             bound, Clock::now() + std::chrono::milliseconds(PatienceMs)});
    }
    wake();
    return id;
}

void SelectionReader::Service::cancel(ReadId id)
{
    // Erasing the callback makes the cancel hold even when the outcome is already in the event
    // queue; withdraw then frees the worker for the next read.
    waiting.erase(id);
    withdraw(id);
}

// The thread is made at the first read and kept; where it cannot be made, the reads fail, and a
// later one tries again.
bool SelectionReader::Service::threadRuns()
{
    if (thread)
        return true;
    if (wakePipe[0] < 0)
        return false;
    thread.reset(QThread::create([this] { serve(); }));
    thread->setObjectName(QStringLiteral("selection reader"));
    thread->start();
    // serve() returns only when the reader is stopping, so a thread not running here could not be
    // started.
    if (!thread->isRunning())
        thread.reset();
    return bool(thread);
}

// Takes a read off the queue, or ends it where it is being served.
void SelectionReader::Service::withdraw(ReadId id)
{
    {
        const std::lock_guard lock(mutex);
        std::erase_if(queue, [id](const Job &job) { return job.id == id; });
        // Neither queued nor served means the worker has finished with it, and there is nothing to
        // interrupt.
        if (serving != id)
            return;
        abandoned = id;
    }
    wake();
}

void SelectionReader::Service::wake() const
{
    // The result can be ignored: when the pipe is full, the bytes in it wake the reader anyway.
    if (wakePipe[1] >= 0)
        (void)!write(wakePipe[1], "x", 1);
}

void SelectionReader::Service::post(std::function<void()> call)
{
    // Queued even when called on the UI thread, so that start() returns the id before any callback
    // runs.
    QMetaObject::invokeMethod(&deliverer, std::move(call), Qt::QueuedConnection);
}

void SelectionReader::Service::deliver(ReadId id, OfferedText offered)
{
    const auto found = waiting.find(id);
    if (found == waiting.end())
        return;
    // Taken out of the map before the call, as the callback may itself start or cancel reads and
    // so change the map.
    const TextArrival arrived = std::move(found->second);
    waiting.erase(found);
    arrived(std::move(offered));
}

void SelectionReader::Service::serve()
{
    Connection connection;
    std::optional<SelectionTransfer::Atoms> atoms;
    Job job;
    while (waitForJob(job, connection.get())) {
        // Made at the first read, and again after one that was lost.
        if (!connection || xcb_connection_has_error(connection.get())) {
            // xcb_connect returns an object even on failure, hence the error check. Without a
            // connection this read fails, and the next one tries again.
            connection.reset(xcb_connect(nullptr, nullptr));
            atoms = xcb_connection_has_error(connection.get())
                ? std::nullopt
                : SelectionTransfer::internAtoms(connection.get());
        }
        OfferedText offered = atoms ? readOn(connection.get(), *atoms, job) : OfferedText();
        const std::lock_guard lock(mutex);
        serving = 0;
        if (!stopping && abandoned != job.id)
            post([this, id = job.id, offered = std::move(offered)]() mutable {
                deliver(id, std::move(offered));
            });
    }
}

// Waits for the next read to serve; false once the reader ends. Meanwhile what comes on the
// connection, such as late answers to ended reads, is let go.
bool SelectionReader::Service::waitForJob(Job &job, xcb_connection_t *connection)
{
    for (;;) {
        // Polled before sleeping, because events xcb has already buffered no longer show on the
        // descriptor.
        while (xcb_generic_event_t *event = connection ? xcb_poll_for_event(connection) : nullptr)
            std::free(event);
        {
            const std::lock_guard lock(mutex);
            if (stopping)
                return false;
            if (!queue.empty()) {
                job = queue.front();
                queue.pop_front();
                serving = job.id;
                return true;
            }
        }
        // poll() ignores a negative descriptor, so before the first connection only the pipe is
        // watched.
        pollfd descriptors[] = {{wakePipe[0], POLLIN, 0},
                                {connection ? xcb_get_file_descriptor(connection) : -1, POLLIN, 0}};
        poll(descriptors, 2, -1);
        char drained[64];
        while (::read(wakePipe[0], drained, sizeof drained) > 0) { }
    }
}

OfferedText SelectionReader::Service::readOn(xcb_connection_t *connection,
                                             const SelectionTransfer::Atoms &atoms, const Job &job)
{
    const xcb_atom_t selection = job.selection == Selection::Clipboard ? atoms.clipboard
        : job.selection == Selection::Primary ? xcb_atom_t(XCB_ATOM_PRIMARY)
                                              : atoms.drop;
    // The transfer watches the same pipe, so a withdrawal or the destructor interrupts its wait,
    // and it then asks this function whether to end.
    SelectionTransfer transfer(connection, atoms, wakePipe[0],
                               [this, id = job.id] { return stopping || abandoned == id; });
    return transfer.read({selection, job.time, job.bound, job.deadline});
}

SelectionReader::SelectionReader()
    : service(std::make_unique<Service>())
{ }

// Defined here because unique_ptr needs the complete Service to delete it.
SelectionReader::~SelectionReader() = default;

ReadId SelectionReader::read(Selection selection, TextBound bound, TextArrival arrived)
{
    return service->start(selection, bound, std::move(arrived));
}

void SelectionReader::cancel(ReadId id)
{
    service->cancel(id);
}
