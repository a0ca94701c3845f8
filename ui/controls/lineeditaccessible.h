#pragma once

class QAccessibleInterface;
class QObject;
class QString;

// Tells a screen reader about a single-line box the user cannot edit (read-only, or disabled)
// as such. Qt's own account of a line edit says "read only" for a read-only box (Orca says so
// without this class), but it calls every line edit editable too, and offers a screen reader the
// means to rewrite a locked box; a disabled box it calls insensitive, which a screen reader
// passes by. An accessibility factory, for QAccessible::installFactory(); it answers only for
// such boxes.
QAccessibleInterface *fixedLineEditAccessible(const QString &className, QObject *object);
