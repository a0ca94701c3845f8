#include "textdrop.h"

#include <QDropEvent>

void takeAsCopyUnlessFrom(const QObject *box, QDropEvent &event)
{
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
