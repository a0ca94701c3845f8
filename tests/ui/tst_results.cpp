/*
 * Runs readings through a real frame window the way a user would, with menu commands, typed names
 * and key presses, and then checks which windows are open, where the focus is, how controls are
 * placed and what can be edited. A test builds its own FrameFixture on the stack, gets to its
 * window through predict, one of its two wrappers or a support helper, and reads the state back
 * through the frame. Because the fixture is local to the test, it is destroyed before cleanup
 * looks for windows left behind. Slots ending in _data fill the table for the slot of the same
 * name, which Qt Test then runs once per row with a new fixture each time.
 */
#include "frmentry.h"
#include "frmerror.h"
#include "frmprediction.h"
#include "multilinetextbox.h"
#include "selectedtext.h"
#include "testsupport.h"
#include "twips.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

// The two windows a Predict leaves open: the predictions window with its locked reading boxes,
// and the suggestion window that leads back to a fresh entry window.
class tst_results : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test knows this slot by its name and calls it after each test function and each data row,
    // also when that one failed.
    void cleanup();

    void predictionsWindowOpens();
    void minimisingLeavesThePredictionsOpen();
    void closingPredictions_data();
    void closingPredictions();
    void predictionsTabOrder();
    void predictionsFaces();
    void predictionsControlPlaces_data();
    void predictionsControlPlaces();
    void lockedBoxIgnoresEditingKeys_data();
    void lockedBoxIgnoresEditingKeys();
    void lockedBoxStillSelectsAndTakesTheProgramsText_data();
    void lockedBoxStillSelectsAndTakesTheProgramsText();
    void readingsWrapAndScrollOnlyVertically();
    void boxesWrapAtWordBoundaries_data();
    void boxesWrapAtWordBoundaries();

    void suggestionClosesThePredictions();
    void suggestionWindowOpens();
    void messageCanBeEdited();
    void closingSuggestion_data();
    void closingSuggestion();
    void suggestionControlPlaces_data();
    void suggestionControlPlaces();

    void accessKeysActInTheSameEvent_data();
    void accessKeysActInTheSameEvent();
};

namespace {

// The seven reading boxes, in the order Tab visits them after the Close button.
const QStringList ReadingBoxes
    = {"txtNamePrediction", "txtLuckyColours", "txtJewels", "txtDOBPrediction",
       "txtLuckyDays",      "txtBirthNumber",  "txtPeriods"};

// A reading from File > New through Predict, as the user asks for it.
void predict(MDIForm1 &frame, const QString &name, int month = 0, int day = 1)
{
    // File > New has to come first, since it opens the entry window used by the following lines.
    // The month is passed on as a zero-based list row, while the day is counted from 1 and lowered
    // by one: month 8 with day 27 selects rows 8 and 26.
    menuCommand(frame, "mnuNew")->trigger();
    QTest::keyClicks(frame.windows().entry->txtName, name);
    frame.windows().entry->lstMonth->setCurrentRow(month);
    frame.windows().entry->lstDate->setCurrentRow(day - 1);
    frame.windows().entry->cmdPredict->click();
}

// Gives null when Predict did not lead to the predictions window, so that a caller's QVERIFY
// reports a failed test before the pointer is used. The defaults choose the first row of both
// lists. The pointer belongs to the frame's window and should not be used once that window has
// closed.
frmPrediction *predictionsFor(MDIForm1 &frame, const QString &name = QStringLiteral("Ann"),
                              int month = 0, int day = 1)
{
    predict(frame, name, month, day);
    return frame.windows().prediction.isLoaded() ? &*frame.windows().prediction : nullptr;
}

// Works for names that Predict turns down; the date stays at the first row of both lists. Null
// means that no suggestion appeared, which callers check first.
frmError *suggestionFor(MDIForm1 &frame, const QString &name)
{
    predict(frame, name);
    return frame.windows().suggestion.isLoaded() ? &*frame.windows().suggestion : nullptr;
}

// Takes the two kinds of reading box, the single-line birth number and the multi-line others. Any
// other widget would make the second cast null, so pass nothing else.
void selectAllOf(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->selectAll();
    else
        qobject_cast<MultiLineTextBox *>(box)->selectAll();
}

// The object names of the child windows that are open, in the order they were made.
QStringList openWindows(const MDIForm1 &frame)
{
    // A child window object can exist without being loaded, so finding it under the frame is not
    // enough to count it as open.
    QStringList open;
    for (const ChildWindow *window : frame.findChildren<ChildWindow *>()) {
        if (window->isLoaded())
            open << window->objectName();
    }
    return open;
}

// The bottom of the text's last line, measured from the top of the box's viewport.
int bottomOfLastLine(const MultiLineTextBox *box)
{
    // This is a cursor of its own on the document, so measuring moves neither the box's caret nor
    // its scroll position. The result is in viewport coordinates and therefore shrinks as the box
    // is scrolled down: a line ending at 150 ends at 110 after scrolling by 40.
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    return box->cursorRect(end).bottom();
}

} // namespace

