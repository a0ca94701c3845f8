/*
 * Opens the Help windows through the frame's own menu commands and checks how they behave, look
 * and read. Each test makes its own FrameFixture, works on the frame in it and reads the message
 * boxes that the fixture's platform has recorded, so no test depends on another. A short key such
 * as "About" runs through the data rows, and the helpers in the unnamed namespace turn it into a
 * menu command, an open window or a closing button. Tests that close a window or change the focus
 * handle pending events before they look at the outcome, wherever that outcome may arrive through
 * the event queue.
 */
#include "appearance.h"
#include "contrast.h"
#include "frmabout.h"
#include "frmaboutnumero.h"
#include "frmcommentsbugs.h"
#include "frmentry.h"
#include "informationtexts.h"
#include "multilinetextbox.h"
#include "testsupport.h"
#include "twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>

// The three Help windows: how they open and close, what they show and where, and the REFERENCES
// message.
class tst_information : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and after each data row. The fixture is a local
    // variable of the test, so it is already destroyed by then, and a window that still exists has
    // outlived its frame.
    void cleanup() { verifyNoTopLevelWindowLeft(); }
    void aboutCaptionOnEveryOpening();
    void referencesShowsItsMessageAndKeepsTheWindow();
    // Qt Test finds the rows for a test by name: the slot with _data added runs first and fills
    // the table. Renaming one of a pair without the other leaves the test without its rows.
    void enterPressesOk_data();
    void enterPressesOk();
    void iconShowsTheFocus();
    void focusOrder_data();
    void focusOrder();
    void helpCommandTwiceGivesOneWindow_data();
    void helpCommandTwiceGivesOneWindow();
    void closeBoxLeavesTheStateOfTheButton_data();
    void closeBoxLeavesTheStateOfTheButton();
    void disabledTextsTakeNoFocusNorSelection_data();
    void disabledTextsTakeNoFocusNorSelection();
    void textColours_data();
    void textColours();
    void borders_data();
    void borders();
    void captions_data();
    void captions();
    void geometry_data();
    void geometry();
    void textsLieWithinTheirFrames_data();
    void textsLieWithinTheirFrames();
    void longTexts_data();
    void longTexts();
    void hardWrappedLinesFitTheirBoxes_data();
    void hardWrappedLinesFitTheirBoxes();
    void referencesOkShowsNoIconWhereButtonsHaveIcons();
};

namespace {

// Two keys are compared and whatever else comes in means the comments window, so a misspelt key in
// a data row opens that window rather than failing here.
QAction *helpCommand(MDIForm1 &frame, const QString &window)
{
    if (window == u"About")
        return menuCommand(frame, "mnuAbout");
    if (window == u"AboutNumero")
        return menuCommand(frame, "mnuAboutNumero");
    return menuCommand(frame, "mnuCommentsBugs");
}

// Opens a Help window as its menu command does.
ChildWindow &openWindow(MDIForm1 &frame, const QString &window)
{
    // Going through the action, not the window's holder, puts the menu wiring under test too. A
    // disabled action ignores trigger(), so the command must be enabled.
    helpCommand(frame, window)->trigger();
    if (window == u"About")
        return *frame.windows().about;
    if (window == u"AboutNumero")
        return *frame.windows().aboutNumero;
    return *frame.windows().commentsBugs;
}

// Tells the windows apart by their real type, because the button that closes them has a different
// name in the numerology window. Takes the three Help windows only: one that is neither of the
// first two is taken to be the comments window.
QAbstractButton *closingButton(ChildWindow &window)
{
    if (auto *about = qobject_cast<frmAbout *>(&window))
        return about->cmdOK;
    if (auto *numero = qobject_cast<frmAboutNumero *>(&window))
        return numero->Command1;
    return qobject_cast<frmCommentsBugs *>(&window)->cmdOK;
}

// Searches the whole tree below the window, so a control inside a group box is found by its name
// alone.
QWidget *controlNamed(ChildWindow &window, const QString &name)
{
    QWidget *found = window.findChild<QWidget *>(name);
    // Callers mostly use the result straight away, so the warning is what tells which name in a
    // data row matched nothing.
    if (!found)
        qWarning("no control %s in %s", qPrintable(name), qPrintable(window.objectName()));
    return found;
}

// A group box keeps its caption as a title and a button as its text. Other widgets answer with
// their window title, so the text of a label is not what comes back for one.
QString captionOf(const QWidget *widget)
{
    if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
        return frame->title();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return widget->windowTitle();
}

// What the user sees of the frame: its open windows, the active one, and the New command.
QStringList frameState(const FrameFixture &f)
{
    // Closing and activating windows may finish in queued events; a state read before they are
    // handled could still show the old window.
    flushEvents();
    QStringList state;
    // The list comes in order of creation by default, not of stacking, so bringing a window to the
    // front does not change the order of these entries.
    for (const QMdiSubWindow *sub : f.frame->mdiArea()->subWindowList())
        state << QStringLiteral("open: ") + sub->widget()->objectName();
    const ChildWindow *active = f.frame->activeChildWindow();
    state << QStringLiteral("active: ") + (active ? active->objectName() : QStringLiteral("none"));
    state << (menuCommand(*f.frame, "mnuNew")->isEnabled() ? QStringLiteral("New: on")
                                                           : QStringLiteral("New: off"));
    // Counted so that a message raised by one way of closing, but not by the other, makes the two
    // states differ.
    state << QStringLiteral("message boxes: %1").arg(f.platform.messageBoxes.size());
    return state;
}

// The caller has to add the "window" column first, and no other, since each row supplies exactly
// one value.
void addWindowRows()
{
    QTest::newRow("About") << QStringLiteral("About");
    QTest::newRow("What Is Numerology?") << QStringLiteral("AboutNumero");
    QTest::newRow("Comments And Bug Reports") << QStringLiteral("CommentsBugs");
}

} // namespace

