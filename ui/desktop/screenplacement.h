#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a top-level window of `size`, its frame included, opens within a screen's `available`
// area (the screen less its panels and docks): centred; where it is wider or taller than the
// area, its left or top edge on the area's, so that its title and menu bar stay within reach.
QPoint centredPlacement(const QRect &available, const QSize &size);
