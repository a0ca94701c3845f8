// Another X client that owns the clipboard, the primary selection and a drag's data, and answers
// requests for their text the way a hung, buggy or hostile program does, in plain xcb:
//   hostileowner MANNER [CLIPBOARD-TEXT [PRIMARY-TEXT]]
// The drag's data is the clipboard's text. It prints "ready" once it owns all three, and "held"
// each time it keeps a request back, and ends when its standard input closes, or as its manner
// says. Told "drag WINDOW X Y" on its standard input, it drags its text, offered as the one text
// target of its manner, to that point of the top-level window (root coordinates) and drops it
// there, and prints "refused" when the window does not take the drag, or "finished accepted" or
// "finished refused" as the window ends the drop.
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <poll.h>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// Shared by atom(), Owner and main. main sets it before it builds the Owner, whose constructor
// already needs it.
xcb_connection_t *connection = nullptr;

// Each call is a round trip to the X server, which creates the atom if it does not exist yet. A
// failed request gives XCB_ATOM_NONE. The reply is heap memory that the caller must free, hence
// the deleter.
xcb_atom_t atom(const char *name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// How the owner answers. The honest ones name the one text target they offer.
struct Manner
{
    std::string_view name;
    const char *offered; // the text target in the answer to TARGETS; none: TARGETS is refused
    const char *answeredAs; // the type of the text's answer, when it is not the target asked
    // Only the plain path at the end of answerText uses this; the other answers pass a fixed 8 or
    // 32.
    uint8_t format = 8;
    enum Misdeed {
        None,
        NotifyBeforeWrite, // tells of an answer before it writes it, and never writes it
        OtherTarget, // answers as if another target had been asked
        OtherSelection, // answers as if another selection had been asked
        Silent, // never answers
        Flood, // never answers, and sends a stream of answers to other requests meanwhile
        AnswerLate, // keeps each text request back, and answers it once the next comes
        AnyTargetIsImage, // answers every target, TARGETS too, with the bytes of a picture
        Incremental, // sends the text in parts of 4 KiB
        IncrementalEndless, // sends parts of 1 MiB without end
        IncrementalCutShort, // deletes its fourth part as soon as it has written it
        IncrementalOwnerGone, // ends its process after three parts
    } misdeed
        = None;
};

// clang-format off
const Manner Manners[] = {
    {"utf8",                  "UTF8_STRING",              nullptr,         8,  Manner::None},
    {"utf8 plain",            "text/plain;charset=utf-8", nullptr,         8,  Manner::None},
    {"latin1",                "STRING",                   nullptr,         8,  Manner::None},
    {"latin1 plain",          "text/plain",               nullptr,         8,  Manner::None},
    {"text as utf8",          "TEXT",                     "UTF8_STRING",   8,  Manner::None},
    {"text as compound",      "TEXT",                     "COMPOUND_TEXT", 8,  Manner::None},
    {"no targets",            nullptr,                    nullptr,         8,  Manner::None},
    {"no targets, latin1",    nullptr,                    "STRING",        8,  Manner::None},
    {"image only",            "image/png",                nullptr,         8,  Manner::None},
    {"wrong type",            "UTF8_STRING",              "INTEGER",       8,  Manner::None},
    {"format 16",             "UTF8_STRING",              nullptr,         16, Manner::None},
    {"format 32",             "UTF8_STRING",              nullptr,         32, Manner::None},
    {"notify before write",   "UTF8_STRING",              nullptr,         8,  Manner::NotifyBeforeWrite},
    {"other target",          "UTF8_STRING",              nullptr,         8,  Manner::OtherTarget},
    {"other selection",       "UTF8_STRING",              nullptr,         8,  Manner::OtherSelection},
    {"silent",                "UTF8_STRING",              nullptr,         8,  Manner::Silent},
    {"flood",                 "UTF8_STRING",              nullptr,         8,  Manner::Flood},
    {"answer late",           nullptr,                    nullptr,         8,  Manner::AnswerLate},
    {"any target is image",   "UTF8_STRING",              "image/png",     8,  Manner::AnyTargetIsImage},
    {"incr",                  "UTF8_STRING",              nullptr,         8,  Manner::Incremental},
    {"incr endless",          "UTF8_STRING",              nullptr,         8,  Manner::IncrementalEndless},
    {"incr cut short",        "UTF8_STRING",              nullptr,         8,  Manner::IncrementalCutShort},
    {"incr owner gone",       "UTF8_STRING",              nullptr,         8,  Manner::IncrementalOwnerGone},
};
// clang-format on

// The text as given, with \xNN read as that byte, so that any bytes can be offered.
std::string unescaped(std::string_view given)
{
    std::string bytes;
    for (size_t i = 0; i < given.size(); ++i) {
        // The bound requires both digits to be present: "\x41" has size 4, so at i = 0 the test is
        // 3 < 4 and it becomes one byte. A cut-off "\x4" is copied as it stands.
        if (given.substr(i, 2) == "\\x" && i + 3 < given.size()) {
            bytes += char(std::stoi(std::string(given.substr(i + 2, 2)), nullptr, 16));
            // With the loop's own step this passes all four characters of the escape.
            i += 3;
        } else {
            bytes += given[i];
        }
    }
    return bytes;
}

// UTF-8 made Latin-1, for the types that hold Latin-1: characters beyond it become '?'.
std::string latin1(const std::string &utf8)
{
    std::string bytes;
    for (size_t i = 0; i < utf8.size(); ++i) {
        // char may be signed, which would make the comparisons below fail for bytes from 0x80 up.
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            bytes += char(byte);
        } else if ((byte & 0xe0) == 0xc0 && i + 1 < utf8.size()) {
            // Joins the five low bits of the lead byte to the six of the next one: C3 A9 gives
            // 0xC0 | 0x29 = 0xE9, which fits Latin-1, while C4 80 gives 0x100 and becomes '?'.
            const unsigned code
                = ((byte & 0x1f) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3f);
            bytes += code <= 0xff ? char(code) : '?';
        } else if ((byte & 0xc0) != 0x80) {
            // The lead byte of a three- or four-byte sequence yields one '?', and its continuation
            // bytes match no branch and vanish, so E2 82 AC becomes a single '?'. A two-byte lead
            // at the very end of the text also lands here.
            bytes += '?';
        }
    }
    return bytes;
}