void tst_results::cleanup()
{
    verifyNoTopLevelWindowLeft();
}

// Checks the window as it first appears for a short valid name and the first row of both date
// lists, the case in which the birth number is 1.
void tst_results::predictionsWindowOpens()
{
    FrameFixture f;
    frmPrediction *window = predictionsFor(*f.frame);
    QVERIFY(window);

    QCOMPARE(window->subWindow()->windowTitle(), QStringLiteral("Predictions - Velmora 2.0"));
    QCOMPARE(f.frame->activeChildWindow(), window);
    QCOMPARE(focusedControl(), QStringLiteral("cmdClose"));
    QVERIFY(!menuCommand(*f.frame, "mnuNew")->isEnabled());
    QVERIFY(!window->lblHomePageAddress->text().isEmpty());
    QCOMPARE(window->lblHomePageAddress->toolTip(), window->lblHomePageAddress->text());
    QCOMPARE(window->cmdClose->text(), QStringLiteral("&Close"));
    QCOMPARE(window->cmdClose->toolTip(), QStringLiteral("Click Here To Close This Window"));

    // The window frame belongs to the MDI subwindow around the form, so the title bar buttons are
    // read from there and not from the form itself.
    const Qt::WindowFlags flags = window->subWindow()->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    // The form's size is given in twips, 1440 to the inch. At 96 dots per inch that is 15 to the
    // pixel, which makes 7695 by 7965 come to 513 by 531 pixels.
    QCOMPARE(window->size(), Twips::size(7695, 7965));
    QMdiSubWindow *sub = window->subWindow();
    QCOMPARE(sizeGivesWay(sub), QString());

    QCOMPARE(window->txtBirthNumber->text(), QStringLiteral("1"));
    QVERIFY(window->txtBirthNumber->alignment() & Qt::AlignHCenter);
    QCOMPARE(window->txtBirthNumber->maxLength(), 1);
    // The birth number stands out in a larger face than the readings around it.
    QCOMPARE(window->txtBirthNumber->fontInfo().pointSizeF(), 12.0);
    QCOMPARE(window->txtLuckyDays->fontInfo().pointSizeF(), 9.75);
}

// A minimised window still counts as open: it stays loaded, is included in the window count and
// keeps File > New disabled.
void tst_results::minimisingLeavesThePredictionsOpen()
{
    FrameFixture f;
    frmPrediction *window = predictionsFor(*f.frame);
    QVERIFY(window);
    window->subWindow()->showMinimized();
    QVERIFY(window->subWindow()->isMinimized());
    QVERIFY(f.frame->windows().prediction.isLoaded());
    QCOMPARE(f.openWindowCount(), 1);
    QVERIFY(!menuCommand(*f.frame, "mnuNew")->isEnabled());
}

// The text in the column selects the branch taken in the test; the last row has no branch of its
// own and falls into the final else, which presses Alt+C.
void tst_results::closingPredictions_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close button") << "button";
    QTest::newRow("close box") << "close box";
    QTest::newRow("access key C") << "Alt+C";
}

