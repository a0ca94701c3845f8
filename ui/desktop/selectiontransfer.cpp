#include "selectiontransfer.h"

#include <QByteArrayView>
#include <QList>
#include <QStringDecoder>

#include <array>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace {

template <class Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// How much of a property is asked for at a time, in 32-bit units: little enough that no reply
// keeps a read from ending for long, and that an owner can never make a read hold much.
constexpr uint32_t PieceUnits = 64 * 1024 / 4;
// More targets than any honest owner offers.
constexpr qsizetype MostTargets = 1024;
constexpr char Escape = '\x1b';

// Whether UTF-8 bytes that decoded without error stop inside a character: the decoder keeps such
// a start for the bytes that would follow, and says nothing of it once none come.
bool endsInsideCharacter(QByteArrayView tail)
{
    for (qsizetype start = tail.size() - 1; start >= 0 && tail.size() - start <= 4; --start) {
        const auto byte = uchar(tail[start]);
        if ((byte & 0xc0) == 0x80)
            continue; // a continuation byte
        const qsizetype length = byte < 0x80 ? 1 : byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : 2;
        return tail.size() - start < length;
    }
    return false;
}

} // namespace

std::optional<SelectionTransfer::Atoms> SelectionTransfer::internAtoms(xcb_connection_t *connection)
{
    Atoms atoms;
    const std::array<std::pair<xcb_atom_t *, const char *>, 10> names = {{
        {&atoms.clipboard, "CLIPBOARD"},
        {&atoms.drop, "XdndSelection"},
        {&atoms.targets, "TARGETS"},
        {&atoms.incremental, "INCR"},
        {&atoms.utf8, "UTF8_STRING"},
        {&atoms.utf8Plain, "text/plain;charset=utf-8"},
        {&atoms.plain, "text/plain"},
        {&atoms.text, "TEXT"},
        {&atoms.compoundText, "COMPOUND_TEXT"},
        {&atoms.property, "VELMORA_SELECTION"},
    }};
    std::array<xcb_intern_atom_cookie_t, names.size()> cookies;
    for (size_t i = 0; i < names.size(); ++i)
        cookies[i] = xcb_intern_atom(connection, 0, uint16_t(std::strlen(names[i].second)),
                                     names[i].second);
    for (size_t i = 0; i < names.size(); ++i) {
        const ReplyPointer<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr), &std::free);
        if (!reply)
            return std::nullopt;
        *names[i].first = reply->atom;
    }
    return atoms;
}

// Takes an answer piece by piece, as the property holds it.
class SelectionTransfer::Receiver
{
public:
    enum class Verdict { More, Enough, Unreadable };
    virtual ~Receiver() = default;
    virtual Verdict take(xcb_atom_t type, uint8_t format, QByteArrayView bytes) = 0;
};

// The answer to TARGETS: the forms the owner offers.
class SelectionTransfer::TargetList : public Receiver
{
public:
    explicit TargetList(const Atoms &known)
        : atoms(known)
    { }

    Verdict take(xcb_atom_t type, uint8_t format, QByteArrayView bytes) override
    {
        // Some owners type the list TARGETS, as early toolkits did.
        if ((type != XCB_ATOM_ATOM && type != atoms.targets) || format != 32)
            return Verdict::Unreadable;
        const qsizetype count = bytes.size() / qsizetype(sizeof(xcb_atom_t));
        if (offered.size() + count > MostTargets)
            return Verdict::Unreadable;
        const auto *first = reinterpret_cast<const xcb_atom_t *>(bytes.data());
        offered.append(QList<xcb_atom_t>(first, first + count));
        return Verdict::More;
    }

    // The best form of text offered, or none.
    xcb_atom_t bestText() const
    {
        for (const xcb_atom_t form :
             {atoms.utf8, atoms.utf8Plain, xcb_atom_t(XCB_ATOM_STRING), atoms.plain, atoms.text}) {
            if (offered.contains(form))
                return form;
        }
        return XCB_ATOM_NONE;
    }

private:
    const Atoms &atoms;
    QList<xcb_atom_t> offered;
};

// The text asked for as one target, decoded as it comes and held no further than the bound.
class SelectionTransfer::TextReceiver : public Receiver
{
public:
    TextReceiver(xcb_atom_t asked, const Atoms &known, TextBound limit)
        : target(asked)
        , atoms(known)
        , bound(limit)
    { }

    Verdict take(xcb_atom_t type, uint8_t format, QByteArrayView bytes) override
    {
        if (format != 8 || !allows(type) || (textType != XCB_ATOM_NONE && type != textType))
            return Verdict::Unreadable;
        if (textType == XCB_ATOM_NONE)
            start(type);
        // Compound text is Latin-1 until an escape switches to another character set.
        if (type == atoms.compoundText && bytes.contains(Escape))
            return Verdict::Unreadable;
        text += decoder(bytes);
        if (decoder.hasError())
            return Verdict::Unreadable;
        tail = (tail + bytes.last(qMin(bytes.size(), qsizetype(4))).toByteArray()).right(4);
        return enough() ? Verdict::Enough : Verdict::More;
    }