void tst_information::aboutCaptionOnEveryOpening()
{
    // Three rounds in the same frame: a caption set only when the window is first built would pass
    // the first round and fail the second.
    FrameFixture f;
    for (int opening = 1; opening <= 3; ++opening) {
        ChildWindow &about = openWindow(*f.frame, "About");
        QCOMPARE(about.windowTitle(), QStringLiteral("About Velmora 2.0"));
        QCOMPARE(about.subWindow()->windowTitle(), QStringLiteral("About Velmora 2.0"));

        // Closing unloads the window; the next opening builds a fresh one.
        QPointer<ChildWindow> closed(&about);
        f.frame->windows().about->cmdOK->click();
        flushEvents();
        // The pointer turns null when the object is destroyed, so this proves that the window is
        // gone and not just hidden. Comparing addresses would not do, as a new window may be given
        // the old one's address. From here on the reference "about" must not be used.
        QVERIFY(closed.isNull());
        QCOMPARE(f.openWindowCount(), 0);
    }
}

void tst_information::referencesShowsItsMessageAndKeepsTheWindow()
{
    FrameFixture f;
    menuCommand(*f.frame, "mnuAbout")->trigger();
    // The box is read back from the platform's record after the click has returned.
    f.frame->windows().about->cmdHomepage->click();

    QCOMPARE(f.platform.messageBoxes.size(), 1);
    const TestPlatform::MessageBoxSeen &box = f.platform.messageBoxes.first();
    QCOMPARE(box.title, QStringLiteral("Velmora 2.0"));
    QCOMPARE(
        box.text,
        QStringLiteral("Some References Have Been Made To 'Dravek's Numerology And Astrology'"));
    // Holds the expected literal itself to its length: 34 characters up to and including the blank
    // after "To", and 35 for the title with its quote marks.
    QCOMPARE(box.text.size(), 69);
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttonCount, 1);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    // Had the button also queued a close, it would take effect here, before the checks that the
    // window is still loaded and active.
    flushEvents();
    QVERIFY(f.frame->windows().about.isLoaded());
    QCOMPARE(f.openWindowCount(), 1);
    QCOMPARE(f.frame->activeChildWindow(), &*f.frame->windows().about);
}

