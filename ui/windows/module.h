#pragma once

class MDIForm1;

// The Edit commands. Each works on the selected text of the focused control of the frame's
// active child window, through the clipboard's plain text, and checks nothing about the
// control beyond its having text: a read-only box is cut from and pasted into like any other.
//
// Where there is nothing to work on (no child window, the focus on a button, a list or a
// picture) or the clipboard cannot be used, a command changes nothing and beeps. Paste waits for
// the clipboard's owner without holding the program up, and pastes only into the control it
// was chosen for, if that is unchanged when the text comes (awaitedpaste.h).
namespace Module {

void CopySelection(MDIForm1 &frame);
void CutSelection(MDIForm1 &frame);
void PasteSelection(MDIForm1 &frame);

} // namespace Module
