#include "focusretelling.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QMenu>

namespace {

void retellFocus()
{
    // Not while another menu is open, as when the arrow keys move along the menu bar.
    QWidget *focus = QApplication::focusWidget();
    if (!focus || QApplication::activePopupWidget() || !focus->isActiveWindow()
        || !QAccessible::isActive())
        return;
    QAccessibleEvent told(focus, QAccessible::Focus);
    QAccessible::updateAccessibility(&told);
}

class PassedOnFocus : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The sub-window hands the focus on as it handles its own focus event.
        if (event->type() == QEvent::FocusIn) {
            QMetaObject::invokeMethod(
                this,
                [watched] {
                    if (QApplication::focusWidget() != watched)
                        retellFocus();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void retellFocusPassedOn(QWidget *subWindow)
{
    subWindow->installEventFilter(new PassedOnFocus(subWindow));
}

void retellFocusWhenClosed(QMenu *menu)
{
    QObject::connect(menu, &QMenu::aboutToHide, menu,
                     [] { QMetaObject::invokeMethod(qApp, &retellFocus, Qt::QueuedConnection); });
}

void holdFocusWhenNoneHas(QWidget *frame)
{
    QObject::connect(qApp, &QApplication::focusChanged, frame, [frame](QWidget *, QWidget *now) {
        if (now)
            return;
        // Once the closing has ended: the workspace may yet hand the focus to another window.
        QMetaObject::invokeMethod(
            frame,
            [frame] {
                if (!QApplication::focusWidget() && frame->isActiveWindow()
                    && !QApplication::activePopupWidget())
                    frame->setFocus(Qt::OtherFocusReason);
            },
            Qt::QueuedConnection);
    });
}
