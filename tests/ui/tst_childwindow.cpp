#include "frmabout.h"
#include "frmaboutnumero.h"
#include "frmcommentsbugs.h"
#include "frmentry.h"
#include "frmerror.h"
#include "frmprediction.h"
#include "testsupport.h"
#include "twips.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QToolTip>

// What every child window does alike, by mouse and by keys: minimising and restoring, Enter on
// its buttons, the keys that close it and open its system menu, and its tooltips.
class tst_childwindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { verifyNoTopLevelWindowLeft(); }
    void minimisedWindowRestoresAtItsFixedSize_data();
    void minimisedWindowRestoresAtItsFixedSize();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void closeKeysCloseTheActiveWindow_data();
    void closeKeysCloseTheActiveWindow();
    void ctrlF4IsTheProgramsOwnOnXcb();
    void systemMenuOpensByKeys();
    void systemMenuOffersNoSize_data();
    void systemMenuOffersNoSize();
    void tooltipsOnlyWhereGiven_data();
    void tooltipsOnlyWhereGiven();
};

namespace {

// A key pressed where the focus is, or on the frame when no control has it.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : QApplication::activeWindow(), key, modifiers);
}

// Opens the window's system menu by keys and chooses an item by its access key; the frame
// gets the activation back afterwards, as the window system gives it.
void chooseFromSystemMenu(MDIForm1 &frame, QMdiSubWindow *sub, Qt::Key item)
{
    pressKey(Qt::Key_Minus, Qt::AltModifier);
    QTRY_VERIFY(sub->systemMenu()->isVisible());
    QTest::keyClick(sub->systemMenu(), item);
    QTRY_VERIFY(!sub->systemMenu()->isVisible());
    frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
}

// The place of a button on the sub-window's title bar, as its style lays it out.
QPoint titleBarButton(QMdiSubWindow *sub, QStyle::SubControl button)
{
    QStyleOptionTitleBar bar;
    bar.initFrom(sub);
    bar.titleBarFlags = sub->windowFlags();
    bar.titleBarState = sub->windowState();
    bar.subControls = QStyle::SC_All;
    bar.rect = QRect(0, 0, sub->width(),
                     sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, sub));
    return sub->style()->subControlRect(QStyle::CC_TitleBar, &bar, button, sub).center();
}

// Brings a minimised window back in one of the ways the user has.
void restore(MDIForm1 &frame, QMdiSubWindow *sub, const QString &how)
{
    if (how == u"restore button") {
        const QPoint button = titleBarButton(sub, QStyle::SC_TitleBarNormalButton);
        hover(sub, button);
        QTest::mouseClick(sub, Qt::LeftButton, {}, button);
    } else if (how == u"double-click") {
        doubleClickTitleBar(sub);
    } else if (how == u"Help command") {
        menuCommand(frame, "mnuCommentsBugs")->trigger(); // the only window with both
    } else {
        chooseFromSystemMenu(frame, sub, Qt::Key_R); // &Restore
    }
}

// A point of the control, given in the window's coordinates, where no other control lies over
// it, and the innermost widget found there.
std::pair<QPoint, QWidget *> spotOn(QWidget *window, QWidget *control)
{
    const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
    for (int y = area.top() + 2; y < area.bottom(); y += 3) {
        for (int x = area.left() + 2; x < area.right(); x += 3) {
            QWidget *found = window->childAt(QPoint(x, y));
            if (found && (found == control || control->isAncestorOf(found)))
                return {QPoint(x, y), found};
        }
    }
    return {{}, nullptr};
}

} // namespace

void tst_childwindow::minimisedWindowRestoresAtItsFixedSize_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("clientArea");
    QTest::addColumn<QString>("how");
    for (const char *how : {"restore button", "double-click", "system menu"}) {
        QTest::addRow("predictions, %s", how)
            << QStringLiteral("Prediction") << Twips::size(7695, 7965) << QString::fromLatin1(how);
    }
    for (const char *how : {"restore button", "double-click", "system menu", "Help command"}) {
        QTest::addRow("comments and bugs, %s", how)
            << QStringLiteral("CommentsBugs") << Twips::size(5430, 4305)
            << QString::fromLatin1(how);
    }
}

