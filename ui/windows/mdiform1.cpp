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
    // A frame made with an icon sends the window system every size of it twice, as its native
    // window is made and as Qt sets the icon; made first, it is sent them once. The application's
    // icon is shown by every window without its own: frame, title bars and message boxes.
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
    // Centred before the window system has framed it, the frame would stay off centre by half
    // its border; once framed (at the showing, or as it is moved into its border) it is centred
    // again, once: after that only the user moves it.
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