void tst_results::closingPredictions()
{
    QFETCH(QString, how);

    FrameFixture f;
    frmPrediction *window = predictionsFor(*f.frame);
    QVERIFY(window);
    // The key goes to whichever widget has the focus, as it would from a keyboard, and has to find
    // its way from there to the button whose caption marks C.
    if (how == QLatin1String("button"))
        QTest::mouseClick(window->cmdClose, Qt::LeftButton);
    else if (how == QLatin1String("close box"))
        window->subWindow()->close();
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);

    // QTRY_VERIFY keeps the event loop running while it waits, so a close that is completed after
    // the click or key press still passes. From here on the old pointer is not read again; the
    // next step assigns a new one.
    QTRY_VERIFY(!f.frame->windows().prediction.isLoaded());
    QVERIFY(menuCommand(*f.frame, "mnuNew")->isEnabled());
    QCOMPARE(f.openWindowCount(), 0);

    // The next reading comes in a fresh window.
    window = predictionsFor(*f.frame, QStringLiteral("PPPPA"), 1, 29);
    // The second reading uses another name and date on purpose. Day 29 gives birth number 2 where
    // the first window's day 1 gives 1, so text carried over from the closed window would show up.
    QVERIFY(window);
    QVERIFY(window->txtNamePrediction->text().startsWith("Your Characteristic Number is 24 - "));
    QCOMPARE(window->txtBirthNumber->text(), QStringLiteral("2"));
}

// Follows the focus once around the whole window, which also shows that Tab moves on from the
// multi-line boxes instead of being taken as text.
void tst_results::predictionsTabOrder()
{
    FrameFixture f;
    QVERIFY(predictionsFor(*f.frame));
    QCOMPARE(focusedControl(), QStringLiteral("cmdClose"));

    QStringList forward;
    // The bound is inclusive to get one press more than there are boxes: with seven boxes, eight
    // presses visit them all and come back to the Close button.
    for (qsizetype press = 0; press <= ReadingBoxes.size(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << focusedControl();
    }
    QCOMPARE(forward, ReadingBoxes + QStringList {"cmdClose"});

    // The focus is on the Close button again here, so one step backwards has to wrap around to the
    // last box, txtPeriods.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedControl(), ReadingBoxes.last());
}

void tst_results::predictionsFaces()
{
    FrameFixture f;
    frmPrediction *window = predictionsFor(*f.frame);
    QVERIFY(window);

    // Every control in 9.75-point MS Sans Serif but the birth number and the home-page label.
    QStringList faces;
    // The search is recursive and takes in the inner widgets of the controls too, such as
    // viewports and scroll bars. Mismatches are collected rather than checked one at a time, so a
    // failing run lists them all together with their fonts.
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        const QFont font = control->font();
        const qreal points = control == window->txtBirthNumber ? 12
            : control == window->lblHomePageAddress            ? 14.25
                                                               : 9.75;
        // Comparing these sizes with == works because 9.75, 12 and 14.25 are multiples of a
        // quarter and are held exactly in binary. The 14.25 case also decides which of the two
        // font families is expected.
        if (font.pointSizeF() != points
            || font != (points == 14.25 ? arial(points) : msSansSerif(points)))
            faces << control->objectName() + u' ' + font.toString();
    }
    QCOMPARE(faces, QStringList());

    // Each face is asked for by a name that is installed, its own or its stand-in's, so that
    // no window waits for a search of the system's fonts.
    for (const QFont &face : {msSansSerif(9.75), arial(14.25)})
        QCOMPARE(QFontInfo(face).family(), face.family());
}

// The row name is the control's object name, which the test uses to find it. The numbers are left,
// top, width and height within the named container, so txtNamePrediction at 240, 360 is measured
// from the corner of frmNamePrediction and not from the window.
void tst_results::predictionsControlPlaces_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("place");
    const auto row = addControlPlaceRow;

    // clang-format off
    row("frmNamePrediction",        "frmPrediction",            120, 120, 3375, 2295);
    row("txtNamePrediction",        "frmNamePrediction",        240, 360, 2895, 1695);
    row("frmLuckyInfo",             "frmPrediction",            3720, 120, 3855, 3615);
    row("frmBirthNumber",           "frmLuckyInfo",             240, 240, 3375, 915);
    row("txtBirthNumber",           "frmBirthNumber",           1680, 360, 255, 375);
    row("frmLuckyColors",           "frmLuckyInfo",             240, 1200, 3375, 1095);
    row("txtLuckyColours",          "frmLuckyColors",           240, 360, 2895, 615);
    row("frmLuckyDays",             "frmLuckyInfo",             240, 2350, 3375, 1155);
    row("txtLuckyDays",             "frmLuckyDays",             240, 360, 2895, 615);
    row("frmLuckyRocks",            "frmPrediction",            120, 2470, 3375, 1155);
    row("txtJewels",                "frmLuckyRocks",            240, 360, 2895, 615);
    row("frmPeriod",                "frmPrediction",            240, 3840, 7215, 1095);
    // This box is a child of the window and not of the frame it appears in, so its place is in
    // window coordinates. It still has to fit: its right edge, 480 + 6735 = 7215, lies within the
    // frame's 240 + 7215 = 7455, and its bottom, 4200 + 615 = 4815, within 3840 + 1095 = 4935.
    row("txtPeriods",               "frmPrediction",            480, 4200, 6735, 615);
    row("frmDateOfBirthPrediction", "frmPrediction",            120, 5040, 7455, 2175);
    row("txtDOBPrediction",         "frmDateOfBirthPrediction", 240, 360, 6975, 1695);
    row("lblHomePageAddress",       "frmPrediction",            240, 7440, 3372, 372);
    row("cmdClose",                 "frmPrediction",            6360, 7440, 1215, 375);
    // clang-format on
}

