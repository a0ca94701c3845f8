#include "menuopening.h"

#include "focusretelling.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QWidget>
#include <QWindow>

namespace {

class PopupFocusFilter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A widget's window does nothing else with its focus events but that report: the
        // widgets' focus moves into a pop-up and back by events of their own. The focus comes
        // back from a pop-up as if from another program, to a window that has stayed active.
        switch (event->type()) {
        case QEvent::FocusOut:
            return static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason;
        case QEvent::FocusIn:
            return QApplication::activeWindow()
                && QApplication::activeWindow()->windowHandle() == watched;
        default:
            return false;
        }
    }
};

} // namespace

void tellMenuOpenedWithoutItem(QMenu *menu)
{
    // The menu is on the screen, and has taken the keyboard, once the call that opens it is over.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
        QMetaObject::invokeMethod(
            menu,
            [menu] {
                if (!menu->isVisible() || menu->activeAction() || !QAccessible::isActive())
                    return;
                QAccessibleEvent told(menu, QAccessible::Focus);
                QAccessible::updateAccessibility(&told);
            },
            Qt::QueuedConnection);
    });
}

void tellContextMenu(QMenu *menu, QWidget *control)
{
    // The control's name may come from its label, which only its accessible account knows.
    if (QAccessibleInterface *owner = QAccessible::queryAccessibleInterface(control))
        menu->setAccessibleName(owner->text(QAccessible::Name));
    tellMenuOpenedWithoutItem(menu);
    retellFocusWhenClosed(menu);
}

void keepPopupsFromActivatingWindow(QWidget *window)
{
    if (QWindow *handle = window->windowHandle())
        handle->installEventFilter(new PopupFocusFilter(handle));
}