    OfferedText outcome() const
    {
        if (tooLong)
            return {OfferedText::Outcome::TooLong, {}};
        if (isUtf8(textType) && endsInsideCharacter(tail) && !(bound.firstCharacterOnly && whole))
            return {OfferedText::Outcome::Failed, {}};
        if (text.isEmpty())
            return {OfferedText::Outcome::NoText, {}};
        return {OfferedText::Outcome::Text, text};
    }

private:
    bool allows(xcb_atom_t type) const
    {
        if (target == atoms.text)
            return type == XCB_ATOM_STRING || type == atoms.utf8 || type == atoms.compoundText;
        if (target == atoms.utf8Plain)
            return type == atoms.utf8Plain || type == atoms.utf8;
        if (target == atoms.plain)
            return type == atoms.plain || type == XCB_ATOM_STRING;
        return type == target;
    }

    bool isUtf8(xcb_atom_t type) const { return type == atoms.utf8 || type == atoms.utf8Plain; }

    void start(xcb_atom_t type)
    {
        textType = type;
        decoder = QStringDecoder(isUtf8(type) ? QStringDecoder::Utf8 : QStringDecoder::Latin1);
    }

    // Whether reading may stop: the first whole character is in, for a box of one, or more has
    // come than the box could ever take, which is then let go at once.
    bool enough()
    {
        if (bound.firstCharacterOnly) {
            if (text.isEmpty() || (text.front().isHighSurrogate() && text.size() < 2))
                return false;
            text.truncate(text.front().isHighSurrogate() ? 2 : 1);
            whole = true;
            return true;
        }
        if (text.size() <= bound.units)
            return false;
        tooLong = true;
        text = QString();
        return true;
    }

    const xcb_atom_t target;
    const Atoms &atoms;
    const TextBound bound;
    xcb_atom_t textType = XCB_ATOM_NONE; // that of the first part: every part must have it
    QStringDecoder decoder;
    QString text;
    QByteArray tail;
    bool tooLong = false;
    bool whole = false; // the first character, all a box of one takes, is in
};

SelectionTransfer::SelectionTransfer(xcb_connection_t *on, const Atoms &known, int wakeDescriptor,
                                     std::function<bool()> isEnded)
    : connection(on)
    , atoms(known)
    , wake(wakeDescriptor)
    , ended(std::move(isEnded))
{ }

SelectionTransfer::~SelectionTransfer()
{
    // With its window gone, whatever the owner still sends for this read goes nowhere.
    if (window != XCB_WINDOW_NONE) {
        xcb_destroy_window(connection, window);
        xcb_flush(connection);
    }
}

OfferedText SelectionTransfer::read(const Request &request)
{
    asked = request;
    if (ended() || Clock::now() >= asked.deadline)
        return {};
    // A window of its own for every read: an answer to an earlier one can never pass for this.
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    window = xcb_generate_id(connection);
    const uint32_t propertyChanges = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &propertyChanges);
    const ReplyPointer<xcb_get_selection_owner_reply_t> ownerReply(
        xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, asked.selection), nullptr),
        &std::free);
    if (!ownerReply)
        return {};
    owner = ownerReply->owner;
    if (owner == XCB_WINDOW_NONE)
        return {OfferedText::Outcome::NoText, {}};
    // To hear of the owner's end, which cuts any transfer short. The X server gives a window's
    // number again once its client has gone, so only what is heard from now on is of this owner.
    const uint32_t structureChanges = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    ownerWatchedFrom
        = xcb_change_window_attributes(connection, owner, XCB_CW_EVENT_MASK, &structureChanges)
              .sequence;

    TargetList offered(atoms);
    switch (convert(atoms.targets, offered)) {
    case Answer::Failed:
        return {};
    case Answer::Refused:
        break;
    case Answer::Taken: {
        const xcb_atom_t best = offered.bestText();
        if (best == XCB_ATOM_NONE)
            return {OfferedText::Outcome::NoText, {}};
        return readTarget(best);
    }
    }
    // An owner that does not list its targets may still have text in the usual forms.
    for (const xcb_atom_t target : {atoms.utf8, xcb_atom_t(XCB_ATOM_STRING)}) {
        TextReceiver text(target, atoms, asked.bound);
        const Answer answer = convert(target, text);
        if (answer != Answer::Refused)
            return answer == Answer::Taken ? text.outcome() : OfferedText {};
    }
    return {};
}

OfferedText SelectionTransfer::readTarget(xcb_atom_t target)
{
    TextReceiver text(target, atoms, asked.bound);
    return convert(target, text) == Answer::Taken ? text.outcome() : OfferedText {};
}

// The next event of `type` that `matches`, passing over every other; nothing once the owner has
// gone or the read has ended.
template <class Event, class Matches>
SelectionTransfer::EventPointer SelectionTransfer::awaitEvent(uint8_t type, Matches matches)
{
    for (;;) {
        EventPointer event(nextEvent(), &std::free);
        if (!event || isOwnerGone(*event))
            return {nullptr, &std::free};
        if ((event->response_type & 0x7f) == type
            && matches(*reinterpret_cast<const Event *>(event.get())))
            return event;
    }
}

