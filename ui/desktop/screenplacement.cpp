/*
 * Halves the spare room to find the corner; 1000 wide in 800 gives -100, clamped to the left edge.
 */
#include "screenplacement.h"

#include <algorithm>

QPoint centredPlacement(const QRect &available, const QSize &size)
{
    const QPoint centred = available.topLeft()
        + QPoint((available.width() - size.width()) / 2, (available.height() - size.height()) / 2);
    return {std::max(centred.x(), available.left()), std::max(centred.y(), available.top())};
}
