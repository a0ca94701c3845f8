#pragma once

#include <QAccessible>

class QWidget;

// What the program's text boxes tell a screen reader alike.

// A disabled box of the program is a text shown to be read, kept only from the focus and from
// selection. Over AT-SPI a disabled object is insensitive, and a screen reader passes it by in
// flat review and Say All (Qt 6.4 gives no other way to have it read); so it is told as a
// read-only text that cannot take the focus.
QAccessible::State readableWhenDisabled(const QWidget *box, QAccessible::State state);

// The face, size and colours the box draws its text in, as text attributes ("font-family",
// "font-size", "color", "background-color"), in the form Qt's own text accessibles use.
QString textAttributes(const QWidget *box);

// Edits from a screen reader go in as the user's would, each as one replacement of a range.
class EditedAsReplacement : public QAccessibleEditableTextInterface
{
public:
    void deleteText(int startOffset, int endOffset) final
    {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString &text) final { replaceText(offset, offset, text); }
};
