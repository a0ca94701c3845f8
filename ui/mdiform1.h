#pragma once

#include "childwindow.h"

#include <QMainWindow>

class Platform;
class QAction;
class QMdiArea;
class QMenu;

class frmEntry;
class frmPrediction;
class frmError;
class frmAboutNumero;
class frmAbout;
class frmCommentsBugs;

// The program's frame: the menus, and the workspace in which every other window opens.
//
// The windows meet through the frame. Each window class has one instance here, loaded when it
// is first touched; the entry, predictions and suggestion windows switch mnuNew off and on so
// that one reading is in progress at a time; the Edit commands ask the frame for its active
// child window.
class MDIForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit MDIForm1(Platform &platform, QWidget *parent = nullptr);
    ~MDIForm1() override;

    Platform &platform() const { return services; }

    // The child window that has the focus, or none.
    ChildWindow *activeChildWindow() const;

    QMdiArea *const mdiArea;

    QMenu *mnuFile;
    QAction *mnuNew;
    QAction *mnuExit;
    QMenu *mnuEdit;
    QAction *mnuCut;
    QAction *mnuCopy;
    QAction *mnuPaste;
    QMenu *mnuHelp;
    QAction *mnuAboutNumero;
    QAction *mnuAbout;
    QAction *mnuCommentsBugs;

    DefaultInstance<frmEntry> entry;
    DefaultInstance<frmPrediction> prediction;
    DefaultInstance<frmError> suggestion;
    DefaultInstance<frmAboutNumero> aboutNumero;
    DefaultInstance<frmAbout> about;
    DefaultInstance<frmCommentsBugs> commentsBugs;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createMenus();
    QAction *addCommand(QMenu *menu, const char *name, const QString &caption);

    Platform &services;
};