SelectionTransfer::Answer SelectionTransfer::convert(xcb_atom_t target, Receiver &receiver)
{
    xcb_convert_selection(connection, window, asked.selection, target, atoms.property, asked.time);
    xcb_flush(connection);
    // Only the answer to what was asked, where it was asked, is the answer.
    const auto answer = awaitEvent<xcb_selection_notify_event_t>(
        XCB_SELECTION_NOTIFY, [&](const xcb_selection_notify_event_t &notify) {
            return notify.requestor == window && notify.selection == asked.selection
                && notify.target == target
                && (notify.property == XCB_ATOM_NONE || notify.property == atoms.property);
        });
    if (!answer)
        return Answer::Failed;
    if (reinterpret_cast<const xcb_selection_notify_event_t *>(answer.get())->property
        == XCB_ATOM_NONE)
        return Answer::Refused;
    const ReplyPointer<xcb_get_property_reply_t> look(
        xcb_get_property_reply(connection,
                               xcb_get_property(connection, 0, window, atoms.property,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 0),
                               nullptr),
        &std::free);
    if (!look || look->type == XCB_ATOM_NONE)
        return Answer::Failed; // told of an answer that is not there
    if (look->type == atoms.incremental) {
        // Its deletion asks for the first part.
        xcb_delete_property(connection, window, atoms.property);
        xcb_flush(connection);
        return receiveIncrementally(receiver);
    }
    bool empty = false;
    return takeProperty(receiver, empty) == Piece::Failed ? Answer::Failed : Answer::Taken;
}

SelectionTransfer::Answer SelectionTransfer::receiveIncrementally(Receiver &receiver)
{
    for (;;) {
        const auto part = awaitEvent<xcb_property_notify_event_t>(
            XCB_PROPERTY_NOTIFY, [&](const xcb_property_notify_event_t &notify) {
                return notify.window == window && notify.atom == atoms.property
                    && notify.state == XCB_PROPERTY_NEW_VALUE;
            });
        if (!part)
            return Answer::Failed;
        bool empty = false;
        const Piece piece = takeProperty(receiver, empty);
        if (piece == Piece::Failed)
            return Answer::Failed;
        if (piece == Piece::Enough || empty) // an empty part ends the text
            return Answer::Taken;
    }
}

// Reads the property the owner has put an answer or a part in, a piece at a time, and deletes
// it, which asks for the next part of a text sent in parts.
SelectionTransfer::Piece SelectionTransfer::takeProperty(Receiver &receiver, bool &empty)
{
    for (uint32_t offset = 0;; offset += PieceUnits) {
        if (ended() || Clock::now() >= asked.deadline)
            return Piece::Failed;
        const ReplyPointer<xcb_get_property_reply_t> piece(
            xcb_get_property_reply(connection,
                                   xcb_get_property(connection, 0, window, atoms.property,
                                                    XCB_GET_PROPERTY_TYPE_ANY, offset, PieceUnits),
                                   nullptr),
            &std::free);
        if (!piece || piece->type == XCB_ATOM_NONE)
            return Piece::Failed; // gone before it was read whole
        const qsizetype bytes = xcb_get_property_value_length(piece.get());
        if (offset == 0)
            empty = bytes == 0 && piece->bytes_after == 0;
        switch (receiver.take(
            piece->type, piece->format,
            QByteArrayView(static_cast<const char *>(xcb_get_property_value(piece.get())),
                           bytes))) {
        case Receiver::Verdict::Unreadable:
            return Piece::Failed;
        case Receiver::Verdict::Enough:
            return Piece::Enough;
        case Receiver::Verdict::More:
            break;
        }
        if (piece->bytes_after == 0)
            break;
    }
    xcb_delete_property(connection, window, atoms.property);
    xcb_flush(connection);
    return Piece::Read;
}

// The next event, or none once the read is over: the patience has run out, the read is ended, or
// the connection is lost. Both are checked before every event, so that an owner that floods the
// connection with events cannot hold them off.
xcb_generic_event_t *SelectionTransfer::nextEvent()
{
    for (;;) {
        const auto left
            = std::chrono::ceil<std::chrono::milliseconds>(asked.deadline - Clock::now()).count();
        if (ended() || left <= 0 || xcb_connection_has_error(connection))
            return nullptr;
        if (xcb_generic_event_t *event = xcb_poll_for_event(connection))
            return event;
        pollfd descriptors[]
            = {{xcb_get_file_descriptor(connection), POLLIN, 0}, {wake, POLLIN, 0}};
        if (poll(descriptors, 2, int(left)) > 0 && descriptors[1].revents) {
            char drained[64];
            while (::read(wake, drained, sizeof drained) > 0) { }
        }
    }
}

bool SelectionTransfer::isOwnerGone(const xcb_generic_event_t &event) const
{
    return (event.response_type & 0x7f) == XCB_DESTROY_NOTIFY
        && reinterpret_cast<const xcb_destroy_notify_event_t &>(event).window == owner
        && int32_t(event.full_sequence - ownerWatchedFrom) >= 0;
}
