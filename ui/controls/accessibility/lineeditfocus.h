#pragma once

class QLineEdit;

// Has a screen reader hear a line edit's selection with its focus, once. Taking the focus by
// Tab, a line edit selects its whole text before Qt reports the focus, and leaving it drops its
// selection as the next control takes the focus: each change is reported on its own, and a
// screen reader speaks the text twice on the way in (the second time cut short, the focus
// arriving while it still reads the first) and "unselected" on the way out. The changes that
// the focus itself makes go unreported, so the focus is told with the selection it brings; a
// selection the user makes, by Shift and the arrows or the mouse, is reported as before.
void tellSelectionWithFocus(QLineEdit *box);
