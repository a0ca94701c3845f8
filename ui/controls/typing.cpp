/*
 * Tells what a key types and holds input method commits to the room left.
 */
#include "typing.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

QString typedBy(const QKeyEvent &event)
{
    const QString typed = event.text();
    const bool typing = !typed.isEmpty() && typed.front().category() != QChar::Other_Control
        && !(event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    return typing ? typed : QString();
}

void commitOnlyWhatFits(QInputMethodEvent &event, qsizetype room)
{
    const QString &committed = event.commitString();
    // Replaced characters give back room: 3 committed over 1 need 2.
    if (!committed.isEmpty() && committed.size() - event.replacementLength() > room)
        event.setCommitString(QString());
}