void tst_results::predictionsControlPlaces()
{
    QFETCH(QString, container);
    QFETCH(QRect, place);

    FrameFixture f;
    frmPrediction *window = predictionsFor(*f.frame);
    QVERIFY(window);
    QCOMPARE(controlPlaceMismatch(window, container, place), QString());

    // The data tag doubles as the object name, so renaming a row without renaming the control
    // breaks the lookup.
    const QWidget *control = window->findChild<QWidget *>(QTest::currentDataTag());
    if (control == window->txtPeriods) {
        // It lies over its frame and is drawn in front of it.
        QVERIFY(window->frmPeriod->geometry().contains(place));
        // childAt gives the innermost widget on top at that point. For a multi-line box that is
        // normally its viewport, so a descendant of the box is accepted as well; getting the frame
        // instead would mean that the frame covers the box.
        const QWidget *seen = window->childAt(place.center());
        QVERIFY(seen && (seen == control || control->isAncestorOf(seen)));
    }
}

// Combines each of the seven boxes with ten keystrokes, 70 rows in all. They cover typing,
// deleting, pasting and cutting, the last two both by the Ctrl shortcuts and by the older Insert
// and Delete ones.
void tst_results::lockedBoxIgnoresEditingKeys_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QKeySequence>("keys");

    const QList<std::pair<const char *, QKeySequence>> keystrokes = {
        {"a letter", QKeySequence(Qt::Key_X)},
        {"a digit", QKeySequence(Qt::Key_7)},
        {"Space", QKeySequence(Qt::Key_Space)},
        {"Return", QKeySequence(Qt::Key_Return)},
        {"Backspace", QKeySequence(Qt::Key_Backspace)},
        {"Delete", QKeySequence(Qt::Key_Delete)},
        {"Ctrl+V", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"Shift+Insert", QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
        {"Ctrl+X", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {"Shift+Delete", QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
    };
    for (const QString &box : ReadingBoxes) {
        for (const auto &[name, keys] : keystrokes)
            QTest::addRow("%s, %s", qPrintable(box), name) << box << keys;
    }
}

// Sends the keystroke twice, first with something selected and then with a bare caret, because
// replacing or cutting a selection and editing at the caret are different paths through a text
// box.
void tst_results::lockedBoxIgnoresEditingKeys()
{
    QFETCH(QString, box);
    QFETCH(QKeySequence, keys);

    FrameFixture f;
    frmPrediction *window = predictionsFor(*f.frame);
    QVERIFY(window);
    QWidget *control = window->findChild<QWidget *>(box);
    QVERIFY(control);
    // The paste keystrokes need something on the clipboard; with nothing to paste, the text would
    // stay the same even in a box that accepts it.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));

    const QString before = textOf(control);
    // An empty box would pass the deleting keystrokes without proving anything.
    QVERIFY(!before.isEmpty());
    control->setFocus();
    QCOMPARE(focusedControl(), box);

    // Once on the whole text selected, once at the caret in the middle of it.
    selectAllOf(control);
    QTest::keySequence(control, keys);
    QCOMPARE(textOf(control), before);

    // Ctrl+Home reaches the start of a multi-line text, and plain Home serves the single-line box,
    // so the pair works for both kinds. The move also drops the selection. One step to the right
    // then leaves a character before the caret for Backspace to take and, in the longer texts, one
    // after it for Delete.
    QTest::keyClick(control, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(control, Qt::Key_Home);
    QTest::keyClick(control, Qt::Key_Right);
    QTest::keySequence(control, keys);
    QCOMPARE(textOf(control), before);
}

void tst_results::lockedBoxStillSelectsAndTakesTheProgramsText_data()
{
    QTest::addColumn<QString>("box");
    for (const QString &box : ReadingBoxes)
        QTest::newRow(qPrintable(box)) << box;
}

// Being locked must stop the user's editing only: selecting with the keyboard still works, and a
// replacement made from code still changes the text.
void tst_results::lockedBoxStillSelectsAndTakesTheProgramsText()
{
    QFETCH(QString, box);

    FrameFixture f;
    frmPrediction *window = predictionsFor(*f.frame);
    QVERIFY(window);
    QWidget *control = window->findChild<QWidget *>(box);
    QVERIFY(control);
    const QString before = textOf(control);
    control->setFocus();

    QTest::keyClick(control, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(control, Qt::Key_Home);
    // Three steps are more than the birth number has characters. There left(3) yields the whole
    // "1" and mid(3) nothing, so the box is expected to hold just "Q" afterwards; a longer reading
    // loses its first three characters to the "Q".
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(control, Qt::Key_Right, Qt::ShiftModifier);
    const auto selection = SelectedText::of(control);
    QVERIFY(selection);
    QCOMPARE(selection->text(), before.left(3));

    selection->replace(QStringLiteral("Q"));
    QCOMPARE(textOf(control), QStringLiteral("Q") + before.mid(3));
}

void tst_results::readingsWrapAndScrollOnlyVertically()
{
    FrameFixture f;
    frmPrediction *window = predictionsFor(*f.frame, QStringLiteral("Ann"), 8, 27); // birth 9
    QVERIFY(window);
    // The window has only just been shown, so pending layout and resize events are handled before
    // scroll bars and widths are measured.
    flushEvents();

    for (MultiLineTextBox *box :
         {window->txtNamePrediction, window->txtLuckyColours, window->txtJewels,
          window->txtDOBPrediction, window->txtLuckyDays, window->txtPeriods}) {
        // The byte array needs a name of its own: the pointer taken from it on the next line is
        // valid only as long as the array lives, and QVERIFY2 wants plain characters.
        const QByteArray nameBytes = box->objectName().toLatin1();
        const char *name = nameBytes.constData();
        QVERIFY2(box->verticalScrollBar()->isVisible(), name);
        QVERIFY2(!box->horizontalScrollBar()->isVisible(), name);
        // A hidden scroll bar could still have a range to move through with the keyboard or a
        // drag; a maximum of 0 rules that out.
        QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
        // Every line of the text fits the width of the box.
        const int width = box->viewport()->width();
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
            // Called for its effect, not its result: a document is laid out lazily, and asking for
            // the block's rectangle makes sure that its lines exist before they are counted.
            // Without it a block further down could report no lines and be passed over.
            box->document()->documentLayout()->blockBoundingRect(block);
            for (int line = 0; line < block.layout()->lineCount(); ++line)
                QVERIFY2(block.layout()->lineAt(line).naturalTextWidth() <= width, name);
        }
    }

    // The longest reading wraps over more lines than the box shows; its end is reached with
    // the vertical scroll bar.
    MultiLineTextBox *dob = window->txtDOBPrediction;
    // With a single block there are no line breaks in the text itself, so more than one line can
    // come from wrapping alone.
    QCOMPARE(dob->document()->blockCount(), 1);
    QVERIFY(dob->document()->firstBlock().layout()->lineCount() > 1);
    QScrollBar *scrollBar = dob->verticalScrollBar();
    // The scroll range follows the layout and may be set a little later, hence the waiting form of
    // the check.
    QTRY_VERIFY(scrollBar->maximum() > 0);
    QCOMPARE(scrollBar->value(), 0);
    // The same measurement is made before and after scrolling: at the top the last line ends below
    // the visible area, and at the scroll bar's maximum it has to end inside it.
    QVERIFY(bottomOfLastLine(dob) > dob->viewport()->height());
    scrollBar->setValue(scrollBar->maximum());
    QVERIFY(bottomOfLastLine(dob) <= dob->viewport()->height());
}

// Three boxes with two texts each make six rows. The boxes include locked ones and the editable
// message, since wrapping should not depend on the lock.
void tst_results::boxesWrapAtWordBoundaries_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("longWord"); // a word wider than the box, which must break too
    const QString words = QStringLiteral(
        "Seven stars rise over the quiet harbour while a lantern sways and the fishermen count "
        "their nets, mending each knot before the tide turns again at dawn.");
    // 160 letters of the widest kind make a word that exceeds the width of any of these boxes. In
    // the row that uses it, ordinary words stand on both sides, so normal breaks are checked in
    // the same text.
    const QString longWord = QString(160, u'm');
    for (const auto &[window, box] :
         {std::pair {"Prediction", "txtNamePrediction"}, std::pair {"Prediction", "txtPeriods"},
          std::pair {"Suggestion", "txtError"}}) {
        QTest::addRow("%s, words", box) << window << box << words << false;
        // Not the only way to treat such a word, but the program's: the box never scrolls
        // sideways, so a word wider than a line goes on over the next lines, broken where the
        // line ends, instead of running past the right edge.
        QTest::addRow("%s, a word longer than a line", box)
            << window << box << words + u' ' + longWord + u' ' + words << true;
    }
}

// Where the lines break: after a space, or inside a word only where that word alone is wider
// than the box.
void tst_results::boxesWrapAtWordBoundaries()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(bool, longWord);
    FrameFixture f;
    // The cast gives null both for a control that was not found and for one of another type, and
    // the next check catches either.
    auto *field = qobject_cast<MultiLineTextBox *>(controlOpenedAsUser(*f.frame, window, box));
    QVERIFY(field);
    field->setText(text);
    flushEvents();

    const int width = field->viewport()->width();
    const QTextBlock block = field->document()->firstBlock();
    field->document()->documentLayout()->blockBoundingRect(block);
    const QTextLayout *layout = block.layout();
    // Three lines or more give at least two breaks to examine; a text that fitted on one line
    // would pass the loop without testing anything.
    QVERIFY(layout->lineCount() > 2);
    int breaksInsideWords = 0;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        QVERIFY2(line.naturalTextWidth() <= width, qPrintable(QString::number(i)));
        // Positions within the block can be used as indexes into the text because the text has no
        // line breaks and so fills a single block. The first line starts no break, and skipping it
        // also keeps start - 1 from going below zero.
        const int start = line.textStart();
        if (i == 0 || text.at(start - 1).isSpace())
            continue;
        // Widens the break position to the whole word around it. In "aa mmmm bb" with a line
        // starting at 5, first goes back to 3 and end forward to 7, so the word is the four
        // characters from 3, "mmmm".
        qsizetype first = start;
        while (first > 0 && !text.at(first - 1).isSpace())
            --first;
        qsizetype end = start;
        while (end < text.size() && !text.at(end).isSpace())
            ++end;
        const QString word = text.sliced(first, end - first);
        QVERIFY2(field->fontMetrics().horizontalAdvance(word) > width,
                 qPrintable(QStringLiteral("line %1 starts inside \"%2\"").arg(i).arg(word)));
        ++breaksInsideWords;
    }
    // Checks both directions: ordinary words must give no break inside a word, and the row with
    // the long word must give at least one.
    QCOMPARE(breaksInsideWords > 0, longWord);
}

