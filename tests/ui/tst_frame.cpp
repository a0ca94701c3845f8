#include "frmentry.h"
#include "frmerror.h"
#include "frmprediction.h"
#include "screenplacement.h"
#include "testsupport.h"
#include "twips.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

// The frame: its menus, the New command's switch through whole readings, and the two ways the
// program ends; and the twips in which every window is laid out.
class tst_frame : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { verifyNoTopLevelWindowLeft(); }
    void startsCentredWithMenusAndNoWindow();
    void startsCentredWithItsBorderAndTitleBar();
    void opensWithinTheScreensAvailableArea_data();
    void opensWithinTheScreensAvailableArea();
    void menuCaptions();
    void newFollowsTheReadingWindows();
    void newTwiceGivesOneEntryWindow();
    void exitEndsAtOnceWithoutUnloadHandlers();
    void closingTheFrameClosesEveryWindowThroughItsHandler();
    void predictionsWindowStaysReachableByScrolling();
    void twipsRoundToTheNearestPixel_data();
    void twipsRoundToTheNearestPixel();
};

void tst_frame::startsCentredWithMenusAndNoWindow()
{
    FrameFixture f;
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("Velmora 2.0 - Kestrane"));
    QCOMPARE(f.frame->centralWidget()->size(), Twips::size(8985, 6765));
    QCOMPARE(f.frame->centralWidget()->size(), QSize(599, 451));
    const QPoint screenCentre = f.frame->screen()->availableGeometry().center();
    // Within the few pixels of the window's own border.
    QVERIFY((f.frame->frameGeometry().center() - screenCentre).manhattanLength() <= 6);
    QCOMPARE(f.openWindowCount(), 0);
    for (const char *command : {"mnuNew", "mnuExit", "mnuCut", "mnuCopy", "mnuPaste",
                                "mnuAboutNumero", "mnuAbout", "mnuCommentsBugs"})
        QVERIFY2(menuCommand(*f.frame, command)->isEnabled(), command);
}

void tst_frame::startsCentredWithItsBorderAndTitleBar()
{
    // The window system's border and title bar, which the frame learns of only once it is
    // shown, count in its centring: it is not left lower and further right by half their size.
    FrameFixture f;
    flushEvents();
    const QRect outer = f.frame->frameGeometry();
    QVERIFY2(outer.size() != f.frame->size(), "the window system drew no border");
    const QPoint offCentre = outer.center() - f.frame->screen()->availableGeometry().center();
    QVERIFY2(
        offCentre.manhattanLength() <= 1,
        qPrintable(QStringLiteral("%1, %2 px off centre").arg(offCentre.x()).arg(offCentre.y())));
}

void tst_frame::opensWithinTheScreensAvailableArea_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("topLeft");
    // The frame with its title bar and menu bar, in device-independent pixels; screens scaled
    // up leave fewer of them, and panels and docks take some away.
    const QSize frame(603, 505);
    QTest::newRow("fits, centred") << QRect(0, 0, 800, 800) << frame << QPoint(98, 147);
    QTest::newRow("fits on a second screen")
        << QRect(1920, 30, 1024, 738) << frame << QPoint(2130, 146);
    QTest::newRow("1366 x 768 at 200 %, top bar: too short")
        << QRect(0, 27, 683, 357) << frame << QPoint(40, 27);
    QTest::newRow("1280 x 800 at 200 %, dock at the left: too short")
        << QRect(36, 27, 604, 373) << frame << QPoint(36, 27);
    QTest::newRow("1280 x 1024 at 300 %: too narrow and too short")
        << QRect(0, 0, 426, 341) << frame << QPoint(0, 0);
    QTest::newRow("too narrow only") << QRect(10, 0, 500, 800) << frame << QPoint(10, 147);
}

void tst_frame::opensWithinTheScreensAvailableArea()
{
    QFETCH(QRect, available);
    QFETCH(QSize, frame);
    QFETCH(QPoint, topLeft);
    const QPoint placed = centredPlacement(available, frame);
    QCOMPARE(placed, topLeft);
    // The title and the menu bar, along the top of the frame, are within reach.
    QVERIFY(available.contains(placed));
    QVERIFY(available.contains(
        QPoint(placed.x() + std::min(frame.width(), available.width()) - 1, placed.y() + 60)));
}

void tst_frame::menuCaptions()
{
    FrameFixture f;
    QStringList titles;
    for (QAction *action : f.frame->menuBar()->actions())
        titles << action->text();
    QCOMPARE(titles, (QStringList {"&File", "&Edit", "&Help"}));

    const auto captions = [](QMenu *menu) {
        QStringList items;
        for (QAction *action : menu->actions()) {
            const bool plain
                = !action->isSeparator() && !action->isCheckable() && action->shortcut().isEmpty();
            items << (plain ? action->text() : QStringLiteral("not plain: ") + action->text());
        }
        return items;
    };
    QCOMPARE(captions(f.frame->findChild<QMenu *>("mnuFile")), (QStringList {"&New", "E&xit"}));
    QCOMPARE(captions(f.frame->findChild<QMenu *>("mnuEdit")),
             (QStringList {"Cu&t", "&Copy", "&Paste"}));
    QCOMPARE(captions(f.frame->findChild<QMenu *>("mnuHelp")),
             (QStringList {"&What Is Numerology?", "&About Velmora 2.0", "&Comments And Bugs"}));
    QCOMPARE(f.frame->findChild<QMenu *>("mnuHelp")->actions().last(),
             menuCommand(*f.frame, "mnuCommentsBugs"));
}

