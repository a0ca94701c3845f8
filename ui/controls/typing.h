#pragma once

#include <QtGlobal>

class QInputMethodEvent;
class QKeyEvent;
class QString;

// What the user types into a text box, for the boxes that bound their length.

// The characters a key press types into a text box, or nothing for a key that types none (a
// control character, or a shortcut).
QString typedBy(const QKeyEvent &event);

// What an input method (a compose key among them) commits is typed as a key's text is: where it
// would not fit the room a text box has left, the event commits nothing, and replaces none of
// the text around the caret. The composing itself goes on.
void commitOnlyWhatFits(QInputMethodEvent &event, qsizetype room);