// Shows the suggestion directly while the predictions are open, a step that the other tests do not
// take. It has to replace that window, not join it, so the count stays at one and File > New stays
// disabled.
void tst_results::suggestionClosesThePredictions()
{
    FrameFixture f;
    QVERIFY(predictionsFor(*f.frame));

    f.frame->windows().suggestion.show();
    QVERIFY(f.frame->windows().suggestion.isLoaded());
    QVERIFY(!f.frame->windows().prediction.isLoaded());
    QCOMPARE(f.openWindowCount(), 1);
    QVERIFY(!menuCommand(*f.frame, "mnuNew")->isEnabled());
    QCOMPARE(f.frame->activeChildWindow(), &*f.frame->windows().suggestion);
}

// A null name types nothing, so Predict is pressed with the name box empty and the message is the
// one asking for the full name.
void tst_results::suggestionWindowOpens()
{
    FrameFixture f;
    frmError *window = suggestionFor(*f.frame, QString());
    QVERIFY(window);

    QCOMPARE(window->subWindow()->windowTitle(), QStringLiteral("Velmora 2.0 - Kestrane"));
    QCOMPARE(f.frame->activeChildWindow(), window);
    QCOMPARE(focusedControl(), QStringLiteral("Command1"));
    QCOMPARE(window->Command1->text(), QStringLiteral("&Enter Name"));
    QVERIFY(!menuCommand(*f.frame, "mnuNew")->isEnabled());
    QCOMPARE(window->txtError->text(), FullNameWanted);
    QVERIFY(window->txtError->toolTip().isEmpty());
    QVERIFY(!window->lblHomePageAddress->text().isEmpty());
    QCOMPARE(window->lblHomePageAddress->toolTip(), window->lblHomePageAddress->text());

    const Qt::WindowFlags flags = window->subWindow()->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // Unlike the predictions window, this one offers no minimise button; close is the one hint of
    // the three that it has.
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    QCOMPARE(window->size(), Twips::size(4815, 3015));
    QMdiSubWindow *sub = window->subWindow();
    QCOMPARE(sizeGivesWay(sub), QString());

    // The message wraps inside its box, which has no scroll bars.
    QVERIFY(!window->txtError->verticalScrollBar()->isVisible());
    QVERIFY(!window->txtError->horizontalScrollBar()->isVisible());
}