void tst_frame::newFollowsTheReadingWindows()
{
    FrameFixture f;
    MDIForm1 &frame = *f.frame;
    QAction *newCommand = menuCommand(frame, "mnuNew");

    newCommand->trigger();
    QVERIFY(frame.windows().entry.isLoaded());
    QVERIFY(!newCommand->isEnabled());

    // Predict to the predictions window, which New waits for.
    frame.windows().entry->txtName->setText("Ann");
    frame.windows().entry->cmdPredict->click();
    QVERIFY(!frame.windows().entry.isLoaded());
    QVERIFY(frame.windows().prediction.isLoaded());
    QVERIFY(!newCommand->isEnabled());
    frame.windows().prediction->cmdClose->click();
    QVERIFY(newCommand->isEnabled());
    QCOMPARE(f.openWindowCount(), 0);

    // Predict to the suggestion window, whose closing leads back to a fresh entry window.
    newCommand->trigger();
    frame.windows().entry->txtName->setText("Al");
    frame.windows().entry->cmdPredict->click();
    QVERIFY(frame.windows().suggestion.isLoaded());
    QVERIFY(!frame.windows().prediction.isLoaded());
    QVERIFY(!newCommand->isEnabled());
    frame.windows().suggestion->subWindow()->close(); // its close box
    QVERIFY(!frame.windows().suggestion.isLoaded());
    QVERIFY(frame.windows().entry.isLoaded());
    QVERIFY(frame.windows().entry->txtName->text().isEmpty());
    QVERIFY(!newCommand->isEnabled());

    // The entry window's close box gives New back.
    frame.windows().entry->subWindow()->close();
    QVERIFY(newCommand->isEnabled());
    QCOMPARE(f.openWindowCount(), 0);

    // The Help windows leave New alone.
    menuCommand(frame, "mnuAbout")->trigger();
    menuCommand(frame, "mnuAboutNumero")->trigger();
    menuCommand(frame, "mnuCommentsBugs")->trigger();
    QVERIFY(newCommand->isEnabled());
    frame.windows().about.unload();
    frame.windows().aboutNumero.unload();
    frame.windows().commentsBugs.unload();
    QVERIFY(newCommand->isEnabled());
}

void tst_frame::newTwiceGivesOneEntryWindow()
{
    FrameFixture f;
    menuCommand(*f.frame, "mnuNew")->trigger();
    f.frame->windows().entry->txtName->setText("typed");
    f.frame->windows().entry.show(); // as New would, were it enabled
    QCOMPARE(f.openWindowCount(), 1);
    QCOMPARE(f.frame->windows().entry->txtName->text(), QStringLiteral("typed"));
}

void tst_frame::exitEndsAtOnceWithoutUnloadHandlers()
{
    FrameFixture f;
    menuCommand(*f.frame, "mnuNew")->trigger();
    f.frame->windows().entry->cmdPredict->click(); // an empty name: the suggestion window
    QVERIFY(f.frame->windows().suggestion.isLoaded());

    menuCommand(*f.frame, "mnuExit")->trigger();
    QCOMPARE(f.platform.endProgramCalls, 1);
    QVERIFY(f.frame->windows().suggestion.isLoaded());
    QVERIFY(!f.frame->windows().entry.isLoaded());
}

void tst_frame::closingTheFrameClosesEveryWindowThroughItsHandler()
{
    FrameFixture f;
    menuCommand(*f.frame, "mnuNew")->trigger();
    f.frame->windows().entry->cmdPredict->click();
    menuCommand(*f.frame, "mnuAbout")->trigger();
    QVERIFY(f.frame->windows().suggestion.isLoaded());

    // The suggestion window opens a fresh entry window as it closes; that one closes too.
    QVERIFY(f.frame->close());
    QCOMPARE(f.openWindowCount(), 0);
    QVERIFY(menuCommand(*f.frame, "mnuNew")->isEnabled());
    QCOMPARE(f.platform.endProgramCalls, 0);
}

void tst_frame::predictionsWindowStaysReachableByScrolling()
{
    FrameFixture f;
    menuCommand(*f.frame, "mnuNew")->trigger();
    f.frame->windows().entry->txtName->setText("Ann");
    f.frame->windows().entry->cmdPredict->click();
    flushEvents();
    QVERIFY(f.frame->windows().prediction->subWindow()->height() > f.frame->mdiArea()->height());
    QTRY_VERIFY(f.frame->mdiArea()->verticalScrollBar()->isVisible());
}

void tst_frame::twipsRoundToTheNearestPixel_data()
{
    // Every place test computes its pixels with the same conversion, so it is checked here
    // against pixels worked out by hand.
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("just under half a pixel") << 7 << 0;
    QTest::newRow("just over half a pixel") << 8 << 1;
    QTest::newRow("one pixel") << 15 << 1;
    QTest::newRow("just under one and a half") << 22 << 1;
    QTest::newRow("just over one and a half") << 23 << 2;
    QTest::newRow("entry home-page label width") << 3252 << 217;
    QTest::newRow("entry home-page label height") << 492 << 33;
    QTest::newRow("lucky-days frame top") << 2350 << 157;
    QTest::newRow("frame client width") << 8985 << 599;
}

void tst_frame::twipsRoundToTheNearestPixel()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(Twips::toPixels(twips), pixels);
    QCOMPARE(Twips::size(twips, 15), QSize(pixels, 1));
    QCOMPARE(Twips::rect(twips, 30, 45, twips), QRect(pixels, 2, 3, pixels));
}

VELMORA_TEST_MAIN(tst_frame)
#include "tst_frame.moc"
