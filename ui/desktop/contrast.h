#pragma once

#include <QColor>

// Legibility arithmetic: how far two colours stand apart, as WCAG measures it, and the nearest
// colour of the same hue that stands far enough apart. Pure colour sums, with no widget in
// them; appearance.h applies them to the windows' palettes.

// What WCAG asks of body text.
inline constexpr qreal LegibleContrast = 4.5;
// What WCAG asks of large text, and what the light scheme's red and highlight colours keep.
inline constexpr qreal LightSchemeContrast = 3.0;

// The contrast ratio of two colours, from 1 to 21.
qreal contrastRatio(const QColor &a, const QColor &b);

// Whether black stands out more from the colour than white does.
bool isLight(const QColor &background);

// The colour to draw text given as `colour` on `background`: the colour itself where it reaches
// 4.5:1, or 3:1 on a light background when no background could give it 4.5:1 (a colour chosen
// for a light scheme that even white cannot carry further); otherwise the same hue, lighter on a
// dark background or darker on a light one, just far enough to reach 4.5:1. 4.5:1 is reached as
// small text is drawn, its smoothed strokes a little short of their colour.
QColor legibleTextColour(const QColor &colour, const QColor &background);

// The selection colour to draw `selectedText` on: `selection` itself where the text reaches
// `needed` on it, bare and under the focus frame the Fusion style draws over a keyboard user's
// current item; otherwise the same hue, moved away from the text until both reach 4.5:1.
QColor legibleSelectionColour(const QColor &selection, const QColor &selectedText, qreal needed);

// The colour of an active sub-window's title bar in a dark scheme, where the Fusion style draws
// the title in white: `title` itself where white reaches 4.5:1 on it, else darkened until it
// does.
QColor legibleDarkTitleBarColour(const QColor &title);