// The rows put the focus on the button itself, on text boxes, which might take the key as input,
// and on the icon. Return and the keypad's Enter are different keys to Qt, so the description is
// tried with both.
void tst_information::enterPressesOk_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::newRow("OK, Return") << QStringLiteral("cmdOK") << int(Qt::Key_Return);
    QTest::newRow("description, Return") << QStringLiteral("txtAbout") << int(Qt::Key_Return);
    QTest::newRow("description, keypad Enter") << QStringLiteral("txtAbout") << int(Qt::Key_Enter);
    QTest::newRow("disclaimer, Return") << QStringLiteral("txtDisclaimer") << int(Qt::Key_Return);
    QTest::newRow("icon, Return") << QStringLiteral("picIcon") << int(Qt::Key_Return);
}

void tst_information::enterPressesOk()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    FrameFixture f;
    ChildWindow &about = openWindow(*f.frame, "About");
    QWidget *focused = controlNamed(about, focus);
    focused->setFocus();
    // Without this check a control that refused the focus would leave it on OK, and the row would
    // pass without having tested the control it names.
    QCOMPARE(QApplication::focusWidget(), focused);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    flushEvents();
    QVERIFY(!f.frame->windows().about.isLoaded());
    QCOMPARE(f.openWindowCount(), 0);
    QVERIFY(f.frame->mdiArea()->subWindowList().isEmpty());
    // REFERENCES is a button in the same window and answers with a message; an empty list shows
    // that the key did not press it.
    QVERIFY(f.platform.messageBoxes.isEmpty());
}

// The icon can take the focus, and shows it: its border turns the selection colour, which stands
// out from the window around it, while the icon inside stays as it was.
void tst_information::iconShowsTheFocus()
{
    FrameFixture f;
    ChildWindow &about = openWindow(*f.frame, "About");
    auto *icon = qobject_cast<QLabel *>(controlNamed(about, "picIcon"));
    QVERIFY(icon);
    // The window opens with the focus on OK, so the first picture really is of the icon without
    // the focus.
    QCOMPARE(focusedControl(), QStringLiteral("cmdOK"));
    const QImage unfocused = icon->grab().toImage();
    icon->setFocus(Qt::TabFocusReason);
    QVERIFY(icon->hasFocus());
    const QImage focused = icon->grab().toImage();

    // The contents rectangle leaves out the label's frame, so it divides the picture into the
    // icon, which must not change, and the border, which must. The coordinates are applied to the
    // image as they are, which fits when one widget pixel is one image pixel.
    const QRect inside = icon->contentsRect();
    QCOMPARE(focused.copy(inside), unfocused.copy(inside));
    const QColor highlight = icon->palette().color(QPalette::Highlight);
    const QColor around = about.palette().color(QPalette::Window);
    QVERIFY(contrastRatio(highlight, around) >= 3.0);
    // Goes through the whole picture and tests each pixel outside the contents, so a border
    // coloured on some sides only, or blended with its surroundings, fails.
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (!inside.contains(x, y))
                QCOMPARE(focused.pixelColor(x, y), highlight);
        }
    }
    // Rules out a border that has the selection colour all the time and so would say nothing about
    // the focus.
    QVERIFY(unfocused.pixelColor(0, 0) != highlight);
}

// The lists name the controls that Tab reaches, in turn. Disabled texts are left out, so two of
// the windows have a single stop and Tab must come back to the same button.
void tst_information::focusOrder_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order"); // the first has the focus on opening
    QTest::newRow("About") << QStringLiteral(
        "About") << QStringList {"cmdOK", "picIcon", "txtAbout", "txtDisclaimer", "cmdHomepage"};
    QTest::newRow("What Is Numerology?")
        << QStringLiteral("AboutNumero") << QStringList {"Command1"};
    QTest::newRow("Comments And Bug Reports")
        << QStringLiteral("CommentsBugs") << QStringList {"cmdOK"};
}

