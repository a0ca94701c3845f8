#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// The account of the application, with its open pop-up menus among its windows. A menu of no menu
// bar names the application as its parent, but Qt's account leaves pop-ups out of its children:
// a screen reader takes the menu for a stale object and says nothing. A factory for the
// application only.
QAccessibleInterface *applicationAccessible(const QString &className, QObject *object);