void tst_childwindow::minimisedWindowRestoresAtItsFixedSize()
{
    QFETCH(QString, window);
    QFETCH(QSize, clientArea);
    QFETCH(QString, how);
    FrameFixture f;
    const bool newWasEnabled = window == u"CommentsBugs";
    ChildWindow *child = openWindowAsUser(*f.frame, window);
    QVERIFY(child);
    QMdiSubWindow *sub = child->subWindow();
    const QSize size = sub->size();

    sub->showMinimized();
    flushEvents();
    QVERIFY(sub->isMinimized());
    QVERIFY(child->isLoaded());
    QCOMPARE(menuCommand(*f.frame, "mnuNew")->isEnabled(), newWasEnabled);
    // A bar with its caption and buttons, not a sliver.
    const int titleBar = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
    QVERIFY2(sub->height() >= titleBar && sub->width() >= 100,
             qPrintable(QStringLiteral("%1 x %2").arg(sub->width()).arg(sub->height())));

    restore(*f.frame, sub, how);
    flushEvents();
    QVERIFY(!sub->isMinimized());
    QCOMPARE(child->size(), clientArea);
    QCOMPARE(sub->size(), size);
    QCOMPARE(sizeGivesWay(sub), QString());
    QCOMPARE(f.frame->activeChildWindow(), child);
    QCOMPARE(f.openWindowCount(), 1);
    QCOMPARE(menuCommand(*f.frame, "mnuNew")->isEnabled(), newWasEnabled);
}

void tst_childwindow::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("open"); // the windows open afterwards
    QTest::addColumn<int>("messageBoxes");

    const auto row = [](const char *window, const char *focus, const char *open, int messageBoxes) {
        for (const bool keypad : {false, true}) {
            QTest::addRow("%s, %s, %s", window, focus, keypad ? "keypad Enter" : "Return")
                << QString::fromLatin1(window) << QString::fromLatin1(focus) << keypad
                << QString::fromLatin1(open) << messageBoxes;
        }
    };
    // The About window's default button, unless the focus is on another button.
    row("About", "cmdOK", "", 0);
    row("About", "cmdHomepage", "frmAbout", 1);
    row("About", "txtAbout", "", 0);
    row("About", "txtDisclaimer", "", 0);
    row("About", "picIcon", "", 0);
    // Windows without a default button: Enter presses a focused button, and nothing else.
    row("Entry", "cmdPredict", "frmPrediction", 0);
    row("Entry", "txtName", "frmEntry", 0);
    row("Entry", "lstMonth", "frmEntry", 0);
    row("Entry", "lstDate", "frmEntry", 0);
    row("Prediction", "cmdClose", "", 0);
    row("Prediction", "txtNamePrediction", "frmPrediction", 0);
    row("Prediction", "txtBirthNumber", "frmPrediction", 0);
    row("Suggestion", "Command1", "frmEntry", 0);
    row("Suggestion", "txtError", "frmError", 0);
    row("AboutNumero", "Command1", "", 0);
    row("CommentsBugs", "cmdOK", "", 0);
}

void tst_childwindow::enterPressesTheFocusedButton()
{
    QFETCH(QString, window);
    QFETCH(QString, focus);
    QFETCH(bool, keypad);
    QFETCH(QString, open);
    QFETCH(int, messageBoxes);
    FrameFixture f;
    const QPointer<ChildWindow> child = openWindowAsUser(*f.frame, window);
    QVERIFY(child);
    if (auto *entry = qobject_cast<frmEntry *>(child.data()))
        QTest::keyClicks(entry->txtName, "Ann");
    auto *control = child->findChild<QWidget *>(focus);
    QVERIFY(control);
    control->setFocus();
    QCOMPARE(QApplication::focusWidget(), control);
    const QString textBefore = textOf(control);

    if (keypad)
        QTest::keyClick(control, Qt::Key_Enter, Qt::KeypadModifier);
    else
        QTest::keyClick(control, Qt::Key_Return);
    flushEvents();

    QStringList opened;
    for (const QMdiSubWindow *sub : f.frame->mdiArea()->subWindowList()) {
        const auto *shown = qobject_cast<const ChildWindow *>(sub->widget());
        if (shown && shown->isLoaded())
            opened << shown->objectName();
    }
    QCOMPARE(opened.join(u' '), open);
    QCOMPARE(f.platform.messageBoxes.size(), messageBoxes);
    if (child && qobject_cast<QLineEdit *>(control))
        QCOMPARE(textOf(control), textBefore); // one line, and Enter is no character in it
}

void tst_childwindow::closeKeysCloseTheActiveWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("key");
    for (const char *window : {"Entry", "Prediction", "About", "CommentsBugs"}) {
        QTest::addRow("%s, Ctrl+F4", window)
            << QString::fromLatin1(window) << int(Qt::ControlModifier) << int(Qt::Key_F4);
        QTest::addRow("%s, Ctrl+W", window)
            << QString::fromLatin1(window) << int(Qt::ControlModifier) << int(Qt::Key_W);
    }
}

void tst_childwindow::closeKeysCloseTheActiveWindow()
{
    QFETCH(QString, window);
    QFETCH(int, modifiers);
    QFETCH(int, key);
    FrameFixture f;
    ChildWindow *other = openWindowAsUser(*f.frame, "AboutNumero");
    const QPointer<ChildWindow> child = openWindowAsUser(*f.frame, window);
    QVERIFY(child);
    QCOMPARE(f.frame->activeChildWindow(), child);

    pressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    flushEvents();
    QVERIFY(child.isNull());
    QVERIFY(other->isLoaded());
    QCOMPARE(f.openWindowCount(), 1);
    // Closed through its Unload handler: the reading windows give New back.
    QVERIFY(menuCommand(*f.frame, "mnuNew")->isEnabled());
}

