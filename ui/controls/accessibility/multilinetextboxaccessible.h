#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Tells a screen reader about a multi-line box as the user meets it: editable only while the box
// is, its text read line by line as it is wrapped on the screen. Qt's own account of a plain
// text edit lets a screen reader rewrite a locked or disabled box, and bypasses the box's length
// bound in one that is not. An accessibility factory, for QAccessible::installFactory(); it
// answers only for MultiLineTextBox.
QAccessibleInterface *multiLineTextBoxAccessible(const QString &className, QObject *object);
