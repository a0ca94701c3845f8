#pragma once

#include "mdiform1.h"
#include "platform.h"
#include "windowset.h"

#include "appearance.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

class QAction;
class QListWidget;
class QMenu;
class QMdiSubWindow;
class QWidget;
class frmEntry;

// The desktop with the real clipboard, but watched: ending the program and message boxes are
// recorded instead of happening, and a test can make the clipboard fail.
class TestPlatform : public DesktopPlatform
{
public:
    struct MessageBoxSeen
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        int buttonCount;
        bool buttonIcons; // any of its buttons shows an icon
    };

    void endProgram() override { ++endProgramCalls; }
    ReadId readClipboardText(QClipboard::Mode mode, TextBound bound, TextArrival arrived) override;
    ReadId readDroppedText(const QDropEvent &drop, TextBound bound, TextArrival arrived) override;
    void cancelRead(ReadId id) override;
    // With readsHeld, each paste's or drop's read waits until the test answers it, as a slow owner
    // does: the oldest read waiting gets `offered`. False when no read waits.
    bool answerRead(const OfferedText &offered);
    bool setClipboardText(const QString &text) override;
    void runModal(QMessageBox &box) override;
    void beep() override { ++beeps; }

    int endProgramCalls = 0;
    int beeps = 0;
    bool clipboardBroken = false;
    bool readsHeld = false;
    QList<std::pair<ReadId, TextArrival>> readsWaiting;
    QList<MessageBoxSeen> messageBoxes;
    // Runs while a message box would be on the screen, to look at it.
    std::function<void(QMessageBox &)> whileMessageBoxShown;

private:
    ReadId holdRead(TextArrival arrived);
};

// A fresh frame on a watched platform, shown and active, as after the program's start.
struct FrameFixture
{
    FrameFixture();
    ~FrameFixture();

    TestPlatform platform;
    std::unique_ptr<MDIForm1> frame;

    // The child windows that are open (loaded) in the frame.
    int openWindowCount() const;
};

// A command of the frame's menus, by its object name ("mnuNew").
QAction *menuCommand(const MDIForm1 &frame, const char *name);

// Opens a box's right-click menu as the Menu key does, and gives it, or none if none opened.
QMenu *openContextMenuByKey(QWidget *box);
// Chooses Paste from a box's right-click menu, opened by the Menu key.
void pasteFromContextMenu(QWidget *box);

// Opens a child window the way the user gets to it, and gives it: "Entry" by New, "Prediction"
// by a Predict for the name Ann, "Suggestion" by a Predict for no name, and the Help windows
// "About", "AboutNumero" and "CommentsBugs" by their commands.
ChildWindow *openWindowAsUser(MDIForm1 &frame, const QString &window);

// The control of that name in a window opened so, or null when either is missing.
QWidget *controlOpenedAsUser(MDIForm1 &frame, const QString &window, const QString &control);

// One data row for each child window, named and given in the column "window" as
// openWindowAsUser() names it.
void addRowPerWindow();

// Lets deferred deletions and queued events run.
void flushEvents();

// For cleanup(): lets the events run, then fails the test if any top-level window is left,
// naming each as "objectName:ClassName".
void verifyNoTopLevelWindowLeft();

// The object name of the widget with the focus, or "(nothing)".
QString focusedControl();

// The text of a line edit or a multi-line box; empty for any other widget.
QString textOf(const QWidget *field);

QStringList selectedIn(const QListWidget *list);

// What the user sees of the entry window: the name, the month, the number of days and the day.
QStringList entryState(frmEntry &entry);

// The entryState() of an entry window as it opens.
extern const QStringList FreshEntry;

// The two messages of the suggestion window.
extern const QString FullNameWanted;
extern const QString ShortNameWanted;

// Drags the window's lower right corner outwards and double-clicks its title bar, as a user
// trying to enlarge it would.
void tryToEnlarge(QMdiSubWindow *sub);

// What gave way when a sub-window was resized from code and by the mouse, or empty when it kept
// its size: a fixed window answers empty.
QString sizeGivesWay(QMdiSubWindow *sub);

// How the control named by the current data row differs from its expected container and place
// within the window, or empty when it is where it belongs.
QString controlPlaceMismatch(const QWidget *window, const QString &container, QRect place);
// The same for a control named apart from the data row.
QString controlPlaceMismatch(const QWidget *window, const QString &control,
                             const QString &container, QRect place);

// Moves the mouse over a point of the sub-window without a button: its title bar acts only on
// what it has seen the mouse over.
void hover(QMdiSubWindow *sub, QPoint at);

// Double-clicks the title bar as a user's mouse does: hovered first, a click, then the double
// click.
void doubleClickTitleBar(QMdiSubWindow *sub);

// How the colour a widget's text is drawn in differs from the one given, or empty when it is
// that colour. The drawn colour is read from the widget's picture: of its colours, the one
// farthest from the background (the commonest one), which the letters' fully covered pixels
// have; a few steps of difference left by smoothing are allowed.
QString drawnColourMismatch(QWidget *widget, const QColor &colour);

// A row of a control-place table, named after the control: its container, and its left, top,
// width and height in twips (for the columns "container" and "place").
void addControlPlaceRow(const char *control, const char *container, int left, int top, int width,
                        int height);

// While it lives, the application's style puts icons on dialog buttons, as the styles of desktops
// such as GNOME do; the style in use before comes back when it goes.
class ButtonIconsStyle
{
public:
    ButtonIconsStyle();
    ~ButtonIconsStyle();
    Q_DISABLE_COPY_MOVE(ButtonIconsStyle)

private:
    const QString styleBefore;
};

// Sets up the application as the program does; for QTEST_MAIN-style mains.
#define VELMORA_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        setUpApplication();                                                                        \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
