/*
 * Adds to Qt's account of the application the open popups that name it as their parent. They are
 * numbered after Qt's own children, and the list is gathered afresh on each call, so an index
 * holds only until a window opens or closes.
 */
#include "applicationaccessible.h"

#include <QAccessibleApplication>
#include <QApplication>
#include <QWidget>

namespace {

class ApplicationAccessible : public QAccessibleApplication
{
public:
    int childCount() const override
    {
        return QAccessibleApplication::childCount() + int(openPopups().size());
    }
    QAccessibleInterface *child(int index) const override
    {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows)
            return QAccessibleApplication::child(index);
        const QList<QWidget *> popups = openPopups();
        // With 2 windows and 1 popup, index 2 gives popup 0 and index 3 gives null.
        return index - windows < popups.size()
            ? QAccessible::queryAccessibleInterface(popups.at(index - windows))
            : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int index = QAccessibleApplication::indexOfChild(child);
        if (index >= 0 || !child)
            return index;
        // A failed search is kept apart: -1 added to the window count would name the last window.
        const int popup = int(openPopups().indexOf(child->object()));
        return popup >= 0 ? QAccessibleApplication::childCount() + popup : -1;
    }

private:
    // Only those that call the application their parent: a menu of the menu bar belongs to its
    // title there.
    QList<QWidget *> openPopups() const
    {
        QList<QWidget *> popups;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            // A closed popup stays among the top-level widgets until it is deleted, hence the
            // visibility test.
            if (window->windowType() != Qt::Popup || !window->isVisible())
                continue;
            const QAccessibleInterface *popup = QAccessible::queryAccessibleInterface(window);
            if (popup && popup->parent() && popup->parent()->object() == qApp)
                popups.append(window);
        }
        return popups;
    }
};

} // namespace

QAccessibleInterface *applicationAccessible(const QString &, QObject *object)
{
    // Null for other objects lets Qt ask its remaining factories.
    return object && object == qApp ? new ApplicationAccessible : nullptr;
}
