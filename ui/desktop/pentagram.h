#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// The program icon, a white pentagram drawn in five straight lines on black. Its shape lives
// here and nowhere else: the window icon, the icon theme's PNGs and SVG (made by the build) and
// the pictures in the windows are all drawn from it, each at the size it is shown at, so that
// no copy is ever a blurred rescaling of another.
namespace Pentagram {

// The square sizes, in pixels, at which the icon theme holds the icon.
inline constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The sizes the windows hand the window system, which takes every size it is given at the start
// and keeps it, at four bytes a pixel. Desktop shells take the larger pictures of the program
// from the icon theme, by its desktop file; a window manager that wants more than 128 pixels of
// a window's own icon makes them from the largest here.
inline constexpr int WindowIconSizes[] = {16, 22, 24, 32, 48, 64, 128};

// The icon drawn to fill an image of the given size, stretched where it is not square. It is
// drawn without smoothing, so it holds black and white pixels only and its lines stay sharp.
QImage image(QSize size);

// The icon as a scalable SVG document.
QByteArray svg();

} // namespace Pentagram
