#include "lineeditfocus.h"

#include <QEvent>
#include <QLineEdit>

namespace {

class SelectionWithFocus : public QObject
{
public:
    SelectionWithFocus(QLineEdit *box, QObject *editingControl)
        : QObject(box)
        , control(editingControl)
    { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
            return false;
        // The line edit reports a change of its selection or caret when its editing control
        // signals it; quiet, the control still changes the selection, and the line edit still
        // repaints for the focus change.
        // Handled here, as the line edit's last filter, in its place.
        const QSignalBlocker quiet(control);
        watched->event(event);
        return true;
    }

private:
    QObject *const control;
};

} // namespace

void tellSelectionWithFocus(QLineEdit *box)
{
    // Qt 6.4 keeps a line edit's text, selection and caret in a private child object, whose
    // signals carry every report of them to a screen reader.
    for (QObject *child : box->children()) {
        if (child->inherits("QWidgetLineControl")) {
            box->installEventFilter(new SelectionWithFocus(box, child));
            return;
        }
    }
}
