#pragma once

class QListWidget;

// Has the list tell a screen reader its current item whenever it takes the focus, as the item
// that holds the focus. Qt reports only the list itself then, with its count of items; the
// current item is reported only when it changes, so a user who tabs to the list hears no choice.
void reportCurrentItemOnFocus(QListWidget *list);
