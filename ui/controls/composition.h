#pragma once

#include <QObject>
#include <QString>

#include <functional>

class MultiLineTextBox;
class QInputMethodEvent;
class QLineEdit;

// Keeps an input method's unfinished text where it was composed in a text box when the mouse or
// a screen reader moves the caret. Qt 6.4's line and plain text edits then drop the composition,
// and an engine that commits on its reset, as ibus's Hangul does, sends it late: the box puts it
// at the new caret, or twice where it was committed at once too. Here it goes in once, in place.
class CompositionKeeper : public QObject
{
    Q_OBJECT

public:
    // For the box's inputMethodEvent(): hands the event to the box's own handling, unless it is
    // a late commit, which is dealt with here.
    void deliver(QInputMethodEvent &event,
                 const std::function<void(QInputMethodEvent &)> &boxHandles);
    // A key reached the box: whatever was committed before it was committed by the user.
    void keyPressed();

protected:
    explicit CompositionKeeper(QObject &box);
    // For the box's signals that the caret or the selection moved.
    void caretOrSelectionMoved();

private:
    // The caret's place, and the number of places, counted as the box counts them.
    virtual int caret() const = 0;
    virtual int length() const = 0;
    // Whether the text may go in: the box is not read-only and has room for it.
    virtual bool takes(const QString &text) const = 0;
    // Puts the text in at a place, the caret and the selection kept on the text they were on.
    virtual void insertAt(int at, const QString &text) = 0;

    bool takeLateCommit(const QInputMethodEvent &event);
    void handled(const QInputMethodEvent &event);

    bool handling = false; // the box is handling an input method event, or a late commit
    QString composing; // the text being composed, at composingAt
    int composingAt = 0;
    QString justCommitted; // a composition the last input method event committed
    QString lateCommit; // a composition whose commit may still come
    int lateCommitAt = -1; // where it goes, or -1 where it went in already
};

// The keeper of each kind of box, owned by the box.
CompositionKeeper *keepCompositionIn(QLineEdit &box);
CompositionKeeper *keepCompositionIn(MultiLineTextBox &box);
