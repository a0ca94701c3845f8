#include "appearance.h"

#include "buildinfo.h"
#include "pentagram.h"

#include <QApplication>
#include <QFontInfo>
#include <QPalette>
#include <QWidget>

void setUpApplication()
{
    // The title is kept out of the display name on purpose: window systems append the display
    // name to every top-level title, and the frame's title must read exactly as it is set.
    QCoreApplication::setApplicationName(QString::fromLatin1(BuildInfo::ApplicationName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(BuildInfo::ApplicationVersion));
    // Wayland shells find the menu entry and its icon by this name.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(BuildInfo::ApplicationId));
    QApplication::setWindowIcon(programIcon());

    // Liberation Sans has the metrics of Arial and stands in for both faces where they are missing.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));

    // Where fontconfig knows no other sans-serif face than those stand-ins, it answers the
    // default face with a monospace one, and the menus and title bars would be drawn in it.
    QFont standard = QApplication::font();
    if (QFontInfo(standard).fixedPitch()) {
        standard.setFamilies({QStringLiteral("Liberation Sans")});
        QApplication::setFont(standard);
    }
}

QString applicationTitle()
{
    return QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion();
}

QIcon programIcon()
{
    // Built once: every window shares this icon and the images it has drawn at each size.
    static const QIcon icon = [] {
        QIcon sizes;
        for (const int size : Pentagram::IconSizes)
            sizes.addFile(QStringLiteral(":/velmora/velmora-%1.png").arg(size), QSize(size, size));
        return sizes;
    }();
    return icon;
}

namespace {

QFont face(const QString &family, qreal points)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

QFont msSansSerif(qreal points)
{
    return face(QStringLiteral("MS Sans Serif"), points);
}

QFont arial(qreal points)
{
    return face(QStringLiteral("Arial"), points);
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
