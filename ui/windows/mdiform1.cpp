#include "mdiform1.h"

#include "accessibility/accessibleclasses.h"
#include "appearance.h"
#include "module.h"
#include "platform.h"
#include "screenplacement.h"
#include "twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

MDIForm1::MDIForm1(Platform &platform, QWidget *parent)
    : QMainWindow(parent)
    , services(platform)
    , workspace(new QMdiArea(this))
{
    installAccessibility();
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Velmora 2.0 - Kestrane"));

    workspace->setObjectName(QStringLiteral("mdiArea"));
    workspace->setBackground(palette().brush(QPalette::Dark)); // the application workspace
    // A child window taller than the workspace stays reachable.
    workspace->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    workspace->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(workspace);

    QAction *newCommand = addMenus();
    windowSet = std::make_unique<WindowSet>(*workspace, newCommand, services);

    const QSize clientArea = Twips::size(8985, 6765);
    resize(clientArea.width(), clientArea.height() + menuBar()->sizeHint().height());
    centreOnScreen();
    showProgramIcon();
}

void MDIForm1::showProgramIcon()
{
    // The window system takes the icon's every size at once, for each window that has it. A
    // frame made with an icon is sent them twice, as its native window is made and again as Qt
    // sets the icon on it; so its native window is made first, without one. The icon is the
    // application's, which every window without one of its own shows: the frame, the child
    // windows' title bars and the message boxes.
    winId();
    QApplication::setWindowIcon(programIcon());
}

MDIForm1::~MDIForm1() = default;

QAction *MDIForm1::addMenus()
{
    QMenu *file = addMenu("mnuFile", tr("&File"));
    QAction *newCommand
        = addCommand(file, "mnuNew", tr("&New"), [this] { windowSet->entry.show(); });
    addCommand(file, "mnuExit", tr("E&xit"), [this] { services.endProgram(); });
    QMenu *edit = addMenu("mnuEdit", tr("&Edit"));
    addCommand(edit, "mnuCut", tr("Cu&t"), [this] { Module::CutSelection(*this); });
    addCommand(edit, "mnuCopy", tr("&Copy"), [this] { Module::CopySelection(*this); });
    addCommand(edit, "mnuPaste", tr("&Paste"), [this] { Module::PasteSelection(*this); });
    QMenu *help = addMenu("mnuHelp", tr("&Help"));
    addCommand(help, "mnuAboutNumero", tr("&What Is Numerology?"),
               [this] { windowSet->aboutNumero.show(); });
    addCommand(help, "mnuAbout", tr("&About %1").arg(applicationTitle()),
               [this] { windowSet->about.show(); });
    addCommand(help, "mnuCommentsBugs", tr("&Comments And Bugs"),
               [this] { windowSet->commentsBugs.show(); });
    return newCommand;
}

QMenu *MDIForm1::addMenu(const char *name, const QString &title)
{
    QMenu *menu = menuBar()->addMenu(title);
    menu->setObjectName(QString::fromLatin1(name));
    // Qt names a menu for a screen reader by its window title, which a pop-up menu has not.
    menu->setAccessibleName(QString(title).remove(u'&'));
    return menu;
}

template <class Command>
QAction *MDIForm1::addCommand(QMenu *menu, const char *name, const QString &caption,
                              Command command)
{
    QAction *action = menu->addAction(caption, this, command);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void MDIForm1::centreOnScreen()
{
    if (const QScreen *screen = this->screen())
        move(centredPlacement(screen->availableGeometry(), frameGeometry().size()));
}

bool MDIForm1::event(QEvent *event)
{
    // Before the frame is shown its border and title bar are unknown, so it is first centred
    // without them and would stay half their size too low and too far right. As soon as the
    // window system has framed it (at the showing, or when it moves the frame into its border),
    // centre it again with them, once: after that only the user moves it.
    const bool handled = QMainWindow::event(event);
    const bool placing = event->type() == QEvent::Show || event->type() == QEvent::Move;
    if (placing && !centredWithBorder && isVisible() && frameGeometry().size() != size()) {
        centredWithBorder = true;
        centreOnScreen();
    }
    return handled;
}

ChildWindow *MDIForm1::activeChildWindow() const
{
    // The current sub-window is the active one, and stays named while a menu of the frame or
    // another program has the focus.
    const QMdiSubWindow *sub = workspace->currentSubWindow();
    auto *window = sub ? qobject_cast<ChildWindow *>(sub->widget()) : nullptr;
    return window && window->isLoaded() ? window : nullptr;
}

void MDIForm1::closeEvent(QCloseEvent *event)
{
    // Every child window closes through its Unload handler first. A handler may open another
    // window on the way (the suggestion window opens a fresh entry window), so keep closing
    // until none is left.
    const auto isOpen = [](const QMdiSubWindow *sub) {
        const auto *window = qobject_cast<const ChildWindow *>(sub->widget());
        return window && window->isLoaded();
    };
    for (;;) {
        const QList<QMdiSubWindow *> subWindows = workspace->subWindowList();
        const auto open = std::ranges::find_if(subWindows, isOpen);
        if (open == subWindows.end())
            break;
        (*open)->close();
    }
    event->accept();
}