// The bytes contain NULs, so their length has to come from sizeof, less the terminator, and not
// from strlen.
const char PictureBytes[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR";

// The progress of one incremental answer. Owner keeps one for each pair of requestor window and
// property, and a new request for the same pair starts it afresh.
struct Transfer
{
    xcb_atom_t type = XCB_ATOM_NONE;
    std::string text;
    size_t sent = 0;
    // Counted only by the manners IncrementalOwnerGone, before a part is written, and
    // IncrementalCutShort, after it.
    int parts = 0;
};

// Owns the selections through one window and answers from a single thread: main passes each X
// event to handle() and calls idle() once a turn. Most methods only queue requests, which main's
// xcb_flush sends.
class Owner
{
public:
    Owner(const Manner &chosen, std::string clipboardText, std::string primaryText)
        : manner(chosen)
        , window(xcb_generate_id(connection))
        , clipboard(atom("CLIPBOARD"))
        , targets(atom("TARGETS"))
        , incremental(atom("INCR"))
    {
        texts[clipboard] = clipboardText;
        // A drop fetches its data through this selection, so it goes through answer() like a
        // paste. The clipboard entry is copied first because the string is moved from here.
        texts[atom("XdndSelection")] = std::move(clipboardText);
        texts[XCB_ATOM_PRIMARY] = std::move(primaryText);
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        // The window is never mapped. It exists to own the selections, to be named as the source
        // of drags and to receive the messages sent back.
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        for (const auto &[selection, text] : texts)
            xcb_set_selection_owner(connection, window, selection, XCB_CURRENT_TIME);
        // XCB_ATOM_NONE stands for a name the manner leaves out; answer() and answerTargets()
        // branch on it.
        offered = manner.offered ? atom(manner.offered) : xcb_atom_t(XCB_ATOM_NONE);
        answeredAs = manner.answeredAs ? atom(manner.answeredAs) : xcb_atom_t(XCB_ATOM_NONE);
    }

    // Taking a selection brings no reply, so the only way to learn whether it worked is to ask the
    // server who owns each one now.
    bool ownsAll()
    {
        for (const auto &[selection, text] : texts) {
            const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> reply(
                xcb_get_selection_owner_reply(
                    connection, xcb_get_selection_owner(connection, selection), nullptr),
                &std::free);
            if (!reply || reply->owner != window)
                return false;
        }
        return true;
    }

    void handle(const xcb_generic_event_t &event)
    {
        // The server sets the top bit on events that another client sent with SendEvent, as the
        // drag's status messages are. Without the mask they would match no type below.
        const auto type = event.response_type & 0x7f;
        if (type == XCB_SELECTION_REQUEST)
            answer(reinterpret_cast<const xcb_selection_request_event_t &>(event));
        else if (type == XCB_PROPERTY_NOTIFY)
            sendNextPart(reinterpret_cast<const xcb_property_notify_event_t &>(event));
        else if (type == XCB_CLIENT_MESSAGE)
            followDrag(reinterpret_cast<const xcb_client_message_event_t &>(event));
    }

    // The drag as a source does it: enter, move to the point, and drop once the target takes it.
    void drag(xcb_window_t target, uint16_t x, uint16_t y)
    {
        // Must come first, as tell() takes both the destination and the event's window from it.
        dragTarget = target;
        // A manner that refuses TARGETS may still answer one type, as "no targets, latin1" does
        // with STRING; the drag then offers that type.
        const xcb_atom_t offeredType = offered != XCB_ATOM_NONE ? offered : answeredAs;
        // The top byte holds the protocol version, 5. The lowest bit stays clear, which says that
        // the types are all in this message and no longer list has to be fetched.
        tell("XdndEnter", {window, 5u << 24, offeredType, XCB_ATOM_NONE, XCB_ATOM_NONE});
        // The point travels in one word, x in the upper half: 100, 50 becomes 100 * 65536 + 50 =
        // 6553650. The drag goes on in followDrag() when the target's XdndStatus arrives.
        tell("XdndPosition",
             {window, 0, uint32_t(x) << 16 | y, XCB_CURRENT_TIME, atom("XdndActionCopy")});
    }

    // Between events: a flood goes on.
    void idle()
    {
        if (manner.misdeed != Manner::Flood || !flooded.requestor)
            return;
        xcb_selection_notify_event_t notify = notifyFor(flooded);
        // Selection, property and requestor are those of the held request; only the target
        // differs, so a requestor has to compare it to see that this is not its answer.
        notify.target = XCB_ATOM_INTEGER;
        // A bounded batch, so that main gets back to its standard input and to new events between
        // batches.
        for (int i = 0; i < 64; ++i)
            send(notify);
    }

    // Turns true with the first request held. main then polls without waiting, so that idle() runs
    // again at once.
    bool floods() const { return manner.misdeed == Manner::Flood && flooded.requestor; }

private:
    void tell(const char *message, const std::array<uint32_t, 5> &data)
    {
        xcb_client_message_event_t event = {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = dragTarget;
        event.type = atom(message);
        std::copy(data.begin(), data.end(), event.data.data32);
        xcb_send_event(connection, 0, dragTarget, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&event));
    }

    void followDrag(const xcb_client_message_event_t &event)
    {
        if (event.type == atom("XdndStatus") && !dropped) {
            // The lowest bit of this word tells whether the target would take the drop.
            if (event.data.data32[1] & 1) {
                // Keeps a further XdndStatus from sending a second drop.
                dropped = true;
                tell("XdndDrop", {window, 0, XCB_CURRENT_TIME, 0, 0});
            } else {
                tell("XdndLeave", {window, 0, 0, 0, 0});
                std::puts("refused");
            }
        } else if (event.type == atom("XdndFinished")) {
            std::puts(event.data.data32[1] & 1 ? "finished accepted" : "finished refused");
        }
    }

    // Echoes the request's fields, by which a requestor recognises its answer. Callers that
    // misbehave change single fields of the copy.
    static xcb_selection_notify_event_t notifyFor(const xcb_selection_request_event_t &request)
    {
        xcb_selection_notify_event_t notify = {};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = request.property;
        return notify;
    }

    static void send(const xcb_selection_notify_event_t &notify)
    {
        xcb_send_event(connection, 0, notify.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&notify));
    }

    // Stores the answer on the requestor's own window. The server counts in units of the format,
    // not in bytes: two atoms are 8 bytes, and 8 / (32 / 8) = 2 units. Apart from
    // NotifyBeforeWrite, callers write first and notify after, since the notification tells the
    // requestor to read.
    void write(const xcb_selection_request_event_t &request, xcb_atom_t type, uint8_t format,
               const void *data, size_t bytes)
    {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                            type, format, uint32_t(bytes / (format / 8)), data);
    }

    void refuse(const xcb_selection_request_event_t &request)
    {
        xcb_selection_notify_event_t notify = notifyFor(request);
        // An answer without a property is how a selection owner says no.
        notify.property = XCB_ATOM_NONE;
        send(notify);
    }

    void answer(const xcb_selection_request_event_t &request)
    {
        // Decided before the target is looked at, so the silent and flooding manners hold TARGETS
        // requests back too.
        switch (manner.misdeed) {
        case Manner::Silent:
            std::puts("held");
            return;
        case Manner::Flood:
            // Only the latest request is kept; an earlier one gets no more notifications.
            flooded = request;
            std::puts("held");
            return;
        case Manner::AnswerLate:
            // A request for TARGETS is not held; it goes on to answerTargets(), which refuses it
            // because this manner offers nothing.
            if (request.target != targets && !late.requestor) {
                late = request;
                std::puts("held");
                return;
            }
            if (request.target != targets) {
                // The held request gets a text of its own, so that a requestor which mistakes it
                // for the current answer can be told by what it pasted. The new request is then
                // answered below with the real text. As the slot is emptied, the first text
                // request is held, the second releases it, and the third is held again.
                answerText(late, "Stale");
                late = {};
            }
            break;
        case Manner::AnyTargetIsImage:
            write(request, answeredAs, 8, PictureBytes, sizeof PictureBytes - 1);
            send(notifyFor(request));
            return;
        default:
            break;
        }
        if (request.target == targets)
            return answerTargets(request);
        const xcb_atom_t textTarget = offered != XCB_ATOM_NONE ? offered : answeredAs;
        // Only the manner's one text target is served. A manner that names neither an offered
        // target nor an answer type serves UTF8_STRING alone.
        if (request.target != textTarget && !(textTarget == XCB_ATOM_NONE && isUtf8(request)))
            return refuse(request);
        answerText(request, texts[request.selection]);
    }

    bool holdsLatin1(xcb_atom_t type)
    {
        return type == XCB_ATOM_STRING || type == atom("text/plain")
            || type == atom("COMPOUND_TEXT");
    }

    bool isUtf8(const xcb_selection_request_event_t &request)
    {
        return request.target == atom("UTF8_STRING");
    }

    void answerTargets(const xcb_selection_request_event_t &request)
    {
        if (offered == XCB_ATOM_NONE)
            return refuse(request);
        const xcb_atom_t list[] = {targets, offered};
        write(request, XCB_ATOM_ATOM, 32, list, sizeof list);
        send(notifyFor(request));
    }

    void answerText(const xcb_selection_request_event_t &request, const std::string &utf8)
    {
        const xcb_atom_t type = answeredAs != XCB_ATOM_NONE ? answeredAs : request.target;
        // The encoding follows the type announced in the answer, not the target asked: a request
        // for TEXT answered as UTF8_STRING keeps its UTF-8, one answered as COMPOUND_TEXT is
        // converted.
        const std::string text = holdsLatin1(type) ? latin1(utf8) : utf8;
        xcb_selection_notify_event_t notify = notifyFor(request);
        switch (manner.misdeed) {
        case Manner::NotifyBeforeWrite:
            send(notify);
            return;
        case Manner::OtherTarget:
            // Picks whichever of the two was not asked for, so the target named is wrong even for
            // a request for STRING. The property itself is written with its proper type.
            notify.target = request.target == XCB_ATOM_STRING ? atom("UTF8_STRING")
                                                              : xcb_atom_t(XCB_ATOM_STRING);
            write(request, type, 8, text.data(), text.size());
            send(notify);
            return;
        case Manner::OtherSelection:
            notify.selection
                = request.selection == clipboard ? xcb_atom_t(XCB_ATOM_PRIMARY) : clipboard;
            write(request, type, 8, text.data(), text.size());
            send(notify);
            return;
        case Manner::Incremental:
        case Manner::IncrementalEndless:
        case Manner::IncrementalCutShort:
        case Manner::IncrementalOwnerGone: {
            const uint32_t changes = XCB_EVENT_MASK_PROPERTY_CHANGE;
            // The requestor asks for each part by deleting the property, and this client hears of
            // that only if it watches the window. It has to do so before the notification, or the
            // first deletion could be missed. Event masks are kept per client, so the requestor's
            // own stays as it was.
            xcb_change_window_attributes(connection, request.requestor, XCB_CW_EVENT_MASK,
                                         &changes);
            // Announces the size of the given text, even for the endless manner, whose parts soon
            // exceed it.
            const uint32_t size = uint32_t(text.size());
            write(request, incremental, 32, &size, sizeof size);
            transfers[{request.requestor, request.property}] = {type, text, 0, 0};
            send(notify);
            return;
        }
        default:
            break;
        }
        std::vector<char> padded(text.begin(), text.end());
        // Formats 16 and 32 need whole units, so the text is filled with zero bytes to a multiple
        // of 4: 3 bytes give 6 / 4 * 4 = 4, and 4 stay 4. Format 8 sends the unpadded length.
        padded.resize((text.size() + 3) / 4 * 4);
        write(request, type, manner.format, padded.data(),
              manner.format == 8 ? text.size() : padded.size());
        send(notify);
    }

    void sendNextPart(const xcb_property_notify_event_t &event)
    {
        const auto found = transfers.find({event.window, event.atom});
        // Writing a part raises a property event as well; only a deletion means that the requestor
        // is ready for the next one.
        if (found == transfers.end() || event.state != XCB_PROPERTY_DELETE)
            return;
        Transfer &transfer = found->second;
        // The deletion of the INCR announcement brings part one, so the fourth deletion finds
        // parts at 3 and ends the process. This takes a text of more than 8192 bytes; a shorter
        // one ends normally with an empty part by the third.
        if (manner.misdeed == Manner::IncrementalOwnerGone && transfer.parts++ == 3)
            std::exit(0);
        std::string part;
        if (manner.misdeed == Manner::IncrementalEndless) {
            part.assign(1 << 20, 'x');
        } else {
            // An empty part marks the end of the transfer: 10000 bytes go out as 4096, 4096, 1808
            // and 0. With sent equal to the size, substr returns an empty string and does not
            // throw.
            part = transfer.text.substr(transfer.sent, 4096);
            transfer.sent += part.size();
        }
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, event.window, event.atom,
                            transfer.type, 8, uint32_t(part.size()), part.data());
        // The deletion is reported to this client too, so unless the fourth part was the empty
        // one, the transfer moves on without the requestor asking.
        if (manner.misdeed == Manner::IncrementalCutShort && ++transfer.parts == 4)
            xcb_delete_property(connection, event.window, event.atom);
        // Comes last because it ends the life of the object that transfer refers to.
        if (part.empty())
            transfers.erase(found);
    }

    const Manner &manner;
    const xcb_window_t window;
    const xcb_atom_t clipboard;
    const xcb_atom_t targets;
    const xcb_atom_t incremental;
    xcb_atom_t offered = XCB_ATOM_NONE;
    xcb_atom_t answeredAs = XCB_ATOM_NONE;
    std::map<xcb_atom_t, std::string> texts;
    std::map<std::pair<xcb_window_t, xcb_atom_t>, Transfer> transfers;
    // A requestor of 0 means that no request is held; the same goes for flooded.
    xcb_selection_request_event_t late = {};
    xcb_window_t dragTarget = XCB_WINDOW_NONE;
    bool dropped = false;
    xcb_selection_request_event_t flooded = {};
};

} // namespace

