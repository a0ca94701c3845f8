#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QInputMethodEvent;
class QLineEdit;

// Keeps an input method's unfinished text where it was being composed in a line edit when the
// mouse or a screen reader moves the caret or the selection.
//
// Qt 6.4's line edit then ends the composition: it asks the input method to commit, and drops
// the composed text from its display. An engine that commits when it is reset, as ibus's Hangul
// does, sends the text afterwards, and the line edit puts it at the new caret, in place of the
// new selection, or a second time when the input method had committed it at once ("Ann" with
// "x" pending became "xAnnx"). Followed here, such a late commit goes where the text was being
// composed, and only once; the caret and selection stay as the user made them.
class CompositionKeeper : public QObject
{
    Q_OBJECT

public:
    explicit CompositionKeeper(QLineEdit &box);

    // For the box's inputMethodEvent(): hands the event to the line edit's own handling, unless
    // it is a late commit, which is dealt with here.
    void deliver(QInputMethodEvent &event,
                 const std::function<void(QInputMethodEvent &)> &lineEditHandles);
    // A key reached the box: whatever was committed before it was committed by the user.
    void keyPressed();

private:
    bool takeLateCommit(const QInputMethodEvent &event);
    void handled(const QInputMethodEvent &event);
    void caretOrSelectionMoved();

    QLineEdit &lineEdit;
    bool handling = false; // the box is handling an input method event
    QString composing; // the text being composed, at composingAt
    int composingAt = 0;
    QString justCommitted; // a composition the last input method event committed
    QString lateCommit; // a composition whose commit may still come
    int lateCommitAt = -1; // where it goes, or -1 where it went in already
};
