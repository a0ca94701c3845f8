#pragma once

#include <QPlainTextEdit>

class QMimeData;

// A multi-line text box: it wraps at word boundaries, never scrolls sideways, and Tab moves on
// to the next control. Its text comes out with the line breaks it went in with (CR LF, as the
// program's texts have them, or a lone LF or CR), while the document inside holds them all as
// paragraph breaks; a line the user breaks with Enter ends in CR LF.
class MultiLineTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    enum class ScrollBar { None, Vertical };

    MultiLineTextBox(QWidget *parent, ScrollBar scrollBar);

    QString text() const;
    void setText(const QString &text);

    QString selectedText() const;
    // Replaces the selection, or inserts at the caret when nothing is selected, as a line
    // edit's insert() does; a locked box takes it too.
    void insert(const QString &text);

    // Locked: the user can select, scroll and move the caret, but not change the text; the
    // program still can.
    void setLocked(bool locked);

protected:
    // Every paste, drop and middle-button paste comes here.
    void insertFromMimeData(const QMimeData *source) override;
    // And every copy, cut and drag takes its text from here: the plain text, line breaks as
    // they went in.
    QMimeData *createMimeDataFromSelection() const override;
};
