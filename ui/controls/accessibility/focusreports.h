#pragma once

class QMenu;
class QWidget;

// What a screen reader hears as the focus moves, held in one place: one watch on the application's
// events, which tells the focus again where Qt tells it too early or not at all, and keeps back the
// reports that a focus change makes on its own. Installed once, by installAccessibility().
void watchFocusReports();

// Names a control's right-click menu after the control, so that a screen reader says whose menu
// it is: Qt names a pop-up menu by its window title, which it has not.
void nameContextMenu(QMenu *menu, QWidget *control);
