#pragma once

#include "multilinetextbox.h"

#include <QRect>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// Controls placed by twips within their container, named as the program names them. Of two
// overlapping controls in one container the later made is drawn in front, so a control that lies
// over a frame without being inside it is made after the frame.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption, QRect place);
QGroupBox *makeFrame(QWidget *parent, const char *name, const QString &caption, QRect place);
QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, QRect place);
QListWidget *makeList(QWidget *parent, const char *name, QRect place);
// A line edit, of whatever kind, placed and named as the makers do.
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
QLabel *makeHomePageLabel(QWidget *parent, const char *name, const char *address, QRect place);

// How a picture box shows the program icon. Either way the icon is drawn for the screen it is
// on, at the size it is shown times the device pixel ratio, never a rescaled copy.
enum class IconFit {
    Stretched, // filling the box, framed with a single line
    OwnSize, // at the icon's own 32 x 32 pixels, in a sunken box sized to it
};

QLabel *makeIconPicture(QWidget *parent, const char *name, QRect place, IconFit fit);