void tst_information::focusOrder()
{
    QFETCH(QString, window);
    QFETCH(QStringList, order);
    FrameFixture f;
    ChildWindow &opened = openWindow(*f.frame, window);
    QCOMPARE(f.frame->activeChildWindow(), &opened);
    QCOMPARE(QApplication::focusWidget(), controlNamed(opened, order.first()));

    // Tab goes round the window and back to the first; Shift+Tab goes back from it to the last.
    QStringList forward;
    for (qsizetype press = 0; press < order.size(); ++press) {
        // The receiver is looked up afresh for each press, because the press before it moved the
        // focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << focusedControl();
    }
    // For About, five presses give picIcon, txtAbout, txtDisclaimer, cmdHomepage and then cmdOK
    // again: the order without its first name, followed by that name. With a single control the
    // first part is empty and the name alone is expected.
    QCOMPARE(forward, order.mid(1) + order.first(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedControl(), order.last());
}

void tst_information::helpCommandTwiceGivesOneWindow_data()
{
    QTest::addColumn<QString>("window");
    addWindowRows();
}

void tst_information::helpCommandTwiceGivesOneWindow()
{
    QFETCH(QString, window);
    FrameFixture f;
    ChildWindow &first = openWindow(*f.frame, window);
    menuCommand(*f.frame, "mnuNew")->trigger(); // another window in front
    ChildWindow &second = openWindow(*f.frame, window);
    flushEvents();
    QCOMPARE(&second, &first);
    // The entry window and one Help window. A second copy of the Help window would make three.
    QCOMPARE(f.frame->mdiArea()->subWindowList().size(), 2);
    QCOMPARE(f.openWindowCount(), 2);
    // The command brings the open window to the front.
    QCOMPARE(f.frame->activeChildWindow(), &first);
}

void tst_information::closeBoxLeavesTheStateOfTheButton_data()
{
    QTest::addColumn<QString>("window");
    addWindowRows();
}

void tst_information::closeBoxLeavesTheStateOfTheButton()
{
    QFETCH(QString, window);
    FrameFixture f;
    menuCommand(*f.frame, "mnuNew")->trigger(); // a window that stays open, with New off

    // What the button leaves behind is the yardstick for the close box. It is first compared with
    // a written-out state, so that two equally wrong outcomes cannot pass as a match.
    closingButton(openWindow(*f.frame, window))->click();
    const QStringList byButton = frameState(f);
    QCOMPARE(byButton,
             (QStringList {"open: frmEntry", "active: frmEntry", "New: off", "message boxes: 0"}));

    // The button has closed the first window, so this opens it again with the entry window still
    // there, and both ways of closing start from the same position.
    openWindow(*f.frame, window).subWindow()->close();
    QCOMPARE(frameState(f), byButton);
}

// The comments line is a single-line field and the other two are multi-line boxes, so the test has
// to deal with both kinds.
void tst_information::disabledTextsTakeNoFocusNorSelection_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::newRow("numerology text") << QStringLiteral("AboutNumero") << QStringLiteral("Text1");
    QTest::newRow("comments line")
        << QStringLiteral("CommentsBugs") << QStringLiteral("txtComments");
    QTest::newRow("bug-report text") << QStringLiteral("CommentsBugs") << QStringLiteral("txtBugs");
}

void tst_information::disabledTextsTakeNoFocusNorSelection()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    FrameFixture f;
    ChildWindow &opened = openWindow(*f.frame, window);
    QWidget *text = controlNamed(opened, field);
    QWidget *button = closingButton(opened);
    QVERIFY(!text->isEnabled());

    // Qt ignores a request for focus on a disabled widget, so the focus stays on the button that
    // had it when the window opened.
    text->setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), button);
    // The button is the window's one stop for the focus, so Tab and Shift+Tab both lead back to
    // it. A text that took the focus would show up in one direction or the other.
    QTest::keyClick(button, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), button);

    // A double-click on a word selects nothing.
    auto *scrolling = qobject_cast<QAbstractScrollArea *>(text);
    // A scrolling box receives the mouse on its viewport, the inner widget that shows the text,
    // whereas a line edit receives it directly.
    QWidget *surface = scrolling ? scrolling->viewport() : text;
    QTest::mouseDClick(surface, Qt::LeftButton, {}, QPoint(20, 8));
    QCOMPARE(QApplication::focusWidget(), button);
    if (const auto *box = qobject_cast<MultiLineTextBox *>(text))
        QVERIFY(box->selectedText().isEmpty());
    else
        QVERIFY(!qobject_cast<QLineEdit *>(text)->hasSelectedText());
}

