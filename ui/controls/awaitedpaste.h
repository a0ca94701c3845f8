#pragma once

#include <QClipboard>

#include <functional>
#include <optional>

class Platform;
class QDropEvent;
class QWidget;

// Pastes and drops whose text comes from another program, which may be slow to send it or never
// send it. While the text is awaited the pointer shows that the program is busy and everything
// else goes on, typing included. The text lands only where it was asked for, and only if nothing
// there has changed meanwhile: the control is still there, has the focus as it had, and holds
// the same text and selection. Otherwise, and when the text cannot be read, nothing lands and the
// program beeps.

// Reads the clipboard or the selection for a paste into `control`, which has the focus, and
// calls `land` with the text if it may still land.
void pasteWhenRead(Platform &platform, QClipboard::Mode mode, QWidget *control,
                   std::function<void(const QString &)> land);

// Waits for the text of a drop onto `box`, with the events flowing, and gives it if it may still
// land. Qt answers the drop's source when the drop event returns, so the wait is inside it. When
// the box has gone meanwhile, the drop is taken as a copy of nothing, so that Qt offers it to no
// other widget: the caller must touch nothing of the box then.
std::optional<QString> awaitDroppedText(Platform &platform, QDropEvent &drop, QWidget *box);
