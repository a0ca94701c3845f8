#include "namebox.h"

#include "platform.h"
#include "typing.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QStyleHints>

NameBox::NameBox(QWidget *parent)
    : QLineEdit(parent)
{
    setMaxLength(MaxLength);
}

bool NameBox::takes(const std::optional<QString> &text, qsizetype replaced)
{
    if (!text) {
        emit clipboardUnreadable();
        return false;
    }
    if (text->size() > roomFor(replaced)) {
        emit textTooLong(text->size());
        return false;
    }
    return true;
}

qsizetype NameBox::roomFor(qsizetype replaced) const
{
    return maxLength() - (text().size() - replaced);
}

void NameBox::keyPressEvent(QKeyEvent *event)
{
    // The key's own paste runs once the text is known to fit: it keeps the paste a step of its
    // own in the undo history, as typing around it is.
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        const bool selection = event->key() == Qt::Key_Insert
            && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        const auto mode = selection ? QClipboard::Selection : QClipboard::Clipboard;
        if (!takes(clipboardPlainText(mode), selectedText().size())) {
            event->accept();
            return;
        }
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
    // As for a key: the line edit would commit as much as fits.
    if (!isReadOnly())
        commitOnlyWhatFits(*event, roomFor(selectedText().size()));
    QLineEdit::inputMethodEvent(event);
}

void NameBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection of the window system in place of nothing.
    if (event->button() == Qt::MiddleButton && !isReadOnly()
        && QGuiApplication::clipboard()->supportsSelection()
        && !takes(clipboardPlainText(QClipboard::Selection), 0)) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void NameBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = makeContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

QMenu *NameBox::makeContextMenu()
{
    // The line edit's own menu, entry for entry, but made without asking the clipboard's owner
    // whether it holds text: the line edit asks three times over, and an owner that does not
    // answer kept the menu away for 15 seconds. So Paste is always offered, and asks once, when
    // chosen; then it does what Ctrl+V does.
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
    add("&Paste", QKeySequence::Paste, "edit-paste", true, [this] {
        const std::optional<QString> pasted = clipboardPlainText(QClipboard::Clipboard);
        if (takes(pasted, selectedText().size()))
            insert(*pasted);
    });
    add("Delete", QKeySequence::UnknownKey, "edit-delete", selection, &QLineEdit::del);
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll, "edit-select-all",
        !text().isEmpty() && selectedText() != text(), &QLineEdit::selectAll);
    return menu;
}

void NameBox::dropEvent(QDropEvent *event)
{
    // Text dragged within the box leaves its old place.
    const qsizetype moved = event->source() == this ? selectedText().size() : 0;
    const QMimeData *dropped = event->mimeData();
    if (dropped && dropped->hasText() && !takes(dropped->text(), moved)) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}
