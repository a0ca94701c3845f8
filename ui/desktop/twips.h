#pragma once

#include <QRect>
#include <QSize>

// Window and control places are written in twips, as the program's layout was drawn: 1440 to
// the inch, 15 to a device-independent pixel. This is the one place that converts them.
namespace Twips {

constexpr int TwipsPerPixel = 15;

constexpr int toPixels(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

constexpr QSize size(int width, int height)
{
    return {toPixels(width), toPixels(height)};
}

constexpr QRect rect(int left, int top, int width, int height)
{
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

} // namespace Twips
