/*
 * Presents a QMdiArea as a pane whose children are its sub-windows, leaving out the area's other
 * parts. Counting, fetching and finding a child each read subWindowList() afresh in its default
 * order, so their indices agree as long as no window comes or goes between calls.
 */
#include "workspaceaccessible.h"

#include <QAccessibleWidget>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class WorkspaceAccessible : public QAccessibleWidget
{
public:
    explicit WorkspaceAccessible(QMdiArea *area)
        : QAccessibleWidget(area, QAccessible::Pane)
    { }

    int childCount() const override { return int(area()->subWindowList().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QMdiSubWindow *> windows = area()->subWindowList();
        return index >= 0 && index < windows.size()
            ? QAccessible::queryAccessibleInterface(windows.at(index))
            : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !child->object())
            return -1;
        // The cast gives null for anything but a sub-window, which the list does not hold, so
        // indexOf() answers -1.
        return int(area()->subWindowList().indexOf(qobject_cast<QMdiSubWindow *>(child->object())));
    }

private:
    QMdiArea *area() const { return static_cast<QMdiArea *>(widget()); }
};

} // namespace

QAccessibleInterface *workspaceAccessible(const QString &, QObject *object)
{
    auto *area = qobject_cast<QMdiArea *>(object);
    return area ? new WorkspaceAccessible(area) : nullptr;
}
