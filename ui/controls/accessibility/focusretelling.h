#pragma once

class QMenu;
class QWidget;

// Has a screen reader told of the focus again once the menu has closed and whatever command it
// ran has ended. A command chosen from a menu opens its window while the menu still holds the
// keyboard: the new window's focus is told first, and the frame's activation, as the menu
// gives the keyboard back, after it, so that a screen reader takes the frame for the focus and
// says its name last. Told again, the focused control is the last word, and Say All reads from
// it. A menu closed with no command hands the focus back, and that is told as well.
void retellFocusWhenClosed(QMenu *menu);

// The same for a sub-window that passes the focus on to its window's control, as Tab coming
// round to the window's first control does: the sub-window's own focus is told after the
// control's, and a screen reader would name the window where the control has the focus.
void retellFocusPassedOn(QWidget *subWindow);

// Has the frame take the focus itself whenever, while it is the active window, nothing in it
// has: as when the window that held the focus has closed and no other is left. A screen reader
// then tells the user they are back at the frame, where otherwise it would say nothing at all.
void holdFocusWhenNoneHas(QWidget *frame);
