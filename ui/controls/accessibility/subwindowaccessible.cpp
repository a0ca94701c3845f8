/*
 * Builds an accessible interface for a sub-window from the live QMdiSubWindow on each question,
 * storing nothing of its own. The factory makes one for a QMdiSubWindow and gives null for any
 * other object. The tree below it is a single child, the widget placed inside, so the three child
 * methods must agree on index 0.
 */
#include "subwindowaccessible.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMdiSubWindow>

namespace {

// Qt's own account calls a sub-window off the screen, which a screen reader takes as not shown,
// once any part of it lies outside the workspace, and calls every sub-window resizable.
class SubWindowAccessible : public QAccessibleWidget
{
public:
    explicit SubWindowAccessible(QMdiSubWindow *sub)
        : QAccessibleWidget(sub, QAccessible::Window)
    { }

    static QAccessibleInterface *create(const QString &, QObject *object)
    {
        auto *sub = qobject_cast<QMdiSubWindow *>(object);
        return sub ? new SubWindowAccessible(sub) : nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? sub()->windowTitle() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.movable = !sub()->isMaximized();
        // A fixed size makes minimum and maximum equal, so a window fixed by ChildWindow::showIn()
        // is not sizeable.
        state.sizeable = sub()->minimumSize() != sub()->maximumSize();
        const QWidget *focus = QApplication::focusWidget();
        state.focused = focus && (focus == sub() || sub()->isAncestorOf(focus));
        state.invisible = !sub()->isVisible();
        const QWidget *workspace = sub()->parentWidget();
        // Both rectangles are in the workspace's coordinates. In a workspace 800 wide, a window at
        // x = 700 is still on the screen though it sticks out; one at x = 800 is off it.
        state.offscreen = workspace && !workspace->rect().intersects(sub()->geometry());
        state.disabled = !sub()->isEnabled();
        return state;
    }
    QRect rect() const override
    {
        if (sub()->isHidden())
            return {};
        return QRect(sub()->mapToGlobal(QPoint(0, 0)), sub()->size());
    }
    int childCount() const override { return sub()->widget() ? 1 : 0; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && sub()->widget()
            ? QAccessible::queryAccessibleInterface(sub()->widget())
            : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Without the check on object(), an interface that has no object would match a sub-window
        // that holds no widget, null being equal to null.
        return child && child->object() && child->object() == sub()->widget() ? 0 : -1;
    }

private:
    QMdiSubWindow *sub() const { return static_cast<QMdiSubWindow *>(widget()); }
};

} // namespace

QAccessibleInterface *subWindowAccessible(const QString &className, QObject *object)
{
    return SubWindowAccessible::create(className, object);
}
