#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// What the Fusion style draws, copied from its source (Qt 6.4, qfusionstyle.cpp): these sums
// must follow it if the style's drawing changes.
namespace Fusion {
    // A focus frame over a list's current item, once the focus came by the keyboard: a wash of the
    // selection's outline colour (the selection a quarter darker, no brighter than 160) at 30/255,
    // lightened by 60 % at the top, where it dims a light text most.
    constexpr int OutlineDarker = 125;
    constexpr int OutlineMaxValue = 160;
    constexpr qreal FocusWashAlpha = 30.0 / 255;
    constexpr int FocusWashLighter = 160;
    // An active title bar's sheen, up to 14 % lighter than the selection colour at the top.
    constexpr int TitleSheenLighter = 114;
} // namespace Fusion

// Small text is drawn smoothed, and even the middle of a thin stroke then falls a little short
// of the text's colour, towards the background (at 8 pt in Adwaita's dark theme, a step in each
// channel): a text colour is chosen to stay legible with this much of the background in it.
constexpr qreal SmoothingShortfall = 4.0 / 255;

qreal relativeLuminance(const QColor &colour)
{
    const auto linear = [](qreal channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF())
        + 0.0722 * linear(rgb.blueF());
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

// A text's colour as its smoothed strokes show it on `background` at their faintest.
QColor asSmoothed(const QColor &text, const QColor &background)
{
    const auto mixed
        = [](qreal ink, qreal behind) { return float(ink + (behind - ink) * SmoothingShortfall); };
    return QColor::fromRgbF(mixed(text.redF(), background.redF()),
                            mixed(text.greenF(), background.greenF()),
                            mixed(text.blueF(), background.blueF()));
}

qreal drawnContrast(const QColor &text, const QColor &background)
{
    return contrastRatio(asSmoothed(text, background), background);
}

// Lighter or darker, whichever stands out more from `against`, just far enough to reach the
// contrast as the text is drawn.
QColor sameHueReaching(const QColor &colour, const QColor &against, qreal contrast)
{
    return sameHueUntil(colour, isLight(against) ? 0.0F : 1.0F, [&](const QColor &candidate) {
        return drawnContrast(candidate, against) >= contrast;
    });
}

// The contrast of a selected text as a keyboard user sees it, under the focus frame.
qreal contrastUnderFocusFrame(const QColor &selection, const QColor &selectedText)
{
    QColor outline = selection.darker(Fusion::OutlineDarker);
    if (outline.value() > Fusion::OutlineMaxValue)
        outline.setHsv(outline.hsvHue(), outline.hsvSaturation(), Fusion::OutlineMaxValue);
    const QColor wash = outline.lighter(Fusion::FocusWashLighter);
    constexpr qreal Alpha = Fusion::FocusWashAlpha;
    const auto washed = [&](const QColor &colour) {
        return QColor::fromRgbF(float(colour.redF() * (1 - Alpha) + wash.redF() * Alpha),
                                float(colour.greenF() * (1 - Alpha) + wash.greenF() * Alpha),
                                float(colour.blueF() * (1 - Alpha) + wash.blueF() * Alpha));
    };
    return contrastRatio(washed(selection), washed(selectedText));
}

} // namespace

qreal contrastRatio(const QColor &a, const QColor &b)
{
    const auto [darker, lighter] = std::minmax({relativeLuminance(a), relativeLuminance(b)});
    return (lighter + 0.05) / (darker + 0.05);
}

bool isLight(const QColor &background)
{
    return contrastRatio(background, Qt::black) >= contrastRatio(background, Qt::white);
}

QColor legibleTextColour(const QColor &colour, const QColor &background)
{
    if (drawnContrast(colour, background) >= LegibleContrast)
        return colour;
    const qreal contrast = contrastRatio(colour, background);
    const bool chosenForLightScheme = isLight(background)
        && relativeLuminance(colour) < relativeLuminance(background)
        && contrastRatio(colour, Qt::white) < LegibleContrast;
    if (chosenForLightScheme && contrast >= LightSchemeContrast)
        return colour;
    return sameHueReaching(colour, background, LegibleContrast);
}

QColor legibleSelectionColour(const QColor &selection, const QColor &selectedText, qreal needed)
{
    const auto legible = [&](const QColor &candidate, qreal contrast) {
        return contrastRatio(candidate, selectedText) >= contrast
            && contrastUnderFocusFrame(candidate, selectedText) >= contrast;
    };
    if (legible(selection, needed))
        return selection;
    const float extreme = isLight(selectedText) ? 0.0F : 1.0F;
    return sameHueUntil(selection, extreme, [&](const QColor &candidate) {
        return legible(candidate, LegibleContrast);
    });
}

QColor legibleDarkTitleBarColour(const QColor &title)
{
    const auto legible = [](const QColor &candidate) {
        return contrastRatio(Qt::white, candidate.lighter(Fusion::TitleSheenLighter))
            >= LegibleContrast;
    };
    return legible(title) ? title : sameHueUntil(title, 0.0F, legible);
}
