#include "composition.h"

#include <QInputMethodEvent>
#include <QLineEdit>

#include <utility>

CompositionKeeper::CompositionKeeper(QLineEdit &box)
    : QObject(&box)
    , lineEdit(box)
{
    connect(&box, &QLineEdit::cursorPositionChanged, this,
            &CompositionKeeper::caretOrSelectionMoved);
    connect(&box, &QLineEdit::selectionChanged, this, &CompositionKeeper::caretOrSelectionMoved);
}

void CompositionKeeper::caretOrSelectionMoved()
{
    if (handling)
        return;
    if (!composing.isEmpty()) {
        // The line edit dropped the composition without a commit: the engine's may still come.
        lateCommit = composing;
        lateCommitAt = composingAt;
    } else if (!justCommitted.isEmpty()) {
        // The input method committed as the caret was moved away; an engine that commits on
        // its reset too sends the text again.
        lateCommit = justCommitted;
        lateCommitAt = -1;
    }
    composing.clear();
    justCommitted.clear();
}

void CompositionKeeper::deliver(QInputMethodEvent &event,
                                const std::function<void(QInputMethodEvent &)> &lineEditHandles)
{
    if (takeLateCommit(event)) {
        event.accept();
        return;
    }
    handling = true;
    lineEditHandles(event);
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
    const QString text = std::exchange(lateCommit, QString());
    if (!late || lateCommitAt < 0 || lineEdit.isReadOnly())
        return late;
    if (lineEdit.text().size() + text.size() > lineEdit.maxLength()
        || lateCommitAt > lineEdit.text().size())
        return true; // typed nowhere, as a key's text that does not fit
    // In at its place, the caret and the selection kept on the text they were on.
    const int selectionStart = lineEdit.selectionStart();
    const int selectionLength = int(lineEdit.selectedText().size());
    const int caret = lineEdit.cursorPosition();
    const auto shifted = [at = lateCommitAt, by = int(text.size())](int position) {
        return position >= at ? position + by : position;
    };
    handling = true;
    lineEdit.setCursorPosition(lateCommitAt);
    lineEdit.insert(text);
    if (selectionLength > 0) {
        const int start = shifted(selectionStart);
        const int end = shifted(selectionStart + selectionLength);
        if (caret == selectionStart)
            lineEdit.setSelection(end, start - end);
        else
            lineEdit.setSelection(start, end - start);
    } else {
        lineEdit.setCursorPosition(shifted(caret));
    }
    handling = false;
    return true;
}

void CompositionKeeper::handled(const QInputMethodEvent &event)
{
    const bool ended = !composing.isEmpty() && event.preeditString().isEmpty();
    justCommitted = ended && event.commitString() == composing ? composing : QString();
    composing = event.preeditString();
    composingAt = lineEdit.cursorPosition();
}

void CompositionKeeper::keyPressed()
{
    justCommitted.clear();
}
