#include "lineeditaccessible.h"

#include "namebox.h"
#include "textboxaccessible.h"

#include <QLineEdit>
#include <algorithm>

namespace {

// The box is told as Qt tells a line edit: its text, its selection and its caret; the name box
// also takes edits, as the user's own.
class LineEditAccessible : public TextBoxAccessible
{
public:
    // `name` is the box itself when it is the name box, and null for a locked box.
    LineEditAccessible(QLineEdit *box, NameBox *name)
        : TextBoxAccessible(box)
        , nameBox(name)
    { }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? box()->text() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value)
            replaceText(0, characterCount(), text);
        else
            QAccessibleWidget::setText(t, text);
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        const bool selected = selectionIndex == 0 && box()->hasSelectedText();
        *startOffset = selected ? box()->selectionStart() : 0;
        *endOffset = selected ? box()->selectionEnd() : 0;
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // Placed from where the box draws its caret, which takes in its alignment, its margins
        // and how far a long text is scrolled: the caret is the middle of the rectangle it is
        // given, a few pixels wider than the caret on either side.
        const QFontMetrics metrics(box()->font());
        const QString text = box()->text();
        const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int lineStart = qRound(QRectF(caret).center().x())
            - metrics.horizontalAdvance(text.left(cursorPosition()));
        const QPoint topLeft(lineStart + metrics.horizontalAdvance(text.left(offset)), caret.top());
        return QRect(box()->mapToGlobal(topLeft),
                     QSize(metrics.horizontalAdvance(text.mid(offset, 1)), metrics.height()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return textAttributes(box());
    }

    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (!editable())
            return;
        const int start = std::clamp(std::min(startOffset, endOffset), 0, characterCount());
        const int end = std::clamp(std::max(startOffset, endOffset), 0, characterCount());
        const int caret = cursorPosition();
        int anchor = caret;
        if (box()->hasSelectedText())
            anchor = caret == box()->selectionStart() ? box()->selectionEnd()
                                                      : box()->selectionStart();
        box()->setSelection(start, end - start);
        if (!nameBox->insertByUser(text))
            box()->setSelection(anchor, caret - anchor);
    }

protected:
    bool editable() const override { return nameBox && box()->isEnabled() && !box()->isReadOnly(); }

private:
    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }

    NameBox *const nameBox;
};

} // namespace

QAccessibleInterface *lineEditAccessible(const QString &, QObject *object)
{
    if (auto *name = qobject_cast<NameBox *>(object))
        return new LineEditAccessible(name, name);
    // A locked box is told this way if it cannot be edited when it is first asked about, which
    // Qt does as soon as its text or caret first changes: makeLockedTextBox() locks it before.
    auto *box = qobject_cast<QLineEdit *>(object);
    if (box && (box->isReadOnly() || !box->isEnabled()))
        return new LineEditAccessible(box, nullptr);
    return nullptr;
}
