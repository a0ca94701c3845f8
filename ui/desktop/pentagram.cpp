#include "pentagram.h"

#include <QPainter>
#include <QPolygonF>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The star in a unit square: its five points lie on a circle, the top one straight up, and
// its lines join every second point. The centre sits a little below the middle so that the
// star, which is taller above its centre than below, stands in the middle of the square.
constexpr double Radius = 0.40;
constexpr double CentreX = 0.5;
constexpr double CentreY = 0.538;
// The lines are a sixteenth of the side thick, and meet in sharp points at the star's tips.
constexpr double LineWidth = 1.0 / 16;
constexpr double MiterLimit = 4;
constexpr int PointsInDrawingOrder[] = {0, 2, 4, 1, 3};

QPolygonF starIn(double width, double height)
{
    QPolygonF star;
    for (const int point : PointsInDrawingOrder) {
        const double angle = -std::numbers::pi / 2 + point * 2 * std::numbers::pi / 5;
        star << QPointF((CentreX + Radius * std::cos(angle)) * width,
                        (CentreY + Radius * std::sin(angle)) * height);
    }
    return star;
}

// Whole pixels keep an unsmoothed line even; below one pixel it would break up.
int lineWidthInPixels(QSize size)
{
    return std::max(1, int(std::lround(std::min(size.width(), size.height()) * LineWidth)));
}

} // namespace

namespace Pentagram {

QImage image(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    QPen pen(Qt::white, lineWidthInPixels(size));
    pen.setJoinStyle(Qt::SvgMiterJoin);
    pen.setMiterLimit(MiterLimit);
    painter.setPen(pen);
    painter.drawPolygon(starIn(size.width(), size.height()));
    return picture;
}

QByteArray svg()
{
    constexpr int Side = 256;
    QByteArray document;
    QTextStream out(&document);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Side << "\" height=\"" << Side
        << "\" viewBox=\"0 0 " << Side << ' ' << Side << "\">\n"
        << "  <rect width=\"" << Side << "\" height=\"" << Side << "\" fill=\"#000000\"/>\n"
        << "  <polygon fill=\"none\" stroke=\"#ffffff\" stroke-width=\"" << Side * LineWidth
        << "\" stroke-linejoin=\"miter\" stroke-miterlimit=\"" << MiterLimit << "\" points=\"";
    const QPolygonF star = starIn(Side, Side);
    for (qsizetype i = 0; i < star.size(); ++i)
        out << (i ? " " : "") << qRound(star[i].x() * 100) / 100.0 << ','
            << qRound(star[i].y() * 100) / 100.0;
    out << "\"/>\n</svg>\n";
    out.flush();
    return document;
}

} // namespace Pentagram
