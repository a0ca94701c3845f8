#include "focusreports.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QWindow>

namespace {

void tellFocus(QObject *object, int child = -1)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent told(object, QAccessible::Focus);
    told.setChild(child);
    QAccessible::updateAccessibility(&told);
}

// Once whatever the key ran has ended; not while a menu is open, as when the arrow keys move along
// the menu bar.
void retellFocus()
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && !QApplication::activePopupWidget() && focus->isActiveWindow())
        tellFocus(focus);
}

template <class Call> void once(QObject *context, Call call)
{
    QMetaObject::invokeMethod(context, call, Qt::QueuedConnection);
}

class FocusReports : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (watched->isWindowType())
                return popupsActivation(static_cast<QWindow *>(watched), event);
            if (event->type() == QEvent::FocusOut)
                once(qApp, &holdFocusWhenNoneHas);
            else
                focusTaken(watched);
            if (auto *box = qobject_cast<QLineEdit *>(watched))
                return handledWithoutSelectionReports(box, event);
            return false;
        case QEvent::Show:
            if (auto *menu = qobject_cast<QMenu *>(watched))
                once(menu, [menu] { menuOpened(menu); });
            return false;
        case QEvent::Hide:
            if (qobject_cast<QMenu *>(watched))
                once(qApp, [focus = QPointer(QApplication::focusWidget())] {
                    // A command that moved the focus has had it told already.
                    if (QApplication::focusWidget() == focus)
                        retellFocus();
                });
            return false;
        default:
            return false;
        }
    }

private:
    // Qt 6.4 reports each move of the window system's focus to or from a pop-up as an activation
    // of the window under it, which stays active; a screen reader says that window's name over
    // the menu's. The window does nothing else with these focus events.
    static bool popupsActivation(const QWindow *window, const QEvent *event)
    {
        if (window->type() == Qt::Popup)
            return false;
        if (event->type() == QEvent::FocusOut)
            return static_cast<const QFocusEvent *>(event)->reason() == Qt::PopupFocusReason;
        const QWidget *active = QApplication::activeWindow();
        return active && active->windowHandle() == window;
    }

    static void focusTaken(QObject *watched)
    {
        // A sub-window hands the focus on to its control as it handles its own focus event, and
        // Qt tells the sub-window's focus after the control's: the window would be named where
        // the control has the focus.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(watched))
            once(sub, [sub] {
                if (QApplication::focusWidget() != sub)
                    retellFocus();
            });
        // Qt tells a list's focus with its count of items, and its current item only as it
        // changes: a user who tabs to the list would hear no choice.
        else if (auto *list = qobject_cast<QListWidget *>(watched))
            once(list, [list] {
                if (list->hasFocus() && list->currentRow() >= 0)
                    tellFocus(list, list->currentRow());
            });
    }

    // The frame takes the focus once a closing has ended (the workspace may yet hand it to another
    // window) and nothing has it: a screen reader would say nothing at all.
    static void holdFocusWhenNoneHas()
    {
        auto *active = qobject_cast<QMainWindow *>(QApplication::activeWindow());
        if (active && !QApplication::focusWidget() && !QApplication::activePopupWidget())
            active->setFocus(Qt::OtherFocusReason);
    }

    // A menu that opens on no item, as a system menu or a right-click menu does, is reported only
    // as shown, which a screen reader leaves unsaid. A menu of the menu bar belongs to its title.
    static void menuOpened(QMenu *menu)
    {
        if (!menu->isVisible() || menu->activeAction() || !QAccessible::isActive())
            return;
        const QAccessibleInterface *account = QAccessible::queryAccessibleInterface(menu);
        if (account && account->parent() && account->parent()->object() == qApp)
            tellFocus(menu);
    }

    // A line edit selects its text as Tab brings the focus, before Qt tells the focus, and drops
    // the selection as the focus leaves: a screen reader would speak the text twice on the way in
    // and "unselected" on the way out. The focus is told with the selection it brings.
    bool handledWithoutSelectionReports(QLineEdit *box, QEvent *event)
    {
        if (quietBox)
            return false; // this event sent again below, or another sent while it is handled
        quietBox = box;
        replacedHandler = QAccessible::installUpdateHandler(&passOnAllButSelection);
        QCoreApplication::sendEvent(box, event);
        QAccessible::installUpdateHandler(replacedHandler);
        quietBox = nullptr;
        return true;
    }

    static void passOnAllButSelection(QAccessibleEvent *event)
    {
        if (event->object() == quietBox
            && (event->type() == QAccessible::TextSelectionChanged
                || event->type() == QAccessible::TextCaretMoved))
            return;
        if (replacedHandler)
            return replacedHandler(event);
        // Qt's own delivery, which runs when no handler is installed.
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(&passOnAllButSelection);
    }

    static inline QPointer<QLineEdit> quietBox;
    static inline QAccessible::UpdateHandler replacedHandler = nullptr;
};

} // namespace

void watchFocusReports()
{
    qApp->installEventFilter(new FocusReports(qApp));
}

void nameContextMenu(QMenu *menu, QWidget *control)
{
    // The control's name may come from its label, which only its accessible account knows.
    if (QAccessibleInterface *owner = QAccessible::queryAccessibleInterface(control))
        menu->setAccessibleName(owner->text(QAccessible::Name));
}
