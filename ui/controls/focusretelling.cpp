#include "focusretelling.h"

#include <QAccessible>
#include <QApplication>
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

} // namespace

void retellFocusWhenClosed(QMenu *menu)
{
    QObject::connect(menu, &QMenu::aboutToHide, menu,
                     [] { QMetaObject::invokeMethod(qApp, &retellFocus, Qt::QueuedConnection); });
}
