#pragma once

#include <functional>

class QDropEvent;
class QObject;
class QString;

// What the text boxes do with text dragged onto them.

// A drag from anywhere but the box itself is taken as a copy, whatever its source proposes, and
// refused when the source allows no copy. A source that moves deletes its text as soon as the
// drop is sent, without waiting for the box's answer, and the box cannot know, while the drag
// passes over it, whether it will take the text: a refused drop would lose it. `box` is the
// object a drag from within the box names as its source.
void takeAsCopyUnlessFrom(const QObject *box, QDropEvent &event);
// Whether the drop can be taken so: false for a drag from elsewhere that allows no copy.
bool mayTakeDrop(const QObject *box, const QDropEvent &event);

// Hands a drop whose text has been read on to the box's own drop handling, with that text alone,
// so that the box asks the source nothing more; the drop then answers as the box did.
void handOnDroppedText(QDropEvent &event, const QString &text,
                       const std::function<void(QDropEvent *)> &boxDrop);
