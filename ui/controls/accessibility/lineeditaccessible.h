#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Tells a screen reader about the program's single-line boxes: the name box, and the boxes the
// user cannot edit (read-only, or disabled) as such.
//
// Qt's own account of a line edit reports no run of text attributes: asked at an offset, it
// answers with a run that starts and ends there, and a screen reader that reads a line run by
// run (as Orca does, to find each run's language) drops the line's last character. It also
// calls every line edit editable, offering a screen reader the means to rewrite a locked box,
// and a disabled box insensitive, which a screen reader passes by. An accessibility factory,
// for QAccessible::installFactory(); it answers only for the program's boxes.
QAccessibleInterface *lineEditAccessible(const QString &className, QObject *object);