// The counterpart to the locked boxes: the message in the suggestion window takes typing and
// Backspace like ordinary text. This name leads to the message about a name that is too short.
void tst_results::messageCanBeEdited()
{
    FrameFixture f;
    frmError *window = suggestionFor(*f.frame, QStringLiteral("PPPPPPE"));
    QVERIFY(window);
    QCOMPARE(window->txtError->text(), ShortNameWanted);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusedControl(), QStringLiteral("txtError"));
    // The caret is sent to the end first, so that the typed letters land after the message and the
    // expected text can be put together by simple appending.
    QTest::keyClick(window->txtError, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(window->txtError, " now");
    QCOMPARE(window->txtError->text(), ShortNameWanted + QStringLiteral(" now"));
    QTest::keyClick(window->txtError, Qt::Key_Backspace);
    QCOMPARE(window->txtError->text(), ShortNameWanted + QStringLiteral(" no"));

    // Tab leaves the message for the Enter Name button instead of typing into it.
    QTest::keyClick(window->txtError, Qt::Key_Tab);
    QCOMPARE(focusedControl(), QStringLiteral("Command1"));
    QCOMPARE(window->txtError->text(), ShortNameWanted + QStringLiteral(" no"));
}

// In the two access key rows the column holds the object name of the control that has the focus
// when Alt+E is pressed; the test looks the control up by it.
void tst_results::closingSuggestion_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Enter Name button") << "button";
    QTest::newRow("close box") << "close box";
    QTest::newRow("Alt+E on Enter Name") << "Command1";
    QTest::newRow("Alt+E in the message") << "txtError";
}