void tst_information::textColours_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("colour");
    // The captions in About follow the desktop's selection colour, so the expected value is read
    // from the palette. The colours in the other two windows are fixed.
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    // The row's name joins window and control, which keeps it unique although Frame1 occurs in two
    // windows.
    const auto row = [](const char *window, const char *control, const QColor &colour) {
        QTest::addRow("%s %s", window, control)
            << QString::fromLatin1(window) << QString::fromLatin1(control) << colour;
    };
    row("About", "Frame1", highlight);
    row("About", "Frame2", highlight);
    row("AboutNumero", "Frame1", QColor(192, 0, 0));
    row("AboutNumero", "Text1", QColor(0, 128, 0)); // disabled, and green all the same
    row("AboutNumero", "lblWebLink", QColor(0, 0, 255));
    row("CommentsBugs", "frmComments", QColor(255, 0, 0));
    row("CommentsBugs", "frmBugs", QColor(255, 0, 0));
    row("CommentsBugs", "Label1", QColor(0, 0, 255));
}

void tst_information::textColours()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QColor, colour);
    FrameFixture f;
    // Comparing the helper's answer with an empty string, rather than testing a flag, makes a
    // failure print the mismatch itself.
    QCOMPARE(drawnColourMismatch(controlNamed(openWindow(*f.frame, window), control), colour),
             QString());
}

void tst_information::borders_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("minimise");
    QTest::newRow("About") << QStringLiteral("About") << false;
    QTest::newRow("What Is Numerology?") << QStringLiteral("AboutNumero") << false;
    QTest::newRow("Comments And Bug Reports") << QStringLiteral("CommentsBugs") << true;
}

void tst_information::borders()
{
    QFETCH(QString, window);
    QFETCH(bool, minimise);
    FrameFixture f;
    QMdiSubWindow *sub = openWindow(*f.frame, window).subWindow();
    flushEvents();
    const Qt::WindowFlags flags = sub->windowFlags();
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minimise);
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    // Copies of an icon share one cache key, so this asks whether it is the very same icon and not
    // whether two pictures look alike.
    QCOMPARE(sub->windowIcon().cacheKey(), programIcon().cacheKey()); // not Qt's logo

    // Not resizable, and a double-click on the title does not maximise it.
    QCOMPARE(sub->minimumSize(), sub->maximumSize());
    doubleClickTitleBar(sub);
    flushEvents();
    QVERIFY(!sub->isMaximized());
}

// Ampersands are compared as part of the text, since they mark the letter that works with Alt: the
// comments window has "&OK", while About has a plain "OK".
void tst_information::captions_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control"); // empty: the window itself
    QTest::addColumn<QString>("caption");

    const auto row = [](const char *window, const char *control, const char *caption) {
        // An empty name starts with the terminating zero, so the test on its first character picks
        // the word "caption" for the window's own row.
        QTest::addRow("%s %s", window, *control ? control : "caption")
            << QString::fromLatin1(window) << QString::fromLatin1(control)
            << QString::fromLatin1(caption);
    };
    row("About", "", "About Velmora 2.0");
    row("About", "Frame1", "Velmora 2.0");
    row("About", "Frame2", "Please Note");
    row("About", "cmdOK", "OK");
    row("About", "cmdHomepage", "REFERENCES");
    row("AboutNumero", "", "What Is Numerology?");
    row("AboutNumero", "Frame1", "Numerology - The Science Of Numbers");
    row("AboutNumero", "Command1", "&Close");
    row("CommentsBugs", "", "Comments And Bug Reports - Velmora 2.0");
    row("CommentsBugs", "frmComments", "Do You Have Any Comments?");
    row("CommentsBugs", "frmBugs", "Have You Found A Bug?");
    row("CommentsBugs", "cmdOK", "&OK");
}

void tst_information::captions()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    FrameFixture f;
    ChildWindow &opened = openWindow(*f.frame, window);
    if (control.isEmpty()) {
        // The form and the subwindow that carries its title bar each have a title, and the user
        // sees the second, so both must agree.
        QCOMPARE(opened.windowTitle(), caption);
        QCOMPARE(opened.subWindow()->windowTitle(), caption);
    } else {
        QCOMPARE(captionOf(controlNamed(opened, control)), caption);
    }
}

