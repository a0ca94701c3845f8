#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The account of the name box and of the locked single-line boxes. Qt's own answers an attribute
// run that starts and ends at the offset asked, so Orca drops a line's last character; and it
// calls every line edit editable, and a disabled one insensitive, which a screen reader passes by.
// A factory for QAccessible::installFactory(), for the program's boxes only.
QAccessibleInterface *lineEditAccessible(const QString &className, QObject *object);
