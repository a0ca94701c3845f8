#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Tells a screen reader about the application with its open pop-up menus among its windows. An
// open menu that belongs to no menu bar, as a sub-window's system menu, names the application as
// its parent; Qt's own account of the application leaves pop-ups out of its children, so a
// screen reader takes the menu for a stale object and says nothing of it. An accessibility
// factory, for QAccessible::installFactory(); it answers only for the application.
QAccessibleInterface *applicationAccessible(const QString &className, QObject *object);
