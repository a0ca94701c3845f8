#include "appearance.h"

#include "buildinfo.h"
#include "pentagram.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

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

constexpr qreal LegibleContrast = 4.5;
// What WCAG asks of large text, and what the light scheme's red and highlight colours keep.
constexpr qreal LightSchemeContrast = 3.0;

qreal relativeLuminance(const QColor &colour)
{
    const auto linear = [](qreal channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF())
        + 0.0722 * linear(rgb.blueF());
}

bool isLight(const QColor &background)
{
    return contrastRatio(background, Qt::black) >= contrastRatio(background, Qt::white);
}

// The same hue and saturation, its lightness moved towards white (1) or black (0) just far
// enough for `legible` to hold.
template <class Test> QColor sameHueUntil(const QColor &colour, float extreme, Test legible)
{
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
    colour.toHsl().getHslF(&hue, &saturation, &lightness);
    // In whole 8-bit channels, as the colour is drawn: a colour that reaches the contrast only
    // between two of them falls short once it is drawn.
    const auto withLightness
        = [&](float value) { return QColor(QColor::fromHslF(hue, saturation, value).rgb()); };
    float tooClose = lightness;
    float farEnough = extreme;
    for (int step = 0; step < 24; ++step) {
        const float middle = (tooClose + farEnough) / 2;
        (legible(withLightness(middle)) ? farEnough : tooClose) = middle;
    }
    return withLightness(farEnough);
}

// Lighter or darker, whichever stands out more from `against`, just far enough to reach the
// contrast.
QColor sameHueReaching(const QColor &colour, const QColor &against, qreal contrast)
{
    return sameHueUntil(colour, isLight(against) ? 0.0F : 1.0F, [&](const QColor &candidate) {
        return contrastRatio(candidate, against) >= contrast;
    });
}

QPalette::ColorRole backgroundBehindText(const QWidget *widget)
{
    const bool textBox = qobject_cast<const QLineEdit *>(widget)
        || qobject_cast<const QAbstractScrollArea *>(widget);
    return textBox ? QPalette::Base : QPalette::Window;
}

} // namespace

qreal contrastRatio(const QColor &a, const QColor &b)
{
    const auto [darker, lighter] = std::minmax({relativeLuminance(a), relativeLuminance(b)});
    return (lighter + 0.05) / (darker + 0.05);
}

QColor legibleTextColour(const QColor &colour, const QColor &background)
{
    const qreal contrast = contrastRatio(colour, background);
    if (contrast >= LegibleContrast)
        return colour;
    const bool chosenForLightScheme = isLight(background)
        && relativeLuminance(colour) < relativeLuminance(background)
        && contrastRatio(colour, Qt::white) < LegibleContrast;
    if (chosenForLightScheme && contrast >= LightSchemeContrast)
        return colour;
    return sameHueReaching(colour, background, LegibleContrast);
}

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

namespace {

// The Fusion style draws the focus frame of a list's current item over the item, text and all,
// once the focus came by the keyboard: a wash of 30/255 of the selection's outline colour (the
// selection a quarter darker, no brighter than 160), lightened by 60 % at the top, where it
// dims a light text most. The contrast of a selected text as a keyboard user sees it.
qreal contrastUnderFocusFrame(const QColor &selection, const QColor &selectedText)
{
    QColor outline = selection.darker(125);
    if (outline.value() > 160)
        outline.setHsv(outline.hsvHue(), outline.hsvSaturation(), 160);
    const QColor wash = outline.lighter(160);
    constexpr qreal Alpha = 30.0 / 255;
    const auto washed = [&](const QColor &colour) {
        return QColor::fromRgbF(float(colour.redF() * (1 - Alpha) + wash.redF() * Alpha),
                                float(colour.greenF() * (1 - Alpha) + wash.greenF() * Alpha),
                                float(colour.blueF() * (1 - Alpha) + wash.blueF() * Alpha));
    };
    return contrastRatio(washed(selection), washed(selectedText));
}

} // namespace

void useLegibleSelectionColours(QWidget *window)
{
    // A light scheme's own selection colours are kept where they reach 3:1, with the focus frame
    // over them as without.
    QPalette palette = window->palette();
    const bool lightScheme = isLight(palette.color(QPalette::Active, QPalette::Window));
    const qreal needed = lightScheme ? LightSchemeContrast : LegibleContrast;
    for (const auto group : AllGroups) {
        const QColor selection = palette.color(group, QPalette::Highlight);
        const QColor selectedText = palette.color(group, QPalette::HighlightedText);
        const auto legible = [&](const QColor &candidate, qreal contrast) {
            return contrastRatio(candidate, selectedText) >= contrast
                && contrastUnderFocusFrame(candidate, selectedText) >= contrast;
        };
        if (!legible(selection, needed)) {
            const float extreme = isLight(selectedText) ? 0.0F : 1.0F;
            palette.setColor(group, QPalette::Highlight,
                             sameHueUntil(selection, extreme, [&](const QColor &candidate) {
                                 return legible(candidate, LegibleContrast);
                             }));
        }
    }
    window->setPalette(palette);
}

void useLegibleTitleBarColours(QWidget *subWindow)
{
    // In a dark scheme the Fusion style draws an active title in white on the selection colour,
    // with a sheen up to 14 % lighter at the top. A light scheme's title, in its dark text,
    // stands out from its selection colour as it is.
    constexpr int Sheen = 114;
    QPalette palette = subWindow->palette();
    if (isLight(palette.color(QPalette::Active, QPalette::Window)))
        return;
    const auto legible = [](const QColor &title) {
        return contrastRatio(Qt::white, title.lighter(Sheen)) >= LegibleContrast;
    };
    for (const auto group : AllGroups) {
        const QColor title = palette.color(group, QPalette::Highlight);
        if (!legible(title))
            palette.setColor(group, QPalette::Highlight, sameHueUntil(title, 0.0F, legible));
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
