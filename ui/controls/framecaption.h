#pragma once

class QGroupBox;

// Frames show their caption on their line, as the layout was drawn: the line runs through the
// middle of the caption and breaks around it, so that a caption keeps clear of the lines and
// controls around it, nested frames included. The style in use, whichever the user chose,
// still draws the frame and the caption; only where the line runs changes.
void drawCaptionOnLine(QGroupBox *frame);
