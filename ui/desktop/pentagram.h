#pragma once

#include "iconsizes.h" // IconSizes, at which the icon theme holds it; WindowIconSizes, of the window

#include <QByteArray>
#include <QImage>
#include <QSize>

// The program icon, a white pentagram drawn in five straight lines on black. Its shape lives
// here and nowhere else: the window icon, the icon theme's PNGs and SVG (made by the build) and
// the pictures in the windows are all drawn from it, each at the size it is shown at, so that
// no copy is ever a blurred rescaling of another.
namespace Pentagram {

// The icon drawn to fill an image of the given size, stretched where it is not square. It is
// drawn without smoothing, so it holds black and white pixels only and its lines stay sharp.
QImage image(QSize size);

// The icon as a scalable SVG document.
QByteArray svg();

} // namespace Pentagram
