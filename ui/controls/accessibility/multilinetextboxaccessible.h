#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The account of a multi-line box: editable only while the box is, read line by line as wrapped.
// Qt's own lets a screen reader rewrite a locked box and pass the box's length bound. A factory
// for QAccessible::installFactory(), for MultiLineTextBox only.
QAccessibleInterface *multiLineTextBoxAccessible(const QString &className, QObject *object);
