/*
 * Follows a box's composition from one input method event to the next and settles a commit that
 * arrives after the caret has moved. Each event enters at deliver(), which first tries it as a
 * late commit and otherwise lets the box handle it, then records what is being composed and where.
 * The box's caret and selection signals turn that record into an expected late commit, which the
 * next event that carries anything either matches or cancels. The two subclasses supply places,
 * room and insertion for their kind of box.
 */
#include "composition.h"

#include "multilinetextbox.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTextCursor>

#include <utility>

namespace {

class LineEditComposition : public CompositionKeeper
{
public:
    explicit LineEditComposition(QLineEdit &box)
        : CompositionKeeper(box)
        , lineEdit(box)
    {
        connect(&box, &QLineEdit::cursorPositionChanged, this,
                &LineEditComposition::caretOrSelectionMoved);
        connect(&box, &QLineEdit::selectionChanged, this,
                &LineEditComposition::caretOrSelectionMoved);
    }

private:
    int caret() const override { return lineEdit.cursorPosition(); }
    int length() const override { return int(lineEdit.text().size()); }

    bool takes(const QString &text) const override
    {
        return !lineEdit.isReadOnly() && length() + text.size() <= lineEdit.maxLength();
    }

    void insertAt(int at, const QString &text) override
    {
        const int selectionStart = lineEdit.selectionStart();
        const int selectionLength = int(lineEdit.selectedText().size());
        const int caret = lineEdit.cursorPosition();
        // A place at or after the insertion moves along with the text: with two characters put in
        // at 3, a caret at 5 goes to 7 and one at 2 stays.
        const auto shifted = [at, by = int(text.size())](int position) {
            return position >= at ? position + by : position;
        };
        // Moving the caret also drops the selection, which insert() would otherwise replace; hence
        // the selection is read beforehand.
        lineEdit.setCursorPosition(at);
        lineEdit.insert(text);
        if (selectionLength > 0) {
            const int start = shifted(selectionStart);
            const int end = shifted(selectionStart + selectionLength);
            // A caret at the selection's start means it was made backwards. With one character put
            // in at 2, a selection from 4 to 6 is set again from 7 by -2, leaving the caret at 5.
            if (caret == selectionStart)
                lineEdit.setSelection(end, start - end);
            else
                lineEdit.setSelection(start, end - start);
        } else {
            lineEdit.setCursorPosition(shifted(caret));
        }
    }

    QLineEdit &lineEdit;
};

class MultiLineComposition : public CompositionKeeper
{
public:
    explicit MultiLineComposition(MultiLineTextBox &box)
        : CompositionKeeper(box)
        , textBox(box)
    {
        connect(&box, &QPlainTextEdit::cursorPositionChanged, this,
                &MultiLineComposition::caretOrSelectionMoved);
        connect(&box, &QPlainTextEdit::selectionChanged, this,
                &MultiLineComposition::caretOrSelectionMoved);
    }

private:
    int caret() const override { return textBox.textCursor().position(); }
    // The document counts its closing paragraph separator as a character, so the last place is one
    // less.
    int length() const override { return textBox.document()->characterCount() - 1; }

    bool takes(const QString &text) const override
    {
        return !textBox.isReadOnly()
            && textBox.text().size() + text.size() <= MultiLineTextBox::MaxLength;
    }

    void insertAt(int at, const QString &text) override
    {
        // The document moves the box's caret and selection along with the text they are on.
        QTextCursor place(textBox.document());
        place.setPosition(at);
        place.insertText(text);
    }

    MultiLineTextBox &textBox;
};

} // namespace

CompositionKeeper *keepCompositionIn(QLineEdit &box)
{
    return new LineEditComposition(box);
}

CompositionKeeper *keepCompositionIn(MultiLineTextBox &box)
{
    return new MultiLineComposition(box);
}

CompositionKeeper::CompositionKeeper(QObject &box)
    : QObject(&box)
{ }

void CompositionKeeper::caretOrSelectionMoved()
{
    // The box's own handling of an event, and insertAt(), move the caret too; taken for the user's
    // move, they would end the composition.
    if (handling)
        return;
    if (!composing.isEmpty()) {
        // The box dropped the composition without a commit: the engine's may still come.
        lateCommit = composing;
        lateCommitAt = composingAt;
    } else if (!justCommitted.isEmpty()) {
        // The input method committed as the caret was moved away; an engine that commits on
        // its reset too sends the text again.
        lateCommit = justCommitted;
        lateCommitAt = -1;
    }
    // With both texts cleared, a second signal for the same move leaves lateCommit as the first
    // one set it.
    composing.clear();
    justCommitted.clear();
}

void CompositionKeeper::deliver(QInputMethodEvent &event,
                                const std::function<void(QInputMethodEvent &)> &boxHandles)
{
    if (takeLateCommit(event)) {
        event.accept();
        return;
    }
    handling = true;
    boxHandles(event);
    handling = false;
    handled(event);
}

bool CompositionKeeper::takeLateCommit(const QInputMethodEvent &event)
{
    // The engine clears its composition, with an event that carries nothing, before it commits.
    if (event.commitString().isEmpty() && event.preeditString().isEmpty()
        && event.replacementLength() == 0)
        return false;
    const bool late = !lateCommit.isEmpty() && event.commitString() == lateCommit
        && event.preeditString().isEmpty() && event.replacementLength() == 0;
    // The expectation is good for one event only, so that the same text committed later is typed
    // as usual.
    const QString text = std::exchange(lateCommit, QString());
    if (!late || lateCommitAt < 0)
        return late;
    // A text that does not fit is typed nowhere, as a key's text that does not fit.
    if (takes(text) && lateCommitAt <= length()) {
        // The box may have become shorter since the move, so the place is checked against its
        // length first.
        handling = true;
        insertAt(lateCommitAt, text);
        handling = false;
    }
    return true;
}

void CompositionKeeper::handled(const QInputMethodEvent &event)
{
    // Worked out before composing is overwritten, since it compares the event with the composition
    // before it.
    const bool ended = !composing.isEmpty() && event.preeditString().isEmpty();
    justCommitted = ended && event.commitString() == composing ? composing : QString();
    composing = event.preeditString();
    composingAt = caret();
}

void CompositionKeeper::keyPressed()
{
    // Has to run before the box moves its caret for the key, or the text just committed would be
    // expected again and its next commit swallowed.
    justCommitted.clear();
}
