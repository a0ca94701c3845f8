#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Reads the text another X client offers in a selection (the clipboard, the primary selection or
// the data of a drop) without waiting for it on the UI thread.
//
// Qt 6.4's clipboard and the data of a drop wait for the owner on the UI thread, up to 5 s a
// request, and an owner or drag source that does not answer freezes every window of the program
// that long. A reader asks on a thread and an X connection of its own, once, for UTF-8 text, or
// for Latin-1 text where the owner refuses UTF-8, and hands the answer back on the UI thread.
// A read's thread is the only one the program starts of its own.
class SelectionReader
{
public:
    enum class Selection { Clipboard, Primary, Drop };
    using Arrival = std::function<void(std::optional<QString>)>;

    // How long an owner may take to answer before the read is given up, as Qt gives up its own.
    static constexpr int PatienceMs = 5000;

    // On the UI thread, once the application is made and connected to an X display.
    SelectionReader();
    // Reads still under way are ended, and their answers never arrive.
    ~SelectionReader();
    Q_DISABLE_COPY_MOVE(SelectionReader)

    // Starts reading. `arrived` runs later on the UI thread, once: with the text (empty when the
    // selection holds none), or with nothing when the owner did not answer in time or the
    // display could not be reached. A drop's data is asked for with the time of the last drop
    // the program was sent, as drag sources want.
    // A drop ends the reads still waiting: they arrive with nothing.
    quint64 read(Selection selection, Arrival arrived);
    // Ends a read that has not arrived: it never will.
    void cancel(quint64 id);

private:
    class Reads;
    std::unique_ptr<Reads> reads;
};