// Places are in twips, 15 to the pixel, and each number here divides evenly: About's client area
// of 5730 by 3555 is 382 by 237 pixels.
void tst_information::geometry_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control"); // empty: the window's client area
    QTest::addColumn<QString>("container"); // empty: the window
    QTest::addColumn<QRect>("place");

    const auto row
        = [](const char *window, const char *control, const char *container, QRect place) {
              QTest::addRow("%s %s", window, *control ? control : "client area")
                  << QString::fromLatin1(window) << QString::fromLatin1(control)
                  << QString::fromLatin1(container) << place;
          };
    // clang-format off
    row("About",        "",              "",            Twips::rect(0,    0,    5730, 3555));
    row("About",        "cmdOK",         "",            Twips::rect(4200, 3000, 1380, 345));
    row("About",        "picIcon",       "",            Twips::rect(120,  240,  540,  540));
    row("About",        "Frame1",        "",            Twips::rect(720,  120,  4815, 2055));
    // Measured from the window, although the text appears inside Frame1: the container column is
    // empty, so it counts as the window's own child.
    row("About",        "txtAbout",      "",            Twips::rect(960,  480,  4335, 1455));
    row("About",        "Frame2",        "",            Twips::rect(120,  2280, 3735, 1215));
    row("About",        "txtDisclaimer", "",            Twips::rect(240,  2520, 3495, 855));
    row("About",        "cmdHomepage",   "",            Twips::rect(4080, 2520, 1575, 375));
    row("AboutNumero",  "",              "",            Twips::rect(0,    0,    6975, 5520));
    row("AboutNumero",  "Frame1",        "",            Twips::rect(120,  120,  6735, 4455));
    row("AboutNumero",  "Text1",         "",            Twips::rect(360,  480,  6255, 3855));
    row("AboutNumero",  "Command1",      "",            Twips::rect(5280, 4800, 1455, 495));
    row("AboutNumero",  "lblWebLink",    "",            Twips::rect(480,  4920, 3375, 375));
    row("CommentsBugs", "",              "",            Twips::rect(0,    0,    5430, 4305));
    row("CommentsBugs", "cmdOK",         "",            Twips::rect(3960, 3720, 1335, 495));
    row("CommentsBugs", "frmComments",   "",            Twips::rect(120,  120,  5175, 1095));
    row("CommentsBugs", "frmBugs",       "",            Twips::rect(120,  1440, 5175, 2055));
    // Measured from the frame that holds it: 240, 480 is 16, 32 pixels inside frmComments, which
    // itself starts at 8, 8 in the window.
    row("CommentsBugs", "txtComments",   "frmComments", Twips::rect(240,  480,  4695, 375));
    row("CommentsBugs", "txtBugs",       "frmBugs",     Twips::rect(120,  360,  4935, 1455));
    row("CommentsBugs", "Label1",        "",            Twips::rect(120,  3720, 3135, 375));
    // clang-format on
}

void tst_information::geometry()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, container);
    QFETCH(QRect, place);
    FrameFixture f;
    ChildWindow &opened = openWindow(*f.frame, window);
    flushEvents();
    if (control.isEmpty()) {
        // Only the size counts for the window itself; the 0, 0 in its row is a filler. The form
        // being the subwindow's inner widget is what makes its size the client area.
        QCOMPARE(opened.size(), place.size());
        QCOMPARE(opened.subWindow()->widget(), &opened);
        return;
    }
    // The row's key is not the form's object name, so the name is taken from the open window.
    const QString containerName = container.isEmpty() ? opened.objectName() : container;
    QCOMPARE(controlPlaceMismatch(&opened, control, containerName, place), QString());
}

void tst_information::textsLieWithinTheirFrames_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("frame");
    QTest::newRow("description") << QStringLiteral("About") << QStringLiteral("txtAbout")
                                 << QStringLiteral("Frame1");
    QTest::newRow("disclaimer") << QStringLiteral("About") << QStringLiteral("txtDisclaimer")
                                << QStringLiteral("Frame2");
    QTest::newRow("numerology text")
        << QStringLiteral("AboutNumero") << QStringLiteral("Text1") << QStringLiteral("Frame1");
}

