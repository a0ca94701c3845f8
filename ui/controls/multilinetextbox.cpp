#include "multilinetextbox.h"

#include "accessibility/focusreports.h"
#include "awaitedpaste.h"
#include "composition.h"
#include "textdrop.h"
#include "typing.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTextBlock>

#include <algorithm>

namespace {

constexpr QChar ParagraphSeparator(QChar::ParagraphSeparator);
// Where a document's frames begin and end; in a plain text, the document breaks a paragraph there.
constexpr QChar BeginningOfFrame(0xFDD0);
constexpr QChar EndOfFrame(0xFDD1);

// The formats that QMimeData::text() reads.
const QStringList TextFormats = {QStringLiteral("text/plain;charset=utf-8"),
                                 QStringLiteral("text/plain"), QStringLiteral("text/uri-list")};

// The document turns every line break, and every frame mark, into a paragraph break. Each
// paragraph keeps, in its format, the index here of the break that opened it, so that the text
// comes out with the breaks and marks it went in with; the format, unlike a paragraph's user
// state, comes back with an undo or a redo. A paragraph without the index, as one the user opens
// with Enter, opens with the program's own CR LF.
const QString LineBreaks[]
    = {QStringLiteral("\r\n"),      QStringLiteral("\n"),      QStringLiteral("\r"),
       QString(ParagraphSeparator), QString(BeginningOfFrame), QString(EndOfFrame)};
constexpr int LineBreakProperty = QTextFormat::UserProperty;

// The format of a paragraph opened by the line break of that index.
QTextBlockFormat openedBy(int lineBreak)
{
    QTextBlockFormat format;
    if (lineBreak > 0)
        format.setProperty(LineBreakProperty, lineBreak);
    return format;
}

int lineBreakAt(const QString &text, qsizetype at)
{
    if (text[at] == u'\r')
        return at + 1 < text.size() && text[at + 1] == u'\n' ? 0 : 2;
    if (text[at] == u'\n')
        return 1;
    if (text[at] == ParagraphSeparator)
        return 3;
    if (text[at] == BeginningOfFrame)
        return 4;
    return text[at] == EndOfFrame ? 5 : -1;
}

const QString &lineBreakOpening(const QTextBlock &paragraph)
{
    const int index = paragraph.blockFormat().intProperty(LineBreakProperty);
    return index > 0 && index < int(std::size(LineBreaks)) ? LineBreaks[index] : LineBreaks[0];
}

// Inserts at the cursor, each line break as a paragraph break that remembers it.
void insertWithLineBreaks(QTextCursor &cursor, const QString &text)
{
    qsizetype line = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const int lineBreak = lineBreakAt(text, at);
        if (lineBreak < 0)
            continue;
        cursor.insertText(text.mid(line, at - line));
        cursor.insertBlock(openedBy(lineBreak));
        at += LineBreaks[lineBreak].size() - 1;
        line = at + 1;
    }
    cursor.insertText(text.mid(line));
}

// Gives the paragraphs of a document just made from the text, from its first one on, the line
// breaks that opened them, as insertWithLineBreaks() does. Only the paragraphs that do not open
// with the default break are touched, so that the program's texts are laid out once.
void rememberLineBreaks(QTextBlock paragraph, const QString &text)
{
    for (qsizetype at = 0; at < text.size() && paragraph.isValid(); ++at) {
        if (const int lineBreak = lineBreakAt(text, at); lineBreak >= 0) {
            paragraph = paragraph.next();
            if (lineBreak > 0 && paragraph.isValid())
                QTextCursor(paragraph).setBlockFormat(openedBy(lineBreak));
            at += LineBreaks[lineBreak].size() - 1;
        }
    }
}

// The document's text from a paragraph on, each paragraph break back to the line break it was.
QString withLineBreaks(const QString &documentText, QTextBlock paragraph)
{
    QString text;
    text.reserve(documentText.size());
    for (const QChar character : documentText) {
        if (character == ParagraphSeparator) {
            paragraph = paragraph.next();
            text += lineBreakOpening(paragraph);
        } else {
            text += character;
        }
    }
    return text;
}

} // namespace

