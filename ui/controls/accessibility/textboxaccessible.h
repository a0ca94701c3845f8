#pragma once

#include <QAccessibleWidget>

class QWidget;

// What the program's text boxes tell a screen reader alike: the box is an editable text role
// whose text can be read and selected, and which takes edits only where the user can type.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface
{
public:
    explicit TextBoxAccessible(QWidget *box);

    // A disabled box is a text to be read: over AT-SPI a disabled object is insensitive, which a
    // screen reader passes by in flat review and Say All, so it is told as read-only, unfocusable.
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // Edits from a screen reader go in as the user's would, each as one replacement of a range.
    void deleteText(int startOffset, int endOffset) final;
    void insertText(int offset, const QString &text) final;

protected:
    // Whether the screen reader may change the text, as the user can.
    virtual bool editable() const = 0;
};

// The face, size and colours the box draws its text in, as text attributes ("font-family",
// "font-size", "color", "background-color"), in the form Qt's own text accessibles use.
QString textAttributes(const QWidget *box);
