#include "childwindow.h"

#include "appearance.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QToolTip>

namespace {

// A key that acts while the focus is in the sub-window, or on its minimised bar.
QAction *windowKey(QMdiSubWindow &sub, QKeyCombination key)
{
    auto *action = new QAction(&sub);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    sub.addAction(action);
    return action;
}

} // namespace

ChildWindow::ChildWindow(const QString &caption, QSize clientArea, Border border, qreal facePoints)
    : borderKind(border)
{
    setWindowTitle(caption);
    setFixedSize(clientArea);
    setFont(msSansSerif(facePoints));
    useLegibleSelectionColours(this);
}

QMdiSubWindow *ChildWindow::subWindow() const
{
    return qobject_cast<QMdiSubWindow *>(parentWidget());
}

void ChildWindow::unload()
{
    if (loaded)
        subWindow()->close();
}

void ChildWindow::setFocusOrder(std::initializer_list<QWidget *> controls)
{
    // Tab goes round the sub-window's own controls, as in a window of its own.
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (previous)
            setTabOrder(previous, control);
        else
            firstControl = control;
        previous = control;
    }
}

void ChildWindow::setDefaultButton(QPushButton *button)
{
    defaultButton = button;
    button->setDefault(true);
}

void ChildWindow::showIn(QMdiArea &area)
{
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderKind == Border::FixedWithMinimise)
        flags |= Qt::WindowMinimizeButtonHint;

    // The sub-window measures and elides its caption again at every step of its set-up, so it
    // takes the caption only once its size is settled, before it is shown.
    const QString caption = windowTitle();
    setWindowTitle(QString());
    // Focused while still a window of its own, the first control is where the sub-window puts
    // the focus as it is activated; else the focus passes through the first in the tab order on
    // its way, and a screen reader is told of both.
    if (firstControl)
        firstControl->setFocus(Qt::OtherFocusReason);
    QMdiSubWindow *sub = area.addSubWindow(this, flags);
    useLegibleTitleBarColours(sub);
    // Fixed at its full size: a size constraint on the layout would shrink the minimised bar to
    // its margins, with no caption and no way back.
    sub->setFixedSize(sub->sizeHint());
    addWindowKeys(*sub);
    offerNoResizing(*sub);
    setWindowTitle(caption);
    // A pop-up menu has no name of its own. Named as it opens, it tells a screen reader of no
    // name change while the window opens.
    QMenu *menu = sub->systemMenu();
    connect(menu, &QMenu::aboutToShow, sub,
            [menu, sub] { menu->setAccessibleName(sub->windowTitle()); });
    for (QWidget *control : findChildren<QWidget *>())
        control->installEventFilter(this);
    // The filter installed last sees an event first: this one goes ahead of the sub-window's own
    // on the window, and of the workspace's on the sub-window.
    installEventFilter(this);
    sub->installEventFilter(this);

    sub->show();
    area.setActiveSubWindow(sub);
    if (firstControl)
        firstControl->setFocus(Qt::OtherFocusReason);
}

void ChildWindow::addWindowKeys(QMdiSubWindow &sub)
{
    // The multiple-document keys beside the platform's own: Ctrl+F4 closes the window wherever
    // Ctrl+W does, and Alt+minus opens its system menu, from which it is minimised and restored.
    const QList<QKeySequence> platformCloseKeys = QKeySequence::keyBindings(QKeySequence::Close);
    const QKeySequence closeKey(Qt::CTRL | Qt::Key_F4);
    for (QAction *item : sub.actions()) {
        if (item->shortcuts() == platformCloseKeys && !platformCloseKeys.contains(closeKey))
            item->setShortcuts(platformCloseKeys + QList {closeKey});
    }
    connect(windowKey(sub, Qt::ALT | Qt::Key_Minus), &QAction::triggered, &sub,
            &QMdiSubWindow::showSystemMenu);
}

void ChildWindow::offerNoResizing(QMdiSubWindow &sub)
{
    // The window menu offers Size for every sub-window, and Qt offers it again on each restore;
    // choosing it on a fixed window starts a resizing in which nothing moves. It goes each time
    // the menu opens. Qt's own caption for it, in whatever language Qt speaks, finds it.
    static constexpr char SizeCaption[] = "&Size"; // Qt's text, which our translations leave alone
    QMenu *menu = sub.systemMenu();
    connect(menu, &QMenu::aboutToShow, &sub, [menu] {
        for (QAction *item : menu->actions()) {
            if (item->text() == QMdiSubWindow::tr(SizeCaption))
                item->setVisible(false);
        }
    });
}

void ChildWindow::closeEvent(QCloseEvent *event)
{
    // Counts as unloaded before its handler runs, so that anything the handler touches sees a
    // closed window; the object itself goes when the sub-window is deleted, after the handler.
    if (loaded) {
        loaded = false;
        Unload();
    }
    event->accept();
}

void ChildWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter, from the main keys or the keypad, presses the focused button, and elsewhere the
    // default button if the window has one. A focused default button handles its own Enter.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        auto *focusedButton = qobject_cast<QPushButton *>(focusWidget());
        if (QPushButton *pressed = focusedButton ? focusedButton : defaultButton)
            pressed->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

QPushButton *ChildWindow::buttonForAccessKey(const QKeyEvent &event) const
{
    if (event.modifiers() != Qt::AltModifier)
        return nullptr;
    const QKeySequence pressed(event.modifiers() | event.key());
    for (QPushButton *button : findChildren<QPushButton *>()) {
        if (button->isVisible() && button->isEnabled()
            && QKeySequence::mnemonic(button->text()) == pressed)
            return button;
    }
    return nullptr;
}

QWidget *ChildWindow::controlOf(QWidget *widget) const
{
    // Frames only group: what lies in one is a control of its own, as is what lies in the window.
    while (widget->parentWidget() && widget->parentWidget() != this
           && !qobject_cast<QGroupBox *>(widget->parentWidget()))
        widget = widget->parentWidget();
    return widget;
}

bool ChildWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this)
        return layoutRequestOnWindow(*event);
    if (watched == parentWidget())
        return layoutRequestOnClosedSubWindow(*event);
    // Every other object watched is one of the window's controls, or a part of one.
    auto *control = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::FocusOut:
        return keepSelectionOnVisitOutside(control, *static_cast<QFocusEvent *>(event));
    case QEvent::ToolTip:
        return showOnlyOwnToolTip(control);
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        return pressOwnButtonForAccessKey(*static_cast<QKeyEvent *>(event));
    default:
        return false;
    }
}

bool ChildWindow::layoutRequestOnWindow(const QEvent &event) const
{
    // The window lays out nothing and keeps its size, so the layout requests its controls post
    // change nothing; passed on, each would have the sub-window measure its borders and elide its
    // caption again. The sub-window's own requests still reach it.
    return event.type() == QEvent::LayoutRequest;
}

bool ChildWindow::layoutRequestOnClosedSubWindow(const QEvent &event) const
{
    // Closed, the sub-window only waits for its deletion and never shows again; the layout
    // request that its window's hiding leaves it would have it measure its borders once more.
    return event.type() == QEvent::LayoutRequest && !loaded;
}

bool ChildWindow::keepSelectionOnVisitOutside(QWidget *control, const QFocusEvent &focusOut) const
{
    // A line edit keeps its selection only when the focus goes to a popup or another program.
    // Leaving the window for the menu bar by keys or for another child window is as short a
    // visit, after which the Edit commands still want the selection.
    auto *line = qobject_cast<QLineEdit *>(control);
    if (!line || !visitsOutside(focusOut))
        return false;
    QFocusEvent visit(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(line, &visit);
    return true;
}

bool ChildWindow::showOnlyOwnToolTip(QWidget *control) const
{
    // A control shows its own tooltip or none, never that of the frame it lies in.
    if (!controlOf(control)->toolTip().isEmpty())
        return false;
    QToolTip::hideText();
    return true;
}

bool ChildWindow::pressOwnButtonForAccessKey(QKeyEvent &key) const
{
    // Inside a window its own button wins an access key it shares with a menu title: claimed
    // before shortcuts are matched, the key reaches neither the menu bar nor a text box, and the
    // button acts at once, as a click does, not after an animated press.
    QPushButton *button = buttonForAccessKey(key);
    if (!button)
        return false;
    key.accept();
    if (key.type() == QEvent::KeyPress)
        button->click();
    return true;
}

bool ChildWindow::visitsOutside(const QFocusEvent &focusOut) const
{
    // A popup and another program are the visits a line edit already keeps its selection for.
    const Qt::FocusReason reason = focusOut.reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return false;
    if (reason == Qt::MenuBarFocusReason)
        return true;
    // While the focus moves, the application already names the widget that takes it. When a
    // command or Ctrl+Tab activates another child window, this one is made inactive first and
    // gives up the focus to nothing until the other takes it.
    if (const QWidget *next = QApplication::focusWidget())
        return !isAncestorOf(next);
    const QMdiSubWindow *sub = subWindow();
    return sub && !(sub->windowState() & Qt::WindowActive);
}

WindowInstance::WindowInstance(QMdiArea &area, Factory create)
    : workspace(area)
    , createWindow(std::move(create))
{ }

bool WindowInstance::isLoaded() const
{
    return window && window->isLoaded();
}

ChildWindow &WindowInstance::touch()
{
    if (!isLoaded()) {
        window = createWindow();
        window->loaded = true;
        window->Load();
        window->showIn(workspace);
    }
    return *window;
}

void WindowInstance::show()
{
    ChildWindow &shown = touch();
    QMdiSubWindow *sub = shown.subWindow();
    if (sub->isMinimized())
        sub->showNormal();
    else
        sub->show();
    workspace.setActiveSubWindow(sub);
}

void WindowInstance::unload()
{
    if (window)
        window->unload();
}
