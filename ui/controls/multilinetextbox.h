#pragma once

#include <QClipboard>
#include <QPlainTextEdit>

class CompositionKeeper;
class Platform;
class QMimeData;

// A multi-line text box: it wraps at word boundaries (a word longer than a line wherever the
// line ends), never scrolls sideways, and Tab moves on to the next control. Its text comes out
// with the line breaks it went in with (CR LF, as the program's texts have them, or a lone LF or
// CR), while the document inside holds them all as paragraph breaks; a line the user breaks with
// Enter ends in CR LF.
class MultiLineTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    enum class ScrollBar { None, Vertical };

    // Wrapping a line that has no word boundary costs time that grows with the square of its
    // length, so the bound keeps the longest such line from freezing the program. A paste, drop or
    // Edit > Paste that would take the text past it changes nothing, and says so (textTooLong)
    // rather than being cut short; a key or an input method types nothing past it. Every text of
    // the program is far shorter.
    static constexpr qsizetype MaxLength = 32768;

    MultiLineTextBox(QWidget *parent, ScrollBar scrollBar);

    QString text() const;
    void setText(const QString &text);

    QString selectedText() const;
    // The text between two places in the document, counted as its cursors count them.
    QString textBetween(int start, int end) const;
    // Replaces the selection, or inserts at the caret when nothing is selected, as a line
    // edit's insert() does; a locked box takes it too.
    void insert(const QString &text);

    // Puts in what the user gives, from a paste, a drop or a screen reader, as insert() does; but
    // a locked box takes nothing, and a text that would take the box past MaxLength changes
    // nothing and says so (textTooLong). Returns whether the text went in.
    bool insertByUser(const QString &text);

    // Locked: the user can select, scroll and move the caret, but not change the text; the
    // program still can.
    void setLocked(bool locked);

    // A box the user can change is given the platform that reads the clipboard and drops for it,
    // without holding the program up while their owner answers (awaitedpaste.h). A box without
    // takes no paste or drop.
    void readClipboardThrough(Platform &platform);

signals:
    // A text did not go in, as the box would have grown too long.
    void textTooLong();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    // Every paste, drop and middle-button paste comes here.
    void insertFromMimeData(const QMimeData *source) override;
    // And every copy, cut and drag takes its text from here: the plain text, line breaks as
    // they went in.
    QMimeData *createMimeDataFromSelection() const override;

private:
    // How many characters may go in the selection's place.
    qsizetype roomLeft() const;
    // Whether the box takes what is dropped on it: the user can change it, and it has a
    // platform to read drops through.
    bool takesDrops() const;
    // Pastes the text once it has come, where the platform may still be waiting for it.
    void pasteFrom(QClipboard::Mode mode);

    Platform *services = nullptr;
    CompositionKeeper *const composition;
};
