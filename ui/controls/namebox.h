#pragma once

#include <QClipboard>
#include <QLineEdit>

class CompositionKeeper;
class Platform;
class QMenu;

// The entry window's name box. A line edit lays out and redraws its whole text at every blink of
// the caret, and keeps an undo record for each character pasted, so MaxLength bounds that work:
// a text that would pass it changes nothing, and a paste or drop says so (textTooLong).
class NameBox : public QLineEdit
{
    Q_OBJECT

public:
    // Far beyond any name, and twice what a 16-bit length could count, yet short enough that
    // redrawing the whole line, as every blink of the caret does, stays cheap.
    static constexpr int MaxLength = 65536;

    // The platform reads the clipboard and the drops for the box.
    NameBox(Platform &platform, QWidget *parent);

    // Puts in what the user gives, from a paste or a screen reader, in place of the selection as
    // a step of its own in the undo history; a text that would take the name past MaxLength
    // changes nothing and says so. Returns whether the text went in.
    bool insertByUser(const QString &text);

signals:
    // A text did not go in, as the name would have grown too long.
    void textTooLong();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Whether a paste or drop of text in place of `replaced` characters may go ahead; says why
    // not when it may not.
    bool takes(const QString &text, qsizetype replaced);
    // Pastes the clipboard's or the selection's text once it has come, if it fits, as a step
    // of its own in the undo history, as the line edit's own paste is.
    void pasteFrom(QClipboard::Mode mode);
    void insertAsOwnStep(const QString &text);
    // How many characters may go in place of `replaced` characters.
    qsizetype roomFor(qsizetype replaced) const;
    QMenu *makeContextMenu();

    Platform &services;
    CompositionKeeper *const composition;
};
