#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>

class QWidget;

// Start-up settings shared by the program and its tests: the application's name, version and
// desktop identity from the build, stand-ins for missing fonts. The program icon is set apart,
// by the frame, as the application's: every window shows it from there.
void setUpApplication();

// "Velmora 2.0": the application's name and version, as the build gave them.
QString applicationTitle();

QIcon programIcon();

// The two faces the windows are drawn in, at a size in points.
QFont msSansSerif(qreal points);
QFont arial(qreal points);

// Draws a widget's own text (a label's caption, a frame's title, a text box's text) in a colour,
// in every state, the disabled one included. Where the colour would be hard to read on the
// widget's background (a dark scheme), it is drawn lighter or darker in the same hue instead.
void setTextColour(QWidget *widget, const QColor &colour);

// Draws a disabled text box's text and background as an enabled one's, so that it stays legible;
// it still takes no focus and no selection.
void keepLegibleWhenDisabled(QWidget *box);

// Gives a window the desktop's selection colours, deepened where selected text would be hard to
// read on them.
void useLegibleSelectionColours(QWidget *window);

// The same in a dark scheme for a child window's title bar, which shows the selection colour
// while it is active.
void useLegibleTitleBarColours(QWidget *subWindow);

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