void tst_results::closingSuggestion()
{
    QFETCH(QString, how);

    FrameFixture f;
    MDIForm1 &frame = *f.frame;
    frmError *window = suggestionFor(frame, QStringLiteral("PPPPPPE"));
    QVERIFY(window);

    // The message is changed before the window closes, so that the end of the test can tell a new
    // message from one kept from before.
    window->txtError->setFocus();
    QTest::keyClick(window->txtError, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(window->txtError, " typed");
    const QString typed = window->txtError->text();
    QCOMPARE(typed, ShortNameWanted + QStringLiteral(" typed"));

    if (how == QLatin1String("button")) {
        QTest::mouseClick(window->Command1, Qt::LeftButton);
    } else if (how == QLatin1String("close box")) {
        window->subWindow()->close();
    } else {
        QWidget *control = window->findChild<QWidget *>(how);
        control->setFocus();
        QCOMPARE(focusedControl(), how);
        // As the user presses it: Alt down, E, Alt up.
        QTest::keyPress(control, Qt::Key_Alt);
        // Alt+E has to reach the Enter Name button even though the frame has a menu bar and an
        // mnuEdit menu. The separate Alt press and release matter because Alt by itself can
        // activate a menu bar, which the checks below rule out.
        QTest::keyClick(control, Qt::Key_E, Qt::AltModifier);
        QTest::keyRelease(control, Qt::Key_Alt, Qt::AltModifier);
        QCOMPARE(window->txtError->text(), typed); // no 'e' typed into the message
        QVERIFY(!frame.findChild<QMenu *>("mnuEdit")->isVisible());
        QVERIFY(!frame.menuBar()->activeAction());
    }

    QTRY_VERIFY(!frame.windows().suggestion.isLoaded());
    QVERIFY(!frame.findChild<QMenu *>("mnuEdit")->isVisible());
    QVERIFY(frame.windows().entry.isLoaded());
    QCOMPARE(f.openWindowCount(), 1);
    // Whichever way the suggestion was closed, it leads to an entry window in its starting state
    // with the focus in the name box, not back to the name that was turned down.
    QCOMPARE(entryState(*frame.windows().entry), FreshEntry);
    QCOMPARE(focusedControl(), QStringLiteral("txtName"));
    QVERIFY(!menuCommand(frame, "mnuNew")->isEnabled());

    // What the user typed went with the window.
    QTest::keyClicks(frame.windows().entry->txtName, "PPPPPPE");
    // The same name brings the same message again, and the compare fails if " typed" is still at
    // its end.
    frame.windows().entry->cmdPredict->click();
    QVERIFY(frame.windows().suggestion.isLoaded());
    QCOMPARE(frame.windows().suggestion->txtError->text(), ShortNameWanted);
}

// Places are relative to the container, as in the table for the predictions window. The message
// box ends at 240 + 4095 = 4335 across and 360 + 1335 = 1695 down, inside its frame of 4575 by
// 1935.
void tst_results::suggestionControlPlaces_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("place");
    const auto row = addControlPlaceRow;

    // clang-format off
    row("frmSuggestion",      "frmError",      120, 0, 4575, 1935);
    row("txtError",           "frmSuggestion", 240, 360, 4095, 1335);
    row("Command1",           "frmError",      3240, 2160, 1455, 615);
    row("lblHomePageAddress", "frmError",      120, 2280, 3015, 495);
    // clang-format on
}

