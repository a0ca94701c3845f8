#include "appearance.h"

#include "buildinfo.h"
#include "contrast.h"
#include "pentagram.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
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
        for (const int size : Pentagram::WindowIconSizes)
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

QPalette::ColorRole backgroundBehindText(const QWidget *widget)
{
    const bool textBox = qobject_cast<const QLineEdit *>(widget)
        || qobject_cast<const QAbstractScrollArea *>(widget);
    return textBox ? QPalette::Base : QPalette::Window;
}

} // namespace

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    const QPalette::ColorRole background = backgroundBehindText(widget);
    for (const auto group : AllGroups) {
        const QColor shown = legibleTextColour(colour, palette.color(group, background));
        palette.setColor(group, QPalette::WindowText, shown);
        palette.setColor(group, QPalette::Text, shown);
    }
    widget->setPalette(palette);
}

void keepLegibleWhenDisabled(QWidget *box)
{
    QPalette palette = box->palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::Base})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    box->setPalette(palette);
}

void useLegibleSelectionColours(QWidget *window)
{
    // A light scheme's own selection colours are kept where they reach 3:1, with the focus frame
    // over them as without.
    QPalette palette = window->palette();
    const bool lightScheme = isLight(palette.color(QPalette::Active, QPalette::Window));
    const qreal needed = lightScheme ? LightSchemeContrast : LegibleContrast;
    for (const auto group : AllGroups) {
        palette.setColor(group, QPalette::Highlight,
                         legibleSelectionColour(palette.color(group, QPalette::Highlight),
                                                palette.color(group, QPalette::HighlightedText),
                                                needed));
    }
    window->setPalette(palette);
}

void useLegibleTitleBarColours(QWidget *subWindow)
{
    // A light scheme's title, in its dark text, stands out from its selection colour as it is.
    QPalette palette = subWindow->palette();
    if (isLight(palette.color(QPalette::Active, QPalette::Window)))
        return;
    for (const auto group : AllGroups) {
        palette.setColor(group, QPalette::Highlight,
                         legibleDarkTitleBarColour(palette.color(group, QPalette::Highlight)));
    }
    subWindow->setPalette(palette);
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