void tst_information::textsLieWithinTheirFrames()
{
    QFETCH(QString, window);
    QFETCH(QString, text);
    QFETCH(QString, frame);
    FrameFixture f;
    ChildWindow &opened = openWindow(*f.frame, window);
    QWidget *box = controlNamed(opened, text);
    // Each geometry is relative to the widget's parent, so the two can be compared only because
    // text and frame share one. For the description, 64 to 353 across lies within the frame's 48
    // to 369.
    QVERIFY(controlNamed(opened, frame)->geometry().contains(box->geometry()));
    // Drawn in front of the frame, so the text is what shows there.
    QWidget *shown = opened.childAt(box->geometry().center());
    // childAt() returns the innermost widget at the point, which for a text box may be its
    // viewport. That counts as the box, while the frame would mean that the box lies behind it.
    QVERIFY(shown == box || box->isAncestorOf(shown));
}

void tst_information::longTexts_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("multiLine"); // every line ends with CR LF
    QTest::addColumn<int>("length"); // -1: any
    QTest::addColumn<int>("lines"); // -1: any
    QTest::addColumn<int>("paragraphs"); // 0: not divided by empty lines
    QTest::addColumn<int>("longestLine"); // 0: any
    QTest::addColumn<int>("beforeAddress"); // -1: no contact address; else it ends the text
    QTest::addColumn<QString>("opening");

    // The numbers must be given in the order of the columns above. Several are plain integers side
    // by side, so the compiler does not notice two that are swapped.
    const auto row
        = [](const char *name, const char *window, const char *field, bool multiLine, int length,
             int lines, int paragraphs, int longestLine, int beforeAddress, const char *opening) {
              QTest::newRow(name) << QString::fromLatin1(window) << QString::fromLatin1(field)
                                  << multiLine << length << lines << paragraphs << longestLine
                                  << beforeAddress << QString::fromLatin1(opening);
          };
    row("description", "About", "txtAbout", true, 441, 8, 0, 0, -1,
        "This computer program is your personal Numerologer.");
    row("disclaimer", "About", "txtDisclaimer", true, 615, 14, 0, 0, -1,
        "This software is provided 'as is' and comes \r\nwith no warranty either specified, or "
        "implied.");
    row("numerology text", "AboutNumero", "Text1", true, 954, -1, 5, 90, -1,
        "Numerology is a study of numbers and their influence on our life.");
    // The length is left open for texts that end with the contact address. The position of the
    // address fixes the length of everything before it instead.
    row("bug-report text", "CommentsBugs", "txtBugs", true, -1, 5, 0, 0, 253,
        "Despite all my efforts to make this software error free, \r\nsome bugs might have "
        "crept in.");
    // The opening is the whole text before the address: "Send all your comments to " has 26
    // characters, the position expected.
    row("comments line", "CommentsBugs", "txtComments", false, -1, 1, 0, 0, 26,
        "Send all your comments to ");
}

void tst_information::longTexts()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(bool, multiLine);
    QFETCH(int, length);
    QFETCH(int, lines);
    QFETCH(int, paragraphs);
    QFETCH(int, longestLine);
    QFETCH(int, beforeAddress);
    QFETCH(QString, opening);
    FrameFixture f;
    const QString text = textOf(controlNamed(openWindow(*f.frame, window), field));

    QVERIFY2(text.startsWith(opening), qPrintable(text.left(opening.size())));
    if (length >= 0)
        QCOMPARE(text.size(), length);
    for (const QChar c : text) {
        // Allows printable ASCII and the two line-break characters. A no-break space, for
        // instance, fails and is reported as U+00a0.
        const bool plain = (c >= u' ' && c <= u'~') || c == u'\r' || c == u'\n';
        QVERIFY2(plain, qPrintable(QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QChar(u'0'))));
    }

    QStringList textLines;
    if (multiLine) {
        QVERIFY(text.endsWith(QStringLiteral("\r\n")));
        // Once the complete pairs are taken out, a CR or LF that is left had no partner, which
        // means the text mixes kinds of line break.
        QString withoutBreaks = text;
        withoutBreaks.remove(QStringLiteral("\r\n"));
        QVERIFY(!withoutBreaks.contains(u'\r'));
        QVERIFY(!withoutBreaks.contains(u'\n'));
        // The final break is cut off first, because splitting would otherwise add an empty line at
        // the end and put the line count one too high.
        textLines = text.chopped(2).split(QStringLiteral("\r\n"));
    } else {
        QVERIFY(!text.contains(u'\r'));
        QVERIFY(!text.contains(u'\n'));
        textLines = QStringList {text};
    }
    if (lines >= 0)
        QCOMPARE(textLines.size(), lines);
    for (const QString &line : std::as_const(textLines))
        QVERIFY2(longestLine == 0 || line.size() <= longestLine, qPrintable(line));

    // Needs the lines without their breaks, as split above, so that an empty line really has
    // length zero.
    if (paragraphs > 0) {
        // Single empty lines between paragraphs, none before the first or after the last.
        QVERIFY(!textLines.first().isEmpty());
        QVERIFY(!textLines.last().isEmpty());
        int separators = 0;
        // Starts at the second line, since each empty line is compared with the one before it; the
        // first is already known to have text.
        for (qsizetype i = 1; i < textLines.size(); ++i) {
            if (textLines[i].isEmpty()) {
                QVERIFY2(!textLines[i - 1].isEmpty(), "two empty lines in a row");
                ++separators;
            }
        }
        // Paragraphs are one more than the gaps between them: the numerology text needs four empty
        // lines for its five.
        QCOMPARE(separators + 1, paragraphs);
    }

    const QString address = QString::fromLatin1(InformationTexts::ContactAddress);
    if (beforeAddress >= 0) {
        QVERIFY(address.contains(u'@'));
        // indexOf() finds the first occurrence, so an earlier mention of the address would fail
        // here even if the text also ended with it.
        QCOMPARE(text.indexOf(address), beforeAddress);
        QVERIFY(textLines.last().endsWith(address));
    } else {
        QVERIFY(!text.contains(address));
    }
}

