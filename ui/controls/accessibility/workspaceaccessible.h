#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The account of the frame's workspace: a plain, unnamed area holding the windows in their order.
// Qt's own calls it a layered pane, which a screen reader announces ahead of every window. A
// factory for QMdiArea only.
QAccessibleInterface *workspaceAccessible(const QString &className, QObject *object);
