/*
 * Gives assistive technology the text, selection, caret and wrapped lines of a multi-line box, and
 * takes edits back from it. Nothing is cached: each answer is read from the box's document or its
 * text cursor at the moment of asking. Offsets that come in are held within the text before they
 * reach a cursor or a layout, so the callers need no range checks of their own. Line questions go
 * through one lookup that returns a half-open range, and the lines before and after are found by
 * asking it again at that range's edges.
 */
#include "multilinetextboxaccessible.h"

#include "multilinetextbox.h"
#include "textboxaccessible.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <utility>

namespace {

// Holds no state beyond what its base keeps; the selection and caret are the box's own text
// cursor, so a change made here is one the user sees.
class MultiLineTextBoxAccessible : public TextBoxAccessible
{
public:
    explicit MultiLineTextBoxAccessible(MultiLineTextBox *box)
        : TextBoxAccessible(box)
    { }

    QAccessible::State state() const override
    {
        QAccessible::State state = TextBoxAccessible::state();
        state.multiLine = true;
        return state;
    }
    QString text(QAccessible::Text t) const override
    {
        // The value is the whole text, by way of the two-offset overload, so its line breaks are
        // line feeds here too.
        return t == QAccessible::Value ? text(0, characterCount()) : QAccessibleWidget::text(t);
    }

    // Offsets count the document's characters, each paragraph break as one line feed.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        const QTextCursor cursor = box()->textCursor();
        // There is one selection at most, so an index other than 0 gets the empty range 0 to 0.
        const bool selected = selectionIndex == 0 && cursor.hasSelection();
        *startOffset = selected ? cursor.selectionStart() : 0;
        *endOffset = selected ? cursor.selectionEnd() : 0;
    }
    int selectionCount() const override { return box()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override
    {
        // textCursor() returns a copy: clearing its selection changes nothing in the box until it
        // is set back. The caret stays where it was.
        QTextCursor cursor = box()->textCursor();
        cursor.clearSelection();
        box()->setTextCursor(cursor);
    }
    void setSelection(int, int startOffset, int endOffset) override
    {
        // The caret lands on endOffset, so a start greater than the end makes a backward
        // selection.
        box()->setTextCursor(cursorOver(startOffset, endOffset));
    }
    int cursorPosition() const override { return box()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        box()->setTextCursor(cursorOver(position, position));
    }
    QString text(int startOffset, int endOffset) const override
    {
        QString selected = cursorOver(startOffset, endOffset).selectedText();
        // Qt gives paragraph breaks as U+2029. One character replaces one, so offsets into the
        // result still match the document's.
        return selected.replace(QChar(QChar::ParagraphSeparator), u'\n');
    }
    // Qt counts a closing paragraph break that is not part of the text: an empty document has 1
    // character there and 0 here.
    int characterCount() const override { return box()->document()->characterCount() - 1; }
    QRect characterRect(int offset) const override
    {
        const QRect caret = box()->cursorRect(cursorOver(offset, offset));
        const int width = box()->fontMetrics().horizontalAdvance(text(offset, offset + 1));
        // cursorRect() answers in the viewport's coordinates, not the box's, so the viewport must
        // do the mapping. At the end of the text the width is 0, as no character follows.
        return QRect(box()->viewport()->mapToGlobal(caret.topLeft()), QSize(width, caret.height()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorForPosition(box()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int, int) override { }
    // The box draws its whole text in one face and one pair of colours.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return textAttributes(box());
    }

    // A line is one as the box wraps it, with the space or line break that ends it; the other
    // boundaries are the text's own.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset,
                                                              endOffset);
        const int start = lineAt(offset).first;
        // The character at start - 1 is the last of the previous line, be it a space or a line
        // break, so looking it up finds that line.
        return start == 0 ? noText(startOffset, endOffset, 0)
                          : lineText(lineAt(start - 1), startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset,
                                                             endOffset);
        const int end = lineAt(offset).second;
        // A line's end is the first offset of the next, so it serves as the lookup for that line
        // unless the text ends there.
        return end >= characterCount() ? noText(startOffset, endOffset, characterCount())
                                       : lineText(lineAt(end), startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        return lineText(lineAt(offset), startOffset, endOffset);
    }

    // Nothing goes in a locked box, nor past the box's bound.
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (!editable())
            return;
        const QTextCursor before = box()->textCursor();
        // insertByUser() is given only the text, so the range to replace must first be the box's
        // selection. If it refuses, the user's own caret and selection are put back.
        box()->setTextCursor(cursorOver(startOffset, endOffset));
        if (!box()->insertByUser(text))
            box()->setTextCursor(before);
    }

private:
    using Range = std::pair<int, int>;

    // The cast holds because the constructor accepts no other kind of widget.
    MultiLineTextBox *box() const { return static_cast<MultiLineTextBox *>(widget()); }
    bool editable() const override { return box()->isEnabled() && !box()->isReadOnly(); }

    // A cursor from one offset to another, each held within the text.
    QTextCursor cursorOver(int anchor, int position) const
    {
        const auto within = [this](int offset) { return std::clamp(offset, 0, characterCount()); };
        QTextCursor cursor(box()->document());
        cursor.setPosition(within(anchor));
        // Moving with KeepAnchor leaves the first offset as the anchor. With the text "ab\ncd", of
        // 5 characters, offsets 4 and 99 become 4 and 5, which select "d".
        cursor.setPosition(within(position), QTextCursor::KeepAnchor);
        return cursor;
    }

    // The wrapped line holding an offset, from its first character to the first of the next.
    Range lineAt(int offset) const
    {
        offset = std::clamp(offset, 0, characterCount());
        // The offset just past the last character still finds the last paragraph, since its
        // closing break counts as part of it.
        const QTextBlock paragraph = box()->document()->findBlock(offset);
        // Lays the paragraph out where the box has not yet needed it.
        box()->document()->documentLayout()->blockBoundingRect(paragraph);
        const QTextLine line
            = paragraph.layout()->lineForTextPosition(offset - paragraph.position());
        // With no line laid out, the answer is an empty range at the offset itself.
        if (!line.isValid())
            return {offset, offset};
        const int start = paragraph.position() + line.textStart();
        const bool lastOfParagraph = line.lineNumber() == paragraph.layout()->lineCount() - 1;
        // A paragraph's length takes in its break, which the layout's line does not. In "ab\ncd",
        // offset 1 gives 0 to 3, line feed included; offset 4 gives 3 to 6, cut to 5 below because
        // the last break is not text.
        const int end = lastOfParagraph ? paragraph.position() + paragraph.length()
                                        : start + line.textLength();
        return {start, std::min(end, characterCount())};
    }
    QString lineText(Range line, int *startOffset, int *endOffset) const
    {
        *startOffset = line.first;
        *endOffset = line.second;
        return text(line.first, line.second);
    }
    // An empty answer still sets both offsets, to the edge of the text where the lines ran out.
    static QString noText(int *startOffset, int *endOffset, int at)
    {
        *startOffset = at;
        *endOffset = at;
        return {};
    }
};

} // namespace

QAccessibleInterface *multiLineTextBoxAccessible(const QString &, QObject *object)
{
    auto *box = qobject_cast<MultiLineTextBox *>(object);
    // Null for an object of another class, which tells QAccessible that this factory has no
    // interface for it.
    return box ? new MultiLineTextBoxAccessible(box) : nullptr;
}