void tst_results::suggestionControlPlaces()
{
    QFETCH(QString, container);
    QFETCH(QRect, place);

    FrameFixture f;
    frmError *window = suggestionFor(*f.frame, QString());
    QVERIFY(window);
    QCOMPARE(controlPlaceMismatch(window, container, place), QString());
}

// openAfter lists the windows expected once the key has been pressed. Predict puts the predictions
// in place of the entry window, Close leaves nothing open, and Enter Name brings the entry window
// back.
void tst_results::accessKeysActInTheSameEvent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("afterPredict");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QStringList>("openAfter");
    QTest::newRow("Alt+P in the entry window")
        << "Ann" << false << Qt::Key_P << QStringList {"frmPrediction"};
    QTest::newRow("Alt+C in the predictions") << "Ann" << true << Qt::Key_C << QStringList {};
    QTest::newRow("Alt+E in the suggestion")
        << "PPPPPPE" << true << Qt::Key_E << QStringList {"frmEntry"};
}

void tst_results::accessKeysActInTheSameEvent()
{
    QFETCH(QString, name);
    QFETCH(bool, afterPredict);
    QFETCH(Qt::Key, key);
    QFETCH(QStringList, openAfter);

    FrameFixture f;
    MDIForm1 &frame = *f.frame;
    // The row for Alt+P cannot use predict, which presses the Predict button itself. It stops
    // after the name has been typed, which relies on a new entry window having the focus in its
    // name box.
    if (afterPredict) {
        predict(frame, name);
    } else {
        frame.findChild<QAction *>("mnuNew")->trigger();
        QTest::keyClicks(QApplication::focusWidget(), name);
    }

    // The command has run by the time the key press has been handled, without waiting for
    // any timer.
    QTest::keyPress(QApplication::focusWidget(), key, Qt::AltModifier);
    // A plain QCOMPARE is needed here. The QTRY form would run the event loop while waiting and so
    // let a command pass that had been put off to a timer.
    QCOMPARE(openWindows(frame), openAfter);
    // The focus widget is asked for again because the press may have closed the window that held
    // the earlier one. Letting the key go completes the keystroke before the fixture is destroyed.
    QTest::keyRelease(QApplication::focusWidget(), key, Qt::AltModifier);
}

// The class with Q_OBJECT is declared in a source file, not a header, so the code generated by moc
// is included at the very end, where the class is already known.
VELMORA_TEST_MAIN(tst_results)
#include "tst_results.moc"
