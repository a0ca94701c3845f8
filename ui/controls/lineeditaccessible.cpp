#include "lineeditaccessible.h"

#include "textboxaccessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QStyle>

namespace {

// Apart from its not being editable, the box is told as Qt tells a line edit: its text, its
// selection and its caret.
class FixedLineEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit FixedLineEditAccessible(QLineEdit *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    { }

    QAccessible::State state() const override
    {
        QAccessible::State state = readableWhenDisabled(box(), QAccessibleWidget::state());
        state.editable = box()->isEnabled() && !box()->isReadOnly();
        state.readOnly = !state.editable;
        state.selectableText = box()->isEnabled();
        return state;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? box()->text() : QAccessibleWidget::text(t);
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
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
        // Laid out as the box draws a text that fits it: one line, aligned, vertically centred.
        const QFontMetrics metrics(box()->font());
        const QString text = box()->text();
        // Inside the frame's line and the line edit's own margin of 2 pixels.
        const int inset
            = box()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box()) + 2;
        const QRect area = box()->contentsRect().adjusted(inset, 0, -inset, 0);
        const int width = metrics.horizontalAdvance(text);
        const Qt::Alignment alignment = QStyle::visualAlignment(
            box()->layoutDirection(), box()->alignment() & Qt::AlignHorizontal_Mask);
        int left = area.left();
        if (alignment & Qt::AlignHCenter)
            left = area.center().x() - width / 2;
        else if (alignment & Qt::AlignRight)
            left = area.right() - width;
        const QPoint topLeft(left + metrics.horizontalAdvance(text.left(offset)),
                             area.center().y() - metrics.height() / 2);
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
        return {};
    }

private:
    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }
};

} // namespace

QAccessibleInterface *fixedLineEditAccessible(const QString &, QObject *object)
{
    // A box is told this way if it cannot be edited when it is first asked about, which Qt does
    // as soon as its text or caret first changes: makeLockedTextBox() locks it before that.
    auto *box = qobject_cast<QLineEdit *>(object);
    if (box && (box->isReadOnly() || !box->isEnabled()))
        return new FixedLineEditAccessible(box);
    return nullptr;
}
