#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Tells a screen reader about a single-line box the user cannot edit (read-only, or disabled)
// as such: Qt's own account of a line edit says "editable" whatever the box allows. An
// accessibility factory, for QAccessible::installFactory(); it answers only for such boxes.
QAccessibleInterface *fixedLineEditAccessible(const QString &className, QObject *object);
