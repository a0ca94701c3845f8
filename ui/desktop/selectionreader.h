#pragma once

#include "platform.h"

#include <memory>

// Reads the text another X client offers in a selection (the clipboard, the primary selection or
// the data of a drop) without waiting for it on the UI thread.
//
// Qt 6.4's clipboard and the data of a drop wait for the owner on the UI thread, up to 5 s a
// request, and an owner or drag source that does not answer freezes every window of the program
// that long. The reader asks instead on one thread and one X connection of its own, made at the
// first read and kept for the program's life, and hands each outcome back on the UI thread. Reads
// are served one at a time, in the order asked, so that however often the user asks, the program
// holds one thread, one connection and one read's text at most. The reader's thread is the only
// one the program starts of its own.
class SelectionReader
{
public:
    enum class Selection { Clipboard, Primary, Drop };

    // How long an owner may take, from the asking to the whole text read, as Qt gives up its own.
    static constexpr int PatienceMs = 5000;

    // On the UI thread, once the application is made and connected to an X display.
    SelectionReader();
    // Ends the read under way at once; no read still waiting ever arrives.
    ~SelectionReader();
    Q_DISABLE_COPY_MOVE(SelectionReader)

    // Starts a read; `arrived` runs once, later, on the UI thread, unless the read is cancelled.
    // A drop's data is asked for with the time of the last drop the program was sent, as drag
    // sources want, and a drop ends every read still waiting: they arrive as failed.
    ReadId read(Selection selection, TextBound bound, TextArrival arrived);
    // Ends a read that has not arrived: it never will, and the next one may start.
    void cancel(ReadId id);

private:
    class Service;
    std::unique_ptr<Service> service;
};
