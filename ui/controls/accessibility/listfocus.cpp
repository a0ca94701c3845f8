#include "listfocus.h"

#include <QAccessible>
#include <QEvent>
#include <QListWidget>
#include <QPointer>

namespace {

class CurrentItemOnFocus : public QObject
{
public:
    explicit CurrentItemOnFocus(QListWidget *list)
        : QObject(list)
    { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt tells of the list's own focus after its focus event has been handled; the item's
        // comes after that, once the focus change is complete, as the last word on the focus.
        if (event->type() == QEvent::FocusIn) {
            QPointer list = static_cast<QListWidget *>(watched);
            QMetaObject::invokeMethod(
                this, [list] { reportCurrentItem(list); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void reportCurrentItem(QListWidget *list)
    {
        if (!list || !list->hasFocus() || !QAccessible::isActive() || list->currentRow() < 0)
            return;
        // As the list reports a change of its current item: the child is the item's row.
        QAccessibleEvent focus(list, QAccessible::Focus);
        focus.setChild(list->currentRow());
        QAccessible::updateAccessibility(&focus);
    }
};

} // namespace

void reportCurrentItemOnFocus(QListWidget *list)
{
    list->installEventFilter(new CurrentItemOnFocus(list));
}
