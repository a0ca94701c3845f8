/*
 * Decides from a drag's formats, source and actions whether a box takes it, answers it
 * accordingly, and passes a drop's text on through a second event.
 */
#include "textdrop.h"

#include "platform.h"

#include <QDropEvent>
#include <QMimeData>

bool takesDrag(const QObject *box, const QDropEvent &event)
{
    const QMimeData *offered = event.mimeData();
    return offered && offersReadableText(*offered)
        && (event.source() == box || (event.possibleActions() & Qt::CopyAction));
}

void answerDrag(const QObject *box, QDropEvent &event)
{
    if (!takesDrag(box, event)) {
        event.ignore();
    } else if (event.source() != box) {
        event.setDropAction(Qt::CopyAction);
        event.accept();
    }
}

void tellOnceDropAnswered(QObject *box, std::function<void()> tell)
{
    // The queued call waits for the event loop, and is dropped if the box is destroyed first.
    QMetaObject::invokeMethod(box, std::move(tell), Qt::QueuedConnection);
}

void handOnDroppedText(QDropEvent &event, const QString &text,
                       const std::function<void(QDropEvent *)> &boxDrop)
{
    // Both this data and the event built on it end with this function, so boxDrop must not keep
    // either.
    QMimeData taken;
    taken.setText(text);
    QDropEvent handedOn(event.position(), event.possibleActions(), &taken, event.buttons(),
                        event.modifiers());
    handedOn.setDropAction(event.dropAction()); // a move, for a drag within the box
    boxDrop(&handedOn);
    event.setDropAction(handedOn.dropAction());
    event.setAccepted(handedOn.isAccepted());
}
