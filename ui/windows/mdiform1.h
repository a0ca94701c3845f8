#pragma once

#include "appearance.h"
#include "windowset.h"

#include <QMainWindow>

#include <memory>

class ChildWindow;
class Platform;
class QAction;
class QMdiArea;
class QMenu;

// The program's frame: the menus, and the workspace in which every other window opens.
//
// The windows meet through the frame's window set: each window class has one instance there,
// loaded when it is first touched, beside the New command that the reading windows switch off
// and on. The Edit commands ask the frame for its active child window.
class MDIForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit MDIForm1(Platform &platform, QWidget *parent = nullptr);
    ~MDIForm1() override;

    Platform &platform() const { return services; }
    WindowSet &windows() { return *windowSet; }
    // The workspace the child windows open in.
    QMdiArea *mdiArea() const { return workspace; }

    // The active child window, or none. It stays the active one while a menu or another program
    // has the focus.
    ChildWindow *activeChildWindow() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void centreOnScreen();
    // The menus and their commands, in the order they are shown; gives the New command.
    QAction *addMenus();
    QMenu *addMenu(const char *name, const QString &title);
    template <class Command>
    QAction *addCommand(QMenu *menu, const char *name, const QString &caption, Command command);
    void showProgramIcon();

    Platform &services;
    QMdiArea *const workspace;
    // Made once the New command it switches is in its menu.
    std::unique_ptr<WindowSet> windowSet;
    // Whether the frame has been centred with the border and title bar that the window system
    // puts round it, which are known only once it is shown.
    bool centredWithBorder = false;
};
