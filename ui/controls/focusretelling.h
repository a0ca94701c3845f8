#pragma once

class QMenu;

// Has a screen reader told of the focus again once the menu has closed and whatever command it
// ran has ended. A command chosen from a menu opens its window while the menu still holds the
// keyboard: the new window's focus is told first, and the frame's activation, as the menu
// gives the keyboard back, after it, so that a screen reader takes the frame for the focus and
// says its name last. Told again, the focused control is the last word, and Say All reads from
// it. A menu closed with no command hands the focus back, and that is told as well.
void retellFocusWhenClosed(QMenu *menu);
