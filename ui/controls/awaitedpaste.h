#pragma once

#include "platform.h"

#include <QClipboard>

#include <functional>
#include <optional>

class QDropEvent;
class QWidget;

// Pastes and drops whose text comes from another program, which may be slow to send it or never
// send it. While the text is awaited the pointer shows that the program is busy, a screen reader
// is told the box is busy, and everything else goes on. The text lands only where it was asked
// for, and only if nothing there has changed meanwhile: the control is still there, has the focus
// as it had, and holds the same text and selection. Otherwise, and when the text cannot be read,
// nothing lands, the program beeps and a screen reader hears that nothing changed.
//
// Typing goes on too, in order: the keys that type or edit text in the box (characters,
// Backspace, Delete, a line break where the box takes one, and further pastes) pressed while a
// paste waits are held, and handed to the box as typed keys once the paste has landed or been
// given up, so that a paste and the keys after it come out in the order pressed. A paste given up
// takes the pastes held behind it along. Any other input (a mouse button, a key that moves the
// focus, presses a button or opens a menu, a focus or window change) abandons the paste, with a
// beep, before it acts.

// Tells the user, in a message box, that a text pasted or dropped was longer than the box can
// hold, `limit` characters, and that nothing was changed.
void tellTextTooLong(Platform &platform, QWidget *parent, qsizetype limit);

// Reads the clipboard or the selection for a paste into `control`, which has the focus, and
// calls `land` with what came: Text or NoText where it may still land, TooLong in any case (the
// caller tells the user).
void pasteWhenRead(Platform &platform, QClipboard::Mode mode, QWidget *control, TextBound bound,
                   std::function<void(const OfferedText &)> land);

// Whether a paste or a drop into the control is waiting for its text.
bool pasteAwaited(const QWidget &control);

// Waits for the text of a drop onto `box`, with the events flowing, and gives Text (never empty)
// if it may still land, or TooLong; nothing, with a beep, where the drop is refused. Qt answers
// the drop's source when the drop event returns and uses the window beneath it until then, so the
// wait is inside the drop event, and any window closing meanwhile ends the wait, refused: the
// frame's closing, which would take that window away, runs once the drop event has returned, and
// the box's own window, closed, is deleted only then.
std::optional<OfferedText> awaitDroppedText(Platform &platform, QDropEvent &drop, QWidget *box,
                                            TextBound bound);
