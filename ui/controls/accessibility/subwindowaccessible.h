#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// What a screen reader is told about the sub-window that holds a child window. An accessibility
// factory, for QAccessible::installFactory(); it answers only for sub-windows.
QAccessibleInterface *subWindowAccessible(const QString &className, QObject *object);