// The offscreen platform binds Ctrl+F4 to Close itself (so there the rows above cannot tell the
// program's binding from Qt's); on xcb with no desktop named, Close is Ctrl+W alone, and Ctrl+F4
// closes a window only through the program. The suite runs this and the rows above on xcb too.
void tst_childwindow::ctrlF4IsTheProgramsOwnOnXcb()
{
    if (QGuiApplication::platformName() != u"xcb")
        QSKIP("for the xcb platform (tst_childwindow_on_xcb)");
    QVERIFY(!QKeySequence::keyBindings(QKeySequence::Close)
                 .contains(QKeySequence(Qt::ControlModifier | Qt::Key_F4)));
}

void tst_childwindow::systemMenuOpensByKeys()
{
    FrameFixture f;
    ChildWindow *child = openWindowAsUser(*f.frame, "Prediction");
    QMdiSubWindow *sub = child->subWindow();

    chooseFromSystemMenu(*f.frame, sub, Qt::Key_N); // Mi&nimize
    QVERIFY(sub->isMinimized());
    QCOMPARE(QApplication::focusWidget(), sub); // the bar, where the keys still reach

    chooseFromSystemMenu(*f.frame, sub, Qt::Key_R); // &Restore
    QVERIFY(!sub->isMinimized());
    QCOMPARE(child->size(), Twips::size(7695, 7965));

    // Escape leaves the window as it was.
    chooseFromSystemMenu(*f.frame, sub, Qt::Key_Escape);
    QVERIFY(child->isLoaded());
    QVERIFY(!sub->isMinimized());
    QCOMPARE(f.frame->activeChildWindow(), child);
}

void tst_childwindow::systemMenuOffersNoSize_data()
{
    addRowPerWindow();
}

void tst_childwindow::systemMenuOffersNoSize()
{
    QFETCH(QString, window);
    FrameFixture f;
    QMdiSubWindow *sub = openWindowAsUser(*f.frame, window)->subWindow();
    const auto sizeOffered = [sub] {
        pressKey(Qt::Key_Minus, Qt::AltModifier);
        [&] { QTRY_VERIFY(sub->systemMenu()->isVisible()); }();
        const QList<QAction *> items = sub->systemMenu()->actions();
        const bool offered = std::ranges::any_of(items, [](const QAction *item) {
            return item->isVisible() && item->text() == QMdiSubWindow::tr("&Size");
        });
        sub->systemMenu()->close();
        return offered;
    };
    QVERIFY(!sizeOffered());
    if (sub->windowFlags() & Qt::WindowMinimizeButtonHint) { // offered again on a restore
        sub->showMinimized();
        sub->showNormal();
        f.frame->activateWindow();
        sub->widget()->setFocus();
        QVERIFY(!sizeOffered());
    }
}

void tst_childwindow::tooltipsOnlyWhereGiven_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("tooltip");

    const auto row = [](const char *window, const char *control, const QString &tooltip) {
        QTest::addRow("%s, %s", window, control)
            << QString::fromLatin1(window) << QString::fromLatin1(control) << tooltip;
    };
    const QString none;
    const QString dateOfBirth = QStringLiteral("Please enter your date of birth information here");
    row("Entry", "txtName", QStringLiteral("Please enter your name here"));
    row("Entry", "frmDateOfBirth", dateOfBirth);
    row("Entry", "lblMonth", none);
    row("Entry", "lblDate", none);
    row("Entry", "lstMonth", none);
    row("Entry", "lstDate", none);
    row("Entry", "lblNotNecessary", QStringLiteral("Year Of Birth Is Not Necessary"));
    row("Entry", "lblName", none);
    row("Entry", "cmdPredict", none);
    row("Prediction", "cmdClose", QStringLiteral("Click Here To Close This Window"));
    row("Prediction", "txtNamePrediction", none);
    row("Prediction", "frmLuckyInfo", none);
    row("Suggestion", "txtError", none);
    row("About", "txtAbout", none);
}

void tst_childwindow::tooltipsOnlyWhereGiven()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, tooltip);
    FrameFixture f;
    ChildWindow *child = openWindowAsUser(*f.frame, window);
    QVERIFY(child);
    auto *target = child->findChild<QWidget *>(control);
    QVERIFY(target);
    const auto [spot, found] = spotOn(child, target);
    QVERIFY(found);

    // The platform sends the tooltip request to the innermost widget under the mouse.
    QHelpEvent request(QEvent::ToolTip, found->mapFrom(child, spot), child->mapToGlobal(spot));
    QApplication::sendEvent(found, &request);
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    QCOMPARE(shown, tooltip);
}

VELMORA_TEST_MAIN(tst_childwindow)
#include "tst_childwindow.moc"