MultiLineTextBox::MultiLineTextBox(QWidget *parent, ScrollBar scrollBar)
    : QPlainTextEdit(parent)
    , composition(keepCompositionIn(*this))
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(scrollBar == ScrollBar::Vertical ? Qt::ScrollBarAlwaysOn
                                                                : Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

QString MultiLineTextBox::text() const
{
    return withLineBreaks(document()->toRawText(), document()->firstBlock());
}

void MultiLineTextBox::setText(const QString &text)
{
    // The program's text, not an edit the user could undo: setPlainText() starts the history
    // afresh and leaves the caret at the start. It breaks paragraphs where insertWithLineBreaks()
    // does, in one edit, so that the box is laid out once, when it is drawn.
    setPlainText(text);
    // Out of the history too, which setPlainText() has emptied.
    document()->setUndoRedoEnabled(false);
    rememberLineBreaks(document()->firstBlock(), text);
    document()->setUndoRedoEnabled(true);
}

QString MultiLineTextBox::selectedText() const
{
    const QTextCursor cursor = textCursor();
    return textBetween(cursor.selectionStart(), cursor.selectionEnd());
}

QString MultiLineTextBox::textBetween(int start, int end) const
{
    QTextCursor range(document());
    range.setPosition(start);
    range.setPosition(end, QTextCursor::KeepAnchor);
    return withLineBreaks(range.selectedText(), document()->findBlock(range.selectionStart()));
}

void MultiLineTextBox::insert(const QString &text)
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    insertWithLineBreaks(cursor, text);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void MultiLineTextBox::keyPressEvent(QKeyEvent *event)
{
    composition->keyPressed();
    // Enter breaks the line with the program's own CR LF, two characters; Shift+Enter breaks it
    // inside the paragraph, with one.
    const bool newParagraph = event->matches(QKeySequence::InsertParagraphSeparator);
    const QString typed = newParagraph                      ? LineBreaks[0]
        : event->matches(QKeySequence::InsertLineSeparator) ? QString(QChar(QChar::LineSeparator))
                                                            : typedBy(*event);
    if (!typed.isEmpty() && !isReadOnly() && typed.size() > roomLeft()) {
        event->accept();
        return;
    }
    // The document's own paragraph break would give the new paragraph the format of the one it
    // breaks, and so that one's line break.
    if (newParagraph && !isReadOnly()) {
        insert(typed);
        ensureCursorVisible();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineTextBox::contextMenuEvent(QContextMenuEvent *event)
{
    // The box's own menu, opened as the box opens it, but told to a screen reader.
    QMenu *menu = createStandardContextMenu(event->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    nameContextMenu(menu, this);
    menu->popup(event->globalPos());
}

void MultiLineTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    composition->deliver(*event, [this](QInputMethodEvent &delivered) {
        if (!isReadOnly())
            commitOnlyWhatFits(delivered, roomLeft());
        QPlainTextEdit::inputMethodEvent(&delivered);
    });
}

// A drag from within the box names its viewport as its source.
void MultiLineTextBox::dragEnterEvent(QDragEnterEvent *event)
{
    QPlainTextEdit::dragEnterEvent(event);
    if (takesDrops())
        answerDrag(viewport(), *event);
}

void MultiLineTextBox::dragMoveEvent(QDragMoveEvent *event)
{
    QPlainTextEdit::dragMoveEvent(event);
    if (takesDrops())
        answerDrag(viewport(), *event);
}

void MultiLineTextBox::dropEvent(QDropEvent *event)
{
    if (!takesDrops() || !takesDrag(viewport(), *event)) {
        event->ignore();
        return;
    }
    const std::optional<OfferedText> offered
        = awaitDroppedText(*services, *event, this, {MaxLength});
    // A drop goes in beside the selection, except where it moves the selection within the box.
    const qsizetype room
        = MaxLength - text().size() + (event->source() == viewport() ? selectedText().size() : 0);
    if (!offered || offered->outcome != OfferedText::Outcome::Text || offered->text.size() > room) {
        event->ignore();
        if (offered)
            tellOnceDropAnswered(this, [this] { emit textTooLong(); });
        return;
    }
    handOnDroppedText(*event, offered->text,
                      [this](QDropEvent *drop) { QPlainTextEdit::dropEvent(drop); });
    answerDrag(viewport(), *event);
}

void MultiLineTextBox::insertFromMimeData(const QMimeData *source)
{
    // Only the plain text goes in: the box shows nothing else. Qt 6.4's own insertion also
    // reads the first of the offered formats without checking that there is one, and so dies
    // on data that offers none, as a clipboard that no program owns does. The formats are asked
    // for once: hasText() asks twice, and each time waits for an owner that does not answer.
    if (!source || !(textInteractionFlags() & Qt::TextEditable))
        return;
    // A paste, by its keys, the middle button or the right-click menu.
    const QClipboard *clipboard = QGuiApplication::clipboard();
    for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
        if (source == clipboard->mimeData(mode))
            return pasteFrom(mode);
    }
    const QStringList formats = source->formats();
    const auto offers = [&formats](const QString &format) { return formats.contains(format); };
    if (!std::ranges::any_of(TextFormats, offers))
        return;
    if (insertByUser(source->text()))
        ensureCursorVisible();
}

bool MultiLineTextBox::canInsertFromMimeData(const QMimeData *source) const
{
    // Asked of the clipboard as the right-click menu is made, to offer Paste or not. Asking the
    // clipboard's owner would keep the menu away for as long as the platform waits on an owner
    // that does not answer, twice; so Paste is offered in an editable box, and asks once, when
    // chosen, as Ctrl+V does. What is dragged over the box is judged by the formats it offers
    // alone: the box's own judgement reads the text, waiting for a source that does not answer.
    return (textInteractionFlags() & Qt::TextEditable) && source
        && (source == QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard)
            || offersReadableText(*source));
}

void MultiLineTextBox::pasteFrom(QClipboard::Mode mode)
{
    if (!services)
        return;
    // No text on the clipboard pastes nothing, as in the box's own paste.
    pasteWhenRead(*services, mode, this, {MaxLength}, [this](const OfferedText &offered) {
        if (offered.outcome == OfferedText::Outcome::TooLong)
            emit textTooLong();
        else if (!offered.text.isEmpty() && insertByUser(offered.text))
            ensureCursorVisible();
    });
}

void MultiLineTextBox::readClipboardThrough(Platform &platform)
{
    services = &platform;
}

bool MultiLineTextBox::insertByUser(const QString &text)
{
    if (!(textInteractionFlags() & Qt::TextEditable))
        return false;
    if (text.size() > roomLeft()) {
        emit textTooLong();
        return false;
    }
    insert(text);
    return true;
}

bool MultiLineTextBox::takesDrops() const
{
    return services && (textInteractionFlags() & Qt::TextEditable);
}

qsizetype MultiLineTextBox::roomLeft() const
{
    return MaxLength - (text().size() - selectedText().size());
}

QMimeData *MultiLineTextBox::createMimeDataFromSelection() const
{
    auto *selection = new QMimeData;
    selection->setText(selectedText());
    return selection;
}

void MultiLineTextBox::setLocked(bool locked)
{
    setReadOnly(locked);
    if (locked)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}
