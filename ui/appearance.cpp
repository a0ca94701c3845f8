#include "appearance.h"

#include "buildinfo.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

void setUpApplication()
{
    // The title is kept out of the display name on purpose: window systems append the display
    // name to every top-level title, and the frame's title must read exactly as it is set.
    QCoreApplication::setApplicationName(QString::fromLatin1(BuildInfo::ApplicationName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(BuildInfo::ApplicationVersion));
    QApplication::setWindowIcon(programIcon());

    // Liberation Sans has the metrics of Arial and stands in for both faces where they are missing.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

QString applicationTitle()
{
    return QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion();
}

QIcon programIcon()
{
    return QIcon(QStringLiteral(":/velmora/velmora.xpm"));
}

namespace {

QFont face(const QString &family, qreal points)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// The face where it is installed, else its stand-in. Named directly, the stand-in spares the
// first use of each size a search of the system's fonts for a face that is not there.
QString installedOrStandIn(const QString &family)
{
    const bool installed = QFontDatabase::families().contains(family, Qt::CaseInsensitive);
    return installed ? family : QStringLiteral("Liberation Sans");
}

} // namespace

QFont msSansSerif(qreal points)
{
    static const QString family = installedOrStandIn(QStringLiteral("MS Sans Serif"));
    return face(family, points);
}

QFont arial(qreal points)
{
    static const QString family = installedOrStandIn(QStringLiteral("Arial"));
    return face(family, points);
}

namespace {

constexpr QPalette::ColorGroup AllGroups[]
    = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

} // namespace

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    for (const auto group : AllGroups) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
    }
    widget->setPalette(palette);
}

void useDefaultTextColour(QWidget *widget)
{
    const QPalette defaults = QApplication::palette(widget);
    QPalette palette = widget->palette();
    for (const auto group : AllGroups) {
        for (const auto role : {QPalette::WindowText, QPalette::Text})
            palette.setColor(group, role, defaults.color(group, role));
    }
    widget->setPalette(palette);
}

QColor highlightColour()
{
    return QApplication::palette().color(QPalette::Active, QPalette::Highlight);
}
