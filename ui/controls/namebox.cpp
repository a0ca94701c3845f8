#include "namebox.h"

#include "accessibility/focusreports.h"
#include "awaitedpaste.h"
#include "composition.h"
#include "textdrop.h"
#include "typing.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyleHints>

NameBox::NameBox(Platform &platform, QWidget *parent)
    : QLineEdit(parent)
    , services(platform)
    , composition(keepCompositionIn(*this))
{
    setMaxLength(MaxLength);
}

bool NameBox::takes(const QString &text, qsizetype replaced)
{
    if (text.size() > roomFor(replaced)) {
        emit textTooLong();
        return false;
    }
    return true;
}

void NameBox::pasteFrom(QClipboard::Mode mode)
{
    pasteWhenRead(services, mode, this, {MaxLength}, [this](const OfferedText &offered) {
        if (offered.outcome == OfferedText::Outcome::TooLong)
            emit textTooLong();
        else
            insertByUser(offered.text); // no text: the selection goes
    });
}

bool NameBox::insertByUser(const QString &text)
{
    if (isReadOnly() || !takes(text, selectedText().size()))
        return false;
    insertAsOwnStep(text);
    return true;
}

void NameBox::insertAsOwnStep(const QString &text)
{
    // The line edit parts its undo history only where the caret moves or a selection goes: its
    // own paste does so on either side, but insert() joins the typing around it.
    const auto partHistory = [this] {
        if (hasSelectedText() || this->text().isEmpty())
            return;
        const QSignalBlocker quiet(this);
        const int at = cursorPosition();
        setCursorPosition(at > 0 ? at - 1 : at + 1);
        setCursorPosition(at);
    };
    partHistory();
    insert(text);
    partHistory();
}

qsizetype NameBox::roomFor(qsizetype replaced) const
{
    return maxLength() - (text().size() - replaced);
}

void NameBox::keyPressEvent(QKeyEvent *event)
{
    composition->keyPressed();
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        const bool selection = event->key() == Qt::Key_Insert
            && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        pasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
        event->accept();
        return;
    }
    // A key whose character does not fit types nothing: the line edit would type as much of it
    // as fits, which can be half of a surrogate pair.
    const QString typed = typedBy(*event);
    if (!typed.isEmpty() && !isReadOnly() && typed.size() > roomFor(selectedText().size())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NameBox::inputMethodEvent(QInputMethodEvent *event)
{
    composition->deliver(*event, [this](QInputMethodEvent &delivered) {
        // As for a key: the line edit would commit as much as fits.
        if (!isReadOnly())
            commitOnlyWhatFits(delivered, roomFor(selectedText().size()));
        QLineEdit::inputMethodEvent(&delivered);
    });
}

void NameBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection of the window system in place of nothing.
    if (event->button() == Qt::MiddleButton && !isReadOnly()
        && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NameBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = makeContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    nameContextMenu(menu, this);
    menu->popup(event->globalPos());
}

QMenu *NameBox::makeContextMenu()
{
    // The line edit's own menu, entry for entry, but made without asking the clipboard's owner
    // whether it holds text: the line edit asks three times over, on the UI thread, and an owner
    // that does not answer kept the menu away for 15 seconds. So Paste is always offered, and
    // does what Ctrl+V does when chosen.
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const auto add = [this, menu](const char *caption, QKeySequence::StandardKey key,
                                  const char *iconName, bool enabled, auto command) {
        QString text = QLineEdit::tr(caption);
        if (key != QKeySequence::UnknownKey
            && QGuiApplication::styleHints()->showShortcutsInContextMenus())
            text += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
        QAction *action = menu->addAction(text, this, command);
        action->setEnabled(enabled);
        action->setIcon(QIcon::fromTheme(QString::fromLatin1(iconName)));
    };
    const bool selection = hasSelectedText();
    add("&Undo", QKeySequence::Undo, "edit-undo", isUndoAvailable(), &QLineEdit::undo);
    add("&Redo", QKeySequence::Redo, "edit-redo", isRedoAvailable(), &QLineEdit::redo);
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, "edit-cut", selection, &QLineEdit::cut);
    add("&Copy", QKeySequence::Copy, "edit-copy", selection, &QLineEdit::copy);
    add("&Paste", QKeySequence::Paste, "edit-paste", true,
        [this] { pasteFrom(QClipboard::Clipboard); });
    add("Delete", QKeySequence::UnknownKey, "edit-delete", selection, &QLineEdit::del);
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll, "edit-select-all",
        !text().isEmpty() && selectedText() != text(), &QLineEdit::selectAll);
    return menu;
}

void NameBox::dragEnterEvent(QDragEnterEvent *event)
{
    QLineEdit::dragEnterEvent(event);
    if (!isReadOnly())
        answerDrag(this, *event);
}

void NameBox::dragMoveEvent(QDragMoveEvent *event)
{
    QLineEdit::dragMoveEvent(event);
    if (!isReadOnly())
        answerDrag(this, *event);
}

void NameBox::dropEvent(QDropEvent *event)
{
    if (isReadOnly() || !takesDrag(this, *event)) {
        event->ignore();
        return;
    }
    // Text dragged within the box leaves its old place.
    const qsizetype moved = event->source() == this ? selectedText().size() : 0;
    const std::optional<OfferedText> offered
        = awaitDroppedText(services, *event, this, {MaxLength});
    if (!offered || offered->outcome != OfferedText::Outcome::Text
        || offered->text.size() > roomFor(moved)) {
        event->ignore();
        if (offered)
            tellOnceDropAnswered(this, [this] { emit textTooLong(); });
        return;
    }
    handOnDroppedText(*event, offered->text,
                      [this](QDropEvent *drop) { QLineEdit::dropEvent(drop); });
    answerDrag(this, *event);
}
