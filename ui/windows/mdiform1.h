#pragma once

#include "appearance.h"
#include "windowset.h"

#include <QMainWindow>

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
    WindowSet &windows() { return windowSet; }

    // The active child window, or none. It stays the active one while a menu or another program
    // has the focus.
    ChildWindow *activeChildWindow() const;

    QMdiArea *const mdiArea;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void centreOnScreen();
    QMenu *addMenu(const char *name, const QString &title);
    QAction *addCommand(QMenu *menu, const char *name, const QString &caption);
    void connectCommands();
    void showProgramIcon();

    QMenu *const mnuFile = addMenu("mnuFile", tr("&File"));
    QAction *const mnuNew = addCommand(mnuFile, "mnuNew", tr("&New"));
    QAction *const mnuExit = addCommand(mnuFile, "mnuExit", tr("E&xit"));
    QMenu *const mnuEdit = addMenu("mnuEdit", tr("&Edit"));
    QAction *const mnuCut = addCommand(mnuEdit, "mnuCut", tr("Cu&t"));
    QAction *const mnuCopy = addCommand(mnuEdit, "mnuCopy", tr("&Copy"));
    QAction *const mnuPaste = addCommand(mnuEdit, "mnuPaste", tr("&Paste"));
    QMenu *const mnuHelp = addMenu("mnuHelp", tr("&Help"));
    QAction *const mnuAboutNumero
        = addCommand(mnuHelp, "mnuAboutNumero", tr("&What Is Numerology?"));
    QAction *const mnuAbout
        = addCommand(mnuHelp, "mnuAbout", tr("&About %1").arg(applicationTitle()));
    QAction *const mnuCommentsBugs
        = addCommand(mnuHelp, "mnuCommentsBugs", tr("&Comments And Bugs"));

    WindowSet windowSet;
    Platform &services;
    // Whether the frame has been centred with the border and title bar that the window system
    // puts round it, which are known only once it is shown.
    bool centredWithBorder = false;
};
