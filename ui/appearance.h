#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>

class QWidget;

// Start-up settings shared by the program and its tests: the application's name and version
// from the build, the program icon on every window, stand-ins for missing fonts.
void setUpApplication();

// "Velmora 2.0": the application's name and version, as the build gave them.
QString applicationTitle();

QIcon programIcon();

// The two faces the windows are drawn in, at a size in points.
QFont msSansSerif(qreal points);
QFont arial(qreal points);

// Draws a widget's own text (a label's caption, a frame's title, a text box's text) in a colour,
// in every state, the disabled one included.
void setTextColour(QWidget *widget, const QColor &colour);

// Undoes a colour that a widget would otherwise take over from the frame around it.
void useDefaultTextColour(QWidget *widget);

// The system colour for selected items.
QColor highlightColour();

namespace Colours {
inline const QColor Brown(128, 64, 0);
inline const QColor Red(255, 0, 0);
inline const QColor DarkRed(192, 0, 0);
inline const QColor Blue(0, 0, 255);
inline const QColor Green(0, 128, 0);
} // namespace Colours
