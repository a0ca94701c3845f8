#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Tells a screen reader about the frame's workspace as the plain area it is, which holds the
// child windows in their order, with no name: Qt's own account calls it a layered pane, which a
// screen reader announces, unnamed, ahead of every window that opens in it. An accessibility
// factory, for QAccessible::installFactory(); it answers only for QMdiArea.
QAccessibleInterface *workspaceAccessible(const QString &className, QObject *object);
