#pragma once

class QString;
class QWidget;

// Tells a screen reader something that happened to a control and that nothing on the screen
// shows, such as a paste that changed nothing: a notification, beside the control, appears with
// the text and goes again a little later. Qt 6.4 sends a change of a control's name or
// description without the new text, so a screen reader cannot say that instead.
void tellNotice(QWidget &control, const QString &text);
