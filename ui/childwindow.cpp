#include "childwindow.h"

#include "appearance.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

ChildWindow::ChildWindow(const QString &caption, QSize clientArea, Border border)
    : borderKind(border)
{
    setWindowTitle(caption);
    setWindowIcon(programIcon());
    setFixedSize(clientArea);
    // The windows' own default face; controls that are drawn otherwise say so.
    setFont(msSansSerif(8));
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
    focusOrder = controls;
    for (qsizetype i = 1; i < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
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

    QMdiSubWindow *sub = area.addSubWindow(this, flags);
    sub->setWindowIcon(programIcon());
    sub->setFixedSize(sub->sizeHint());
    for (QWidget *control : findChildren<QWidget *>())
        control->installEventFilter(this);

    sub->show();
    area.setActiveSubWindow(sub);
    if (!focusOrder.isEmpty())
        focusOrder.first()->setFocus(Qt::OtherFocusReason);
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
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && defaultButton && event->modifiers() == Qt::NoModifier) {
        defaultButton->click();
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

bool ChildWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The frame's menu titles share some access keys with buttons of its windows; inside a
    // window its own button wins. Claiming the key before shortcuts are matched keeps the menu
    // bar out of it, and taking the key press keeps a text box from typing the letter.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (QPushButton *button = buttonForAccessKey(*key)) {
            key->accept();
            if (event->type() == QEvent::KeyPress)
                button->animateClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool ChildWindow::focusNextPrevChild(bool next)
{
    // Tab goes round the window's own controls, as in a window of its own.
    QList<QWidget *> reachable;
    for (QWidget *control : std::as_const(focusOrder)) {
        if (control->isEnabled() && control->isVisible() && (control->focusPolicy() & Qt::TabFocus))
            reachable.append(control);
    }
    if (reachable.isEmpty())
        return false;
    const qsizetype current = reachable.indexOf(focusWidget());
    const qsizetype count = reachable.size();
    const qsizetype target = current < 0 ? 0 : (current + (next ? 1 : count - 1)) % count;
    reachable[target]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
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
    sub->show();
    workspace.setActiveSubWindow(sub);
}

void WindowInstance::unload()
{
    if (window)
        window->unload();
}
