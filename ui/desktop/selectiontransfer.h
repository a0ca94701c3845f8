#pragma once

#include "platform.h"

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

// One read of the text another X client offers in a selection, on the reader's own connection and
// thread: the targets first, then the best text target, whole or in parts (INCR), decoded as it
// comes and counted against the asking box's bound, so that no more is ever held than the box
// could take. Every answer is checked against what was asked; whatever cannot be read, is cut
// short or comes too late fails the read rather than passing for "no text".
class SelectionTransfer
{
public:
    using Clock = std::chrono::steady_clock;

    // The atoms every read uses, interned once for the connection.
    struct Atoms
    {
        xcb_atom_t clipboard = XCB_ATOM_NONE;
        xcb_atom_t drop = XCB_ATOM_NONE; // the selection that holds a drag's data
        xcb_atom_t targets = XCB_ATOM_NONE;
        xcb_atom_t incremental = XCB_ATOM_NONE;
        xcb_atom_t utf8 = XCB_ATOM_NONE;
        xcb_atom_t utf8Plain = XCB_ATOM_NONE; // text/plain;charset=utf-8
        xcb_atom_t plain = XCB_ATOM_NONE; // text/plain, Latin-1 as STRING
        xcb_atom_t text = XCB_ATOM_NONE;
        xcb_atom_t compoundText = XCB_ATOM_NONE;
        xcb_atom_t property = XCB_ATOM_NONE; // where owners are asked to put their answers
    };
    // None when the connection fails meanwhile.
    static std::optional<Atoms> internAtoms(xcb_connection_t *connection);

    struct Request
    {
        xcb_atom_t selection = XCB_ATOM_NONE;
        xcb_timestamp_t time = XCB_CURRENT_TIME;
        TextBound bound;
        Clock::time_point deadline;
    };

    // `ended` says whether the read is to end at once (cancelled, or the program ends); `wake` is
    // a descriptor that becomes readable when it may have changed.
    SelectionTransfer(xcb_connection_t *connection, const Atoms &atoms, int wake,
                      std::function<bool()> ended);
    ~SelectionTransfer();
    Q_DISABLE_COPY_MOVE(SelectionTransfer)

    OfferedText read(const Request &request);

private:
    class Receiver;
    class TargetList;
    class TextReceiver;
    using EventPointer = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;
    enum class Answer { Taken, Refused, Failed };
    enum class Piece { Read, Enough, Failed };

    Answer convert(xcb_atom_t target, Receiver &receiver);
    Answer receiveIncrementally(Receiver &receiver);
    Piece takeProperty(Receiver &receiver, bool &empty);
    OfferedText readTarget(xcb_atom_t target);
    xcb_generic_event_t *nextEvent();
    template <class Event, class Matches> EventPointer awaitEvent(uint8_t type, Matches matches);
    bool isOwnerGone(const xcb_generic_event_t &event) const;

    xcb_connection_t *const connection;
    const Atoms &atoms;
    const int wake;
    const std::function<bool()> ended;
    xcb_window_t window = XCB_WINDOW_NONE;
    xcb_window_t owner = XCB_WINDOW_NONE;
    unsigned int ownerWatchedFrom = 0; // the request after which the owner's end is heard of
    Request asked;
};
