#include "mdiform1.h"

#include "appearance.h"
#include "focusretelling.h"
#include "module.h"
#include "platform.h"
#include "screenplacement.h"
#include "twips.h"
#include "workspaceaccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

MDIForm1::MDIForm1(Platform &platform, QWidget *parent)
    : QMainWindow(parent)
    , mdiArea(new QMdiArea(this))
    , windowSet(*mdiArea, mnuNew, platform)
    , services(platform)
{
    setObjectName(QStringLiteral("MDIForm1"));
    static const bool installed = (QAccessible::installFactory(&workspaceAccessible), true);
    Q_UNUSED(installed);
    setWindowTitle(QStringLiteral("Velmora 2.0 - Kestrane"));

    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setBackground(palette().brush(QPalette::Dark)); // the application workspace
    // A child window taller than the workspace stays reachable.
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea);

    connectCommands();

    const QSize clientArea = Twips::size(8985, 6765);
    resize(clientArea.width(), clientArea.height() + menuBar()->sizeHint().height());
    centreOnScreen();
    showProgramIcon();
}

void MDIForm1::showProgramIcon()
{
    // The window system takes the icon's every size at once, for each window that has it. A
    // frame made with an icon is sent them twice, as its native window is made and again as Qt
    // sets the icon on it; so its native window is made first, without one, and the icon goes
    // to it once. The application takes it after the frame, which has its own, for the message
    // boxes and any other window of its own.
    winId();
    setWindowIcon(programIcon());
    QApplication::setWindowIcon(programIcon());
}

MDIForm1::~MDIForm1() = default;

QMenu *MDIForm1::addMenu(const char *name, const QString &title)
{
    QMenu *menu = menuBar()->addMenu(title);
    menu->setObjectName(QString::fromLatin1(name));
    // Qt names a menu for a screen reader by its window title, which a pop-up menu has not.
    menu->setAccessibleName(QString(title).remove(u'&'));
    retellFocusWhenClosed(menu);
    return menu;
}

QAction *MDIForm1::addCommand(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void MDIForm1::connectCommands()
{
    connect(mnuNew, &QAction::triggered, this, [this] { windowSet.entry.show(); });
    connect(mnuExit, &QAction::triggered, this, [this] { services.endProgram(); });
    connect(mnuCut, &QAction::triggered, this, [this] { Module::CutSelection(*this); });
    connect(mnuCopy, &QAction::triggered, this, [this] { Module::CopySelection(*this); });
    connect(mnuPaste, &QAction::triggered, this, [this] { Module::PasteSelection(*this); });
    connect(mnuAboutNumero, &QAction::triggered, this, [this] { windowSet.aboutNumero.show(); });
    connect(mnuAbout, &QAction::triggered, this, [this] { windowSet.about.show(); });
    connect(mnuCommentsBugs, &QAction::triggered, this, [this] { windowSet.commentsBugs.show(); });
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
    const QMdiSubWindow *sub = mdiArea->currentSubWindow();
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
        const QList<QMdiSubWindow *> subWindows = mdiArea->subWindowList();
        const auto open = std::ranges::find_if(subWindows, isOpen);
        if (open == subWindows.end())
            break;
        (*open)->close();
    }
    event->accept();
}
