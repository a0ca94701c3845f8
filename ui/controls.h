#pragma once

#include <QPlainTextEdit>
#include <QRect>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMimeData;
class QPushButton;

// A multi-line text box: it wraps at word boundaries, never scrolls sideways, and Tab moves on
// to the next control. Its text comes out with the line breaks it went in with (CR LF, as the
// program's texts have them, or a lone LF or CR), while the document inside holds them all as
// paragraph breaks; a line the user breaks with Enter ends in CR LF.
class MultiLineTextBox : public QPlainTextEdit
{
    Q_OBJECT

public:
    enum class ScrollBar { None, Vertical };

    // Wrapping a line that has no word boundary costs time that grows with the square of its
    // length: 0.2 s at this length, 1.5 s at 100,000 characters and hours at ten million. A
    // paste, drop or Edit > Paste that would take the text past it changes nothing, and says so
    // (textTooLong) rather than being cut short. Every text of the program is far shorter.
    static constexpr qsizetype MaxLength = 32768;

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

signals:
    // A text of this many characters did not go in, as the box would have grown too long.
    void textTooLong(qsizetype length);

protected:
    // A key whose character does not fit types nothing.
    void keyPressEvent(QKeyEvent *event) override;
    // Every paste, drop and middle-button paste comes here.
    void insertFromMimeData(const QMimeData *source) override;
};

// The characters a key press types into a text box, or nothing for a key that types none (a
// control character, or a shortcut).
QString typedBy(const QKeyEvent &event);

// Controls placed by twips within their container, named as the program names them.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption, QRect place);
QGroupBox *makeFrame(QWidget *parent, const char *name, const QString &caption, QRect place);
QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, QRect place);
QListWidget *makeList(QWidget *parent, const char *name, QRect place);
QLineEdit *makeTextBox(QWidget *parent, const char *name, QRect place);
// The same for a line edit of a kind of its own.
void placeLineEdit(QLineEdit *box, const char *name, QRect place);
template <class Box> Box *placeTextBox(Box *box, const char *name, QRect place)
{
    placeLineEdit(box, name, place);
    return box;
}
// A single-line box the user can select in but not edit, read-only from the start.
QLineEdit *makeLockedTextBox(QWidget *parent, const char *name, QRect place);
MultiLineTextBox *makeMultiLineTextBox(QWidget *parent, const char *name, QRect place,
                                       MultiLineTextBox::ScrollBar scrollBar);

// The author's home-page address in large blue type. It has no click action.
QLabel *makeHomePageLabel(QWidget *parent, const char *name, QRect place);

// How a picture box shows the program icon. Either way the icon is drawn for the screen it is
// on, at the size it is shown times the device pixel ratio, never a rescaled copy.
enum class IconFit {
    Stretched, // filling the box, framed with a single line
    OwnSize, // at the icon's own 32 x 32 pixels, in a sunken box sized to it
};

QLabel *makeIconPicture(QWidget *parent, const char *name, QRect place, IconFit fit);

// Draws a control that lies over a frame, without being inside it, in front of the frame. It
// keeps its place among the window's controls, the order a screen reader reads them in, where
// raise() would move it to the end.
void drawInFrontOf(QWidget *control, QWidget *frame);