void tst_information::hardWrappedLinesFitTheirBoxes_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::newRow("description") << QStringLiteral("About") << QStringLiteral("txtAbout");
    QTest::newRow("disclaimer") << QStringLiteral("About") << QStringLiteral("txtDisclaimer");
    QTest::newRow("numerology text") << QStringLiteral("AboutNumero") << QStringLiteral("Text1");
    QTest::newRow("bug-report text") << QStringLiteral("CommentsBugs") << QStringLiteral("txtBugs");
}

// At 96 dpi, in the faces the windows use, no line that the text breaks itself wraps again.
void tst_information::hardWrappedLinesFitTheirBoxes()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    FrameFixture f;
    auto *box = qobject_cast<MultiLineTextBox *>(controlNamed(openWindow(*f.frame, window), field));
    QVERIFY(box);
    flushEvents();
    // The widths below are in pixels and change with the resolution, so a run at another setting
    // stops here rather than reporting misleading overflows.
    QCOMPARE(box->logicalDpiX(), 96);

    const QFontMetrics metrics(box->font());
    // The document keeps its margin on both sides of the text. Rounding it up errs towards less
    // room: a margin of 3.5 would take off 8 pixels, not 7.
    const int room = box->viewport()->width() - 2 * qCeil(box->document()->documentMargin());
    const QStringList lines = box->text().chopped(2).split(QStringLiteral("\r\n"));
    for (const QString &line : lines) {
        // A blank at the end of a line never makes it wrap.
        const int width = metrics.horizontalAdvance(line.trimmed());
        QVERIFY2(width <= room,
                 qPrintable(QStringLiteral("%1 px in %2: %3").arg(width).arg(room).arg(line)));
    }
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        // Called for its side effect, as the rectangle is not used: the document lays out text
        // lazily, and asking for a block's rectangle makes it do so. A block not yet laid out has
        // no lines and would pass the next check unexamined.
        box->document()->documentLayout()->blockBoundingRect(block);
        // Checks the real layout after the measured widths, so a wrap that the sum above does not
        // foresee is still found.
        QVERIFY2(block.layout()->lineCount() <= 1, qPrintable(block.text()));
    }
}

void tst_information::referencesOkShowsNoIconWhereButtonsHaveIcons()
{
    // Declared before the fixture, so it is in force while the windows and the message are made
    // and is destroyed only after the frame is gone.
    const ButtonIconsStyle desktopStyle;
    FrameFixture f;
    openWindow(*f.frame, "About");
    f.frame->windows().about->cmdHomepage->click();
    QCOMPARE(f.platform.messageBoxes.size(), 1);
    QVERIFY(!f.platform.messageBoxes.first().buttonIcons);
}

VELMORA_TEST_MAIN(tst_information)
#include "tst_information.moc"
