#pragma once

// Makes Qt ask the program's own accessible classes first, for the application, the locked
// single-line boxes, the multi-line boxes, the sub-windows and the workspace (every other object
// keeps Qt's account), and watches the focus reports. Called by the frame as it is made; all of
// it goes in once however many frames are made.
void installAccessibility();