// Exits with 2 for a missing or unknown manner, 1 when the display or a selection cannot be had or
// the connection breaks, and 0 when standard input closes.
int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const Manner *manner = nullptr;
    for (const Manner &known : Manners) {
        if (known.name == argv[1])
            manner = &known;
    }
    if (!manner) {
        std::fprintf(stderr, "hostileowner: no manner '%s'\n", argv[1]);
        return 2;
    }
    connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 1;
    // Output to a pipe is otherwise buffered in full, and a program waiting for "ready" or "held"
    // would not see the line in time. It has to precede the first output.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Owner owner(*manner, unescaped(argc > 2 ? argv[2] : "Bob"),
                unescaped(argc > 3 ? argv[3] : "Eve"));
    if (!owner.ownsAll())
        return 1;
    std::puts("ready");
    for (;;) {
        // Sends what the last turn queued; poll may sleep without limit, and the requests would
        // wait with it.
        xcb_flush(connection);
        pollfd descriptors[]
            = {{xcb_get_file_descriptor(connection), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        poll(descriptors, 2, owner.floods() ? 0 : -1);
        if (descriptors[1].revents) {
            char command[256];
            // Leaves one byte for the terminator that sscanf needs. A command is expected whole in
            // one read, and input that does not match is ignored.
            const ssize_t length = read(STDIN_FILENO, command, sizeof command - 1);
            if (length <= 0)
                return 0;
            command[length] = 0;
            unsigned target = 0, x = 0, y = 0;
            if (std::sscanf(command, "drag %u %u %u", &target, &x, &y) == 3)
                owner.drag(target, uint16_t(x), uint16_t(y));
        }
        // Runs until nothing is left, because waiting for a reply in atom() can move events into
        // xcb's own queue, where poll does not see them.
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            owner.handle(*event);
            // The event belongs to the caller. Owner copies the requests it holds back, so they
            // outlive this.
            std::free(event);
        }
        if (xcb_connection_has_error(connection))
            return 1;
        owner.idle();
    }
}
