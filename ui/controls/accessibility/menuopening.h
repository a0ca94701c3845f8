#pragma once

class QMenu;
class QWidget;

// What a screen reader hears as a pop-up menu opens.

// Has a menu that opens with no item active (as a sub-window's system menu does) tell a screen
// reader that it holds the keyboard, so that the reader names the menu. Qt reports the focus
// only on the menu's active item; a menu opened on none is reported only as shown, which a
// screen reader leaves unsaid, and the user hears nothing of where the keys now go.
void tellMenuOpenedWithoutItem(QMenu *menu);

// The same for a control's right-click menu, which also opens on no item: named after the
// control, so that a screen reader says whose menu it is, and the control's focus told again
// once it has closed.
void tellContextMenu(QMenu *menu, QWidget *control);

// Keeps a top-level window from telling a screen reader that it was activated whenever one of
// its pop-ups opens or closes. Qt 6.4 reports each change of the window system's focus to or
// from a pop-up as an activation of the window under it, which stays the active one all the
// while; a screen reader whose focus is in a sub-window takes that window for a new one and
// says its name over the menu's. The window's native window must have been made.
void keepPopupsFromActivatingWindow(QWidget *window);
