#pragma once

// Makes Qt ask the program's own accessible classes first, for the locked single-line boxes,
// the multi-line boxes, the sub-windows and the workspace; every other object keeps Qt's
// account. Called by the frame as it is made; the classes go in once however many frames are
// made.
void installAccessibleClasses();
