#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The account of the sub-window that holds a child window. A factory for QMdiSubWindow only.
QAccessibleInterface *subWindowAccessible(const QString &className, QObject *object);
