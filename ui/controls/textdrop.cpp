/*
 * Settles whether a box may take a drag, turns one from elsewhere into a copy, and replays a drop
 * with text already read.
 */
#include "textdrop.h"

#include <QDropEvent>
#include <QMimeData>

void takeAsCopyUnlessFrom(const QObject *box, QDropEvent &event)
{
    // A drag the box has already refused stays refused.
    if (event.source() == box || !event.isAccepted())
        return;
    if (mayTakeDrop(box, event))
        event.setDropAction(Qt::CopyAction);
    else
        event.ignore();
}

bool mayTakeDrop(const QObject *box, const QDropEvent &event)
{
    return event.source() == box || (event.possibleActions() & Qt::CopyAction);
}

void handOnDroppedText(QDropEvent &event, const QString &text,
                       const std::function<void(QDropEvent *)> &boxDrop)
{
    // Both objects end with this call, so boxDrop must not keep them.
    QMimeData taken;
    taken.setText(text);
    QDropEvent handedOn(event.position(), event.possibleActions(), &taken, event.buttons(),
                        event.modifiers());
    boxDrop(&handedOn);
    event.setDropAction(handedOn.dropAction());
    event.setAccepted(handedOn.isAccepted());
}
