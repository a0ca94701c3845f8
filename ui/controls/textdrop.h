#pragma once

#include <functional>

class QDropEvent;
class QObject;
class QString;

// What the text boxes do with text dragged onto them.

// Whether a box takes a drag: it offers text in a form the program reads, judged from the
// formats it offers alone (asking a source for its data would wait for it), and, coming from
// anywhere but the box itself, allows a copy. `box` is the object a drag from within the box
// names as its source.
bool takesDrag(const QObject *box, const QDropEvent &event);

// Answers a drag passing over a box that can take text. A drag from anywhere but the box itself
// is taken as a copy, whatever its source proposes, and refused when the box does not take it. A
// source that moves deletes its text as soon as the drop is sent, without waiting for the box's
// answer, and the box cannot know, while the drag passes over it, whether it will take the text:
// a refused drop would lose it. A drag within the box is answered as the box answered it.
void answerDrag(const QObject *box, QDropEvent &event);

// Runs `tell` once the drop event has returned: a message shown from inside it would keep the
// drag's source waiting for its answer until the user has read it.
void tellOnceDropAnswered(QObject *box, std::function<void()> tell);

// Hands a drop whose text has been read on to the box's own drop handling, with that text alone,
// so that the box asks the source nothing more; the drop then answers as the box did.
void handOnDroppedText(QDropEvent &event, const QString &text,
                       const std::function<void(QDropEvent *)> &boxDrop);
