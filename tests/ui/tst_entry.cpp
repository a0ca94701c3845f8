/*
 * Drives the entry window through the main frame and checks what the user would find. Each test
 * makes its own FrameFixture, triggers mnuNew to load the window, and then acts on the controls
 * with keys, clicks or row changes. The windows are reached through the frame's windows(), and
 * because Predict or the close box unloads the entry window, references to it or its controls hold
 * only until then. Where both lists are set, the month comes before the day, since a change of
 * month rebuilds the day list and puts it back to 1.
 */
#include "darkscheme.h"
#include "frmentry.h"
#include "frmerror.h"
#include "frmprediction.h"
#include "multilinetextbox.h"
#include "testsupport.h"
#include "twips.h"

#include <QAccessible>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>

// The entry window as the user meets it: what a fresh one shows, the month rule, the Predict
// command and the window it leaves open, the keyboard, and the window's layout.
class tst_entry : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void freshWindow();
    // Qt Test runs a slot ending in _data first, then runs the test of the same name once for each
    // row it added, with a fresh fixture each time.
    void monthRule_data();
    void monthRule();
    void predict_data();
    void predict();
    void nameOfAnyLengthIsTotalledWhole();
    void birthReadingFillsItsOwnBoxes();
    void enterDoesNotPredictButAltPDoes();
    void closeBoxGivesNewBack();
    void windowIsFixedWithoutMaximise();
    void controlPlaces_data();
    void controlPlaces();
    void captionColours_data();
    void captionColours();
    void listsLieInFrontOfTheFrame();
    void everyRowShowsItsWholeText();
    void listsShowWholeRowsOnly_data();
    void listsShowWholeRowsOnly();
    void tabGoesRoundTheControls();
};

namespace {

// Indexed from 0, like DaysIn and the rows of lstMonth, so the three must keep the same order:
// Months[1], DaysIn[1] and row 1 are all February.
const QStringList Months = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};

// The days the day list offers for each month; February always has 29, as no year is asked.
constexpr int DaysIn[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

QStringList itemsOf(const QListWidget *list)
{
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items << list->item(row)->text();
    return items;
}

// Day n stands in row n - 1, without a leading zero, which is why predict() selects row day - 1.
QStringList daysUpTo(int last)
{
    QStringList days;
    for (int day = 1; day <= last; ++day)
        days << QString::number(day);
    return days;
}

// Types the text key by key; a character off the keyboard's ASCII keys comes as its text alone,
// as a keyboard layout or an input method would give it.
void typeText(QWidget *control, const QString &text)
{
    // The loop goes by UTF-16 unit, so it suits characters that fit in one. In "Zoë" the Z and the
    // o go through keyClick, while ë (0xEB) takes the other branch.
    for (const QChar character : text) {
        if (character.unicode() < 0x80)
            QTest::keyClick(control, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
    }
}

// Ctrl+click on a list's row: on the chosen row it unchooses it, leaving it the current row.
void ctrlClickRow(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    // The row must be scrolled into view first: visualItemRect() gives its place in the viewport
    // as now scrolled, and a click at the centre of a hidden row would miss it.
    list->scrollToItem(item);
    // An item view takes its mouse events on its viewport, and the rectangle is in the viewport's
    // coordinates too, so the click goes there and not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(item).center());
    // A failure here is recorded but by default leaves only this helper, so the calling test runs
    // on; callers check the selection themselves afterwards.
    QCOMPARE(list->currentRow(), row);
}

// For predict(): February chosen, then unchosen by Ctrl+click, so that no month is chosen
// while February stays the current row.
constexpr int NoMonth = -1;

QString accessibleNameOf(QWidget *control)
{
    // A control without an accessible interface gives an empty name, so the caller's comparison
    // fails with a readable message instead of following a null pointer.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// How the rows a list shows fail to fill its box exactly with whole rows, or empty when they do.
QString partRowsShown(const QListWidget *list)
{
    // The viewport is the area inside the list's border where rows are drawn, so the border does
    // not count as space left unfilled.
    const QRect box = list->viewport()->rect();
    QRect rowsShown;
    QStringList faults;
    for (int row = 0; row < list->count(); ++row) {
        const QRect place = list->visualItemRect(list->item(row));
        // Rows scrolled wholly out of view are no fault and must stay out of the union, or it
        // would grow past the box.
        if (!place.intersects(box))
            continue;
        if (!box.contains(place))
            faults << QStringLiteral("row %1 at %2,%3 %4x%5 is cut off")
                          .arg(row)
                          .arg(place.x())
                          .arg(place.y())
                          .arg(place.width())
                          .arg(place.height());
        // Uniting with the null rectangle it starts from gives the first row's own place. With
        // rows of 15 px at 0 and 15, the union is 30 px high and matches a 30 px box; in a 36 px
        // box it would leave 6 px bare.
        rowsShown |= place;
    }
    // The whole rectangle is compared, so rows narrower than the box fail as well. An empty list
    // fails too, as its union stays null.
    if (rowsShown != box)
        faults << QStringLiteral("the rows shown span %1 px, the box %2 px")
                      .arg(rowsShown.height())
                      .arg(box.height());
    return faults.join(u"; ");
}

} // namespace

void tst_entry::cleanup()
{
    // Qt Test calls this after each test and each data row. The fixture is a local of the test, so
    // it is gone by now even if a check left the test early, and a window still open has outlived
    // its frame.
    verifyNoTopLevelWindowLeft();
}

void tst_entry::freshWindow()
{
    FrameFixture f;
    menuCommand(*f.frame, "mnuNew")->trigger();
    // QVERIFY leaves the test here if the command loaded no window, before the next line reaches
    // through entry.
    QVERIFY(f.frame->windows().entry.isLoaded());
    frmEntry &entry = *f.frame->windows().entry;

    // The space at the end belongs to the title, and the comparison is exact.
    QCOMPARE(entry.subWindow()->windowTitle(), QStringLiteral("Data Entry Form - Velmora 2.0 "));
    QVERIFY(entry.txtName->text().isEmpty());
    QCOMPARE(itemsOf(entry.lstMonth), Months);
    QCOMPARE(selectedIn(entry.lstMonth), QStringList {"January"});
    QCOMPARE(itemsOf(entry.lstDate), daysUpTo(31));
    QCOMPARE(selectedIn(entry.lstDate), QStringList {"1"});
    QCOMPARE(focusedControl(), QStringLiteral("txtName"));
    QCOMPARE(f.frame->activeChildWindow(), &entry);
    // The command stays disabled while the entry window is open, so it cannot be used to open a
    // second one.
    QVERIFY(!menuCommand(*f.frame, "mnuNew")->isEnabled());

    QCOMPARE(entry.txtName->toolTip(), QStringLiteral("Please enter your name here"));
    QCOMPARE(entry.frmDateOfBirth->toolTip(),
             QStringLiteral("Please enter your date of birth information here"));
    QCOMPARE(entry.lblNotNecessary->text(), QStringLiteral("Year Of Birth Is Not Necessary"));
    QCOMPARE(entry.lblNotNecessary->toolTip(), entry.lblNotNecessary->text());
    // The wording of this label is left open: it must hold some text, and its tool tip must repeat
    // it.
    QVERIFY(!entry.lblHomePageAddress->text().isEmpty());
    QCOMPARE(entry.lblHomePageAddress->toolTip(), entry.lblHomePageAddress->text());

    // A text box and a list carry no caption of their own, so these names are what a screen reader
    // can announce for them.
    QCOMPARE(accessibleNameOf(entry.txtName), QStringLiteral("Name"));
    QCOMPARE(accessibleNameOf(entry.lstMonth), QStringLiteral("Month"));
    QCOMPARE(accessibleNameOf(entry.lstDate), QStringLiteral("Date"));
}

void tst_entry::monthRule_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("by"); // "program", "keyboard", or "Ctrl+click" on the month

    for (int month = 0; month < 12; ++month) {
        // By the program, from the nearest earlier month of the same length where there is
        // one (March to May, July to August, ...), so that only the rule can reset the day.
        int from = (month + 11) % 12;
        // Adding 11 modulo 12 steps one month back without going below 0. For May (4) it passes
        // April, with 30 days, and stops at March; for April (3) it goes back past January and
        // December to November (10). The loop ends at the latest when it comes round to the month
        // itself.
        while (from != month && DaysIn[from] != DaysIn[month])
            from = (from + 11) % 12;
        // This happens for February alone, as no other month has 29 days; it is entered from
        // January instead.
        if (from == month)
            from = 0;
        QTest::addRow("%s from %s", qPrintable(Months[month]), qPrintable(Months[from]))
            << from << month << DaysIn[month] << QStringLiteral("program");

        // By the keyboard, one step down from the month before (or up from February).
        const int neighbour = month == 0 ? 1 : month - 1;
        // January is reached from February with the Up key, and the other eleven from the month
        // before with Down. The test picks the key by comparing the two rows.
        QTest::addRow("%s by the keyboard", qPrintable(Months[month]))
            << neighbour << month << DaysIn[month] << QStringLiteral("keyboard");
    }

    // Ctrl+click on the chosen month leaves it current but chooses no month at all, which
    // offers 31 days.
    for (int month : {1, 3})
        QTest::addRow("%s unchosen by Ctrl+click", qPrintable(Months[month]))
            << month << month << 31 << QStringLiteral("Ctrl+click");
}

void tst_entry::monthRule()
{
    QFETCH(int, from);
    QFETCH(int, month);
    QFETCH(int, days);
    QFETCH(QString, by);

    FrameFixture f;
    menuCommand(*f.frame, "mnuNew")->trigger();
    frmEntry &entry = *f.frame->windows().entry;
    entry.lstMonth->setCurrentRow(from);
    // Row 24 is the 25th, which exists in every month, the shortest offering 29 days. Without
    // moving off the 1st here, the last check would pass even if nothing reset the day.
    entry.lstDate->setCurrentRow(24);
    QCOMPARE(selectedIn(entry.lstDate), QStringList {"25"});

    if (by == u"keyboard") {
        // Setting the current row from the program does not move the focus, so it is given to the
        // list as it would be before a user's arrow key.
        entry.lstMonth->setFocus();
        QCOMPARE(focusedControl(), QStringLiteral("lstMonth"));
        QTest::keyClick(entry.lstMonth, month > from ? Qt::Key_Down : Qt::Key_Up);
    } else if (by == u"Ctrl+click") {
        // In these rows from equals month, so the month is already chosen and the click takes the
        // choice away without changing the current row. February and April offer 29 and 30 days,
        // so the list has to grow to 31 for the check below to pass.
        ctrlClickRow(entry.lstMonth, month);
    } else {
        entry.lstMonth->setCurrentRow(month);
    }

    const bool chosen = by != u"Ctrl+click";
    QCOMPARE(selectedIn(entry.lstMonth), chosen ? QStringList {Months[month]} : QStringList());
    QCOMPARE(itemsOf(entry.lstDate), daysUpTo(days));
    // The day goes back to 1 although the 25th exists in the new month as well, and also when both
    // months have the same length.
    QCOMPARE(selectedIn(entry.lstDate), QStringList {"1"});
}

// The month is a row counted from 0, the day is the day itself counted from 1. The rows sit on
// both sides of the limits: totals 9 and 53 bring a suggestion, 10 and 52 a reading.
void tst_entry::predict_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("window");
    // The suggestion message, or the opening of the characteristic reading.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("birthNumber");

    const QString suggestion = QStringLiteral("frmError");
    const QString predictions = QStringLiteral("frmPrediction");

    QTest::newRow("empty name") << "" << 0 << 1 << suggestion << FullNameWanted << "";
    QTest::newRow("no letters at all") << "12 -'." << 5 << 10 << suggestion << FullNameWanted << "";
    QTest::newRow("total 9") << "de" << 0 << 1 << suggestion << FullNameWanted << "";
    // By the totals in the tags P counts 8 and E counts 5, so six P and one E make 48 + 5 = 53.
    // With D in place of E the total is 52, which still gets a reading.
    QTest::newRow("total 53") << "PPPPPPE" << 0 << 1 << suggestion << ShortNameWanted << "";
    QTest::newRow("total 10, January 31")
        << "FB" << 0 << 31 << predictions
        << "Your Characteristic Number is 10 - Symbolised as the wheel of fortune."
        << "4";
    // The space and the 2 add nothing: the total is the same 11 that "Ann" alone gives in the
    // other tests.
    QTest::newRow("total 11 with a space and a digit, December 27")
        << "Ann 2" << 11 << 27 << predictions
        << "Your Characteristic Number is 11 - This is an ominous number to occultists."
        << "9";
    QTest::newRow("total 14 with an accented letter, June 15")
        << "Zoë" << 5 << 15 << predictions
        << "Your Characteristic Number is 14 - This is a number of movement, combination of "
           "people and things, and danger from natural forces, such as tempests, water, air, or "
           "fire."
        << "6";
    // Small letters count like capitals: 8 + 8 + 5 = 21. The birth number adds the digits of the
    // day until one is left, so 19 gives 1 + 9 = 10 and then 1.
    QTest::newRow("total 21, March 19")
        << "ppe" << 2 << 19 << predictions
        << "Your Characteristic Number is 21- This number is symbolised by the picture of 'the "
           "universe,' and it is also called 'the Crown of the Magi.'"
        << "1";
    // The reading expected here names 24, not 33. Totals 46 and 52 below likewise get readings
    // that name a number nine lower, 37 and 43, while 51 gets its own.
    QTest::newRow("total 33, February 29")
        << "PPPPA" << 1 << 29 << predictions
        << "Your Characteristic Number is 24 - This number is fortunate."
        << "2";
    QTest::newRow("total 46, November 23")
        << "PPPPPU" << 10 << 23 << predictions
        << "Your Characteristic Number is 37 - This number has a distinct potency of its own."
        << "5";
    QTest::newRow("total 51, August 8")
        << "PPPPPPC" << 7 << 8 << predictions
        << "Your Characteristic Number is 51 - This number has a very powerful potency of its own."
        << "8";
    QTest::newRow("total 52, April 30")
        << "PPPPPPD" << 3 << 30 << predictions
        << "Your Characteristic Number is 43 - This is an unfortunate number."
        << "3";
    // A missing month does not stop the prediction, as the birth number comes from the day alone:
    // 3 + 0 = 3. Day 30 can be chosen here because 31 days are offered when no month is.
    QTest::newRow("total 10, no month, 30")
        << "FB" << NoMonth << 30 << predictions
        << "Your Characteristic Number is 10 - Symbolised as the wheel of fortune."
        << "3";
}

void tst_entry::nameOfAnyLengthIsTotalledWhole()
{
    FrameFixture f;
    menuCommand(*f.frame, "mnuNew")->trigger();
    QLineEdit *name = f.frame->windows().entry->txtName;
    // A QLineEdit holds 32767 characters unless told otherwise. The letters stand after 40000
    // spaces, so a cut at that length would lose them and leave no letters to total.
    const QString longName = QString(40000, u' ') + QStringLiteral("Ann");
    QGuiApplication::clipboard()->setText(longName);
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(name->text().size(), longName.size());

    // Predict unloads the entry window, so name must not be used after this click.
    f.frame->windows().entry->cmdPredict->click();
    QVERIFY(f.frame->windows().prediction.isLoaded());
    QVERIFY(f.frame->windows().prediction->txtNamePrediction->text().startsWith(
        QStringLiteral("Your Characteristic Number is 11 - ")));
}

void tst_entry::predict()
{
    QFETCH(QString, name);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, window);
    QFETCH(QString, text);
    QFETCH(QString, birthNumber);

    FrameFixture f;
    MDIForm1 &frame = *f.frame;
    menuCommand(frame, "mnuNew")->trigger();
    frmEntry &entry = *frame.windows().entry;
    typeText(entry.txtName, name);
    // Confirms that the typed keys arrived unchanged, the accented letter included, before the
    // total is blamed for a wrong result.
    QCOMPARE(entry.txtName->text(), name);
    if (month == NoMonth) {
        // The month is chosen first because Ctrl+click turns the choice over: on a month not yet
        // chosen it would choose it.
        entry.lstMonth->setCurrentRow(1);
        ctrlClickRow(entry.lstMonth, 1);
        QCOMPARE(selectedIn(entry.lstMonth), QStringList());
    } else {
        entry.lstMonth->setCurrentRow(month);
    }
    // This has to follow the month: a change of month rebuilds the day list and sets it back to 1,
    // which would undo a day chosen earlier.
    entry.lstDate->setCurrentRow(day - 1);
    QCOMPARE(selectedIn(entry.lstDate), QStringList {QString::number(day)});

    // The entry window is unloaded by this click, so entry is a dead reference from here on and
    // the checks go through frame.windows().
    QTest::mouseClick(entry.cmdPredict, Qt::LeftButton);

    QVERIFY(!frame.windows().entry.isLoaded());
    // One window, not two: the suggestion or the prediction takes the place of the entry window,
    // and mnuNew stays disabled meanwhile.
    QCOMPARE(f.openWindowCount(), 1);
    QVERIFY(!menuCommand(frame, "mnuNew")->isEnabled());
    QVERIFY(frame.activeChildWindow());
    QCOMPARE(frame.activeChildWindow()->objectName(), window);

    if (window == QLatin1String("frmError")) {
        QVERIFY(frame.windows().suggestion.isLoaded());
        QVERIFY(!frame.windows().prediction.isLoaded());
        QCOMPARE(frame.windows().suggestion->txtError->text(), text);

        // Closing the suggestion brings a new entry window by itself, so mnuNew is not triggered
        // in this branch.
        frame.windows().suggestion->Command1->click();
    } else {
        QVERIFY(frame.windows().prediction.isLoaded());
        QVERIFY(!frame.windows().suggestion.isLoaded());
        frmPrediction &predictions = *frame.windows().prediction;
        const QString reading = predictions.txtNamePrediction->text();
        // The data rows hold just the opening of a reading; its full length is checked for one key
        // in birthReadingFillsItsOwnBoxes().
        QVERIFY2(reading.startsWith(text), qPrintable(reading));
        QCOMPARE(predictions.txtBirthNumber->text(), birthNumber);
        // It is enough here that no box is left empty; which text belongs in which box is checked
        // in birthReadingFillsItsOwnBoxes().
        for (const MultiLineTextBox *box :
             {predictions.txtPeriods, predictions.txtLuckyColours, predictions.txtLuckyDays,
              predictions.txtJewels, predictions.txtDOBPrediction})
            QVERIFY2(!box->text().isEmpty(), qPrintable(box->objectName()));

        // Closing the prediction leaves no window open and enables mnuNew again, so here the next
        // entry window has to be asked for.
        predictions.cmdClose->click();
        QVERIFY(menuCommand(frame, "mnuNew")->isEnabled());
        menuCommand(frame, "mnuNew")->trigger();
    }

    // Either way the next entry window starts afresh.
    QVERIFY(frame.windows().entry.isLoaded());
    QCOMPARE(f.openWindowCount(), 1);
    // The name, month and day just used must not carry over into the new window.
    QCOMPARE(entryState(*frame.windows().entry), FreshEntry);
    QVERIFY(!menuCommand(frame, "mnuNew")->isEnabled());
}

void tst_entry::birthReadingFillsItsOwnBoxes()
{
    FrameFixture f;
    MDIForm1 &frame = *f.frame;
    menuCommand(frame, "mnuNew")->trigger();
    QTest::keyClicks(frame.windows().entry->txtName, "Ann");
    frame.windows().entry->lstMonth->setCurrentRow(2);
    frame.windows().entry->lstDate->setCurrentRow(11); // March 12: birth number 3
    frame.windows().entry->cmdPredict->click();
    QVERIFY(frame.windows().prediction.isLoaded());

    frmPrediction &predictions = *frame.windows().prediction;
    QCOMPARE(predictions.txtNamePrediction->text().size(), 274); // the whole reading of key 11
    QCOMPARE(predictions.txtBirthNumber->text(), QStringLiteral("3"));
    // The texts are compared character by character, so the double space after "March" here and
    // the space after "Amethyst" below are part of what is expected.
    QCOMPARE(predictions.txtPeriods->text(),
             QStringLiteral("From 19th February to March  20th-27th And From 21st November to "
                            "December 20th-27th"));
    QCOMPARE(predictions.txtLuckyColours->text(),
             QStringLiteral("Any shade of Mauve, Violet or Purple. All shades of Blue, Crimson "
                            "and Rose are also favourable."));
    QCOMPARE(predictions.txtLuckyDays->text(), QStringLiteral("Thursday, Friday and Tuesday"));
    QCOMPARE(predictions.txtJewels->text(), QStringLiteral("Amethyst "));
    const QString dob = predictions.txtDOBPrediction->text();
    QVERIFY2(dob.startsWith("Persons having a 3 for their birth number are decidedly ambitious; "
                            "they are never satisfied by being in subordinate positions; their "
                            "aim is to rise in the world, to have control and authority over "
                            "others."),
             qPrintable(dob));
    // With the opening compared above, the length shows that the rest of this long reading has not
    // been cut off.
    QCOMPARE(dob.size(), 970);
}

void tst_entry::enterDoesNotPredictButAltPDoes()
{
    FrameFixture f;
    MDIForm1 &frame = *f.frame;
    menuCommand(frame, "mnuNew")->trigger();
    frmEntry &entry = *frame.windows().entry;
    QCOMPARE(focusedControl(), QStringLiteral("txtName"));
    // The keys go to whichever control has the focus, as a user's would, and not to a control
    // picked by the test.
    QTest::keyClicks(QApplication::focusWidget(), "Ann");

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The keypad's Enter is a key of its own in Qt, and either one could set off a default button,
    // so both are tried.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    // An access key clicks its button a little later; give a stray click the time to arrive.
    QTest::qWait(300);
    QVERIFY(frame.windows().entry.isLoaded());
    QVERIFY(entry.isVisible());
    QVERIFY(!frame.windows().prediction.isLoaded());
    QVERIFY(!frame.windows().suggestion.isLoaded());
    QCOMPARE(entry.txtName->text(), QStringLiteral("Ann"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
    // This must come before the wait below: the button's click is still to come, and once it
    // arrives the entry window is gone.
    QCOMPARE(entry.txtName->text(), QStringLiteral("Ann")); // no letter typed
    // The access key clicks the button after a delay, so the check is repeated until it holds or
    // times out.
    QTRY_VERIFY(frame.windows().prediction.isLoaded());
    QVERIFY(!frame.windows().entry.isLoaded());
    QCOMPARE(f.openWindowCount(), 1);
    QCOMPARE(focusedControl(), QStringLiteral("cmdClose"));
    QVERIFY(frame.windows().prediction->txtNamePrediction->text().startsWith(
        "Your Characteristic Number is 11 - "));
}

void tst_entry::closeBoxGivesNewBack()
{
    FrameFixture f;
    menuCommand(*f.frame, "mnuNew")->trigger();
    QTest::keyClicks(f.frame->windows().entry->txtName, "Ann");
    QVERIFY(!menuCommand(*f.frame, "mnuNew")->isEnabled());

    // Closes the MDI window around the form, which is what the close box in its title bar does.
    f.frame->windows().entry->subWindow()->close();
    QVERIFY(!f.frame->windows().entry.isLoaded());
    QVERIFY(menuCommand(*f.frame, "mnuNew")->isEnabled());
    QCOMPARE(f.openWindowCount(), 0);
    // Closing with a name typed in must count as giving up, not as Predict.
    QVERIFY(!f.frame->windows().prediction.isLoaded());
    QVERIFY(!f.frame->windows().suggestion.isLoaded());

    // Nothing of the closed window comes back.
    menuCommand(*f.frame, "mnuNew")->trigger();
    QCOMPARE(entryState(*f.frame->windows().entry), FreshEntry);
}

void tst_entry::windowIsFixedWithoutMaximise()
{
    FrameFixture f;
    menuCommand(*f.frame, "mnuNew")->trigger();
    frmEntry &entry = *f.frame->windows().entry;
    QMdiSubWindow *sub = entry.subWindow();

    // A pixel is 15 twips at 100 %, so the form is 5550 / 15 = 370 px wide and 4110 / 15 = 274 px
    // high.
    QCOMPARE(entry.size(), Twips::size(5550, 4110));
    const Qt::WindowFlags flags = sub->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));

    QCOMPARE(sizeGivesWay(sub), QString());
    const QSize size = sub->size();
    // A resize asked for by the program must be refused as well; leaving out the maximise button
    // would not be enough for that.
    sub->resize(size - QSize(60, 40));
    QCOMPARE(sub->size(), size);
    QCOMPARE(entry.size(), Twips::size(5550, 4110));
}

// The four numbers are left, top, width and height in twips, counted from the corner of the named
// container.
void tst_entry::controlPlaces_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("place");
    const auto row = addControlPlaceRow;

    // clang-format off
    row("lblName",            "frmEntry",       360, 360, 975, 375);
    row("txtName",            "frmEntry",       1440, 360, 2055, 375);
    row("frmDateOfBirth",     "frmEntry",       360, 960, 4335, 2175);
    row("lblMonth",           "frmDateOfBirth", 240, 600, 735, 375);
    // The lists belong to the window although they lie over the frame, while their labels belong
    // to the frame. In window terms lblMonth starts at 360 + 240 = 600 across and 960 + 600 = 1560
    // down, beside this list.
    row("lstMonth",           "frmEntry",       1440, 1440, 1695, 540);
    row("lblDate",            "frmDateOfBirth", 240, 1320, 615, 375);
    row("lstDate",            "frmEntry",       1440, 2160, 615, 540);
    row("lblNotNecessary",    "frmDateOfBirth", 1920, 1800, 2295, 255);
    row("cmdPredict",         "frmEntry",       3600, 3480, 1815, 495);
    // At 15 twips to the pixel this is the 56 x 47 px box of the icon picture.
    row("Image1",             "frmEntry",       4560, 120, 840, 705);
    row("lblHomePageAddress", "frmEntry",       240, 3480, 3252, 492);
    // clang-format on
}

void tst_entry::controlPlaces()
{
    QFETCH(QString, container);
    QFETCH(QRect, place);

    FrameFixture f;
    menuCommand(*f.frame, "mnuNew")->trigger();
    // The helper describes what is out of place, so a failure prints that text and an empty string
    // means a match.
    QCOMPARE(controlPlaceMismatch(&*f.frame->windows().entry, container, place), QString());
}

void tst_entry::captionColours_data()
{
    QTest::addColumn<QColor>("colour");
    // The month and date labels follow the desktop's highlight colour, so it is read from the
    // palette at run time; the other captions have fixed colours.
    const QColor highlight = QApplication::palette().color(QPalette::Active, QPalette::Highlight);
    QTest::newRow("lblName") << QColor(128, 64, 0);
    QTest::newRow("frmDateOfBirth") << QColor(128, 64, 0);
    QTest::newRow("lblMonth") << highlight;
    QTest::newRow("lblDate") << highlight;
    QTest::newRow("lblNotNecessary") << QColor(255, 0, 0);
    QTest::newRow("lblHomePageAddress") << QColor(0, 0, 255);
}

void tst_entry::captionColours()
{
    QFETCH(QColor, colour);
    FrameFixture f;
    menuCommand(*f.frame, "mnuNew")->trigger();
    // The row's tag is also the object name of the control, so a new row must be named exactly
    // after its control.
    QWidget *control = f.frame->windows().entry->findChild<QWidget *>(QTest::currentDataTag());
    QVERIFY(control);
    QCOMPARE(drawnColourMismatch(control, colour), QString());
}

void tst_entry::listsLieInFrontOfTheFrame()
{
    FrameFixture f;
    menuCommand(*f.frame, "mnuNew")->trigger();
    frmEntry &entry = *f.frame->windows().entry;
    for (QListWidget *list : {entry.lstMonth, entry.lstDate}) {
        // Both rectangles are in the window's coordinates, as the frame and the lists are children
        // of the same form; with different parents this comparison would mean nothing.
        QVERIFY(entry.frmDateOfBirth->geometry().contains(list->geometry()));
        // What the user sees (and clicks) where the list lies is the list, not the frame.
        const QWidget *seen = entry.childAt(list->geometry().center());
        // childAt() returns the innermost widget at that point, which for a list is normally its
        // viewport, so a descendant of the list counts as the list.
        QVERIFY2(seen && (seen == list || list->isAncestorOf(seen)),
                 qPrintable(list->objectName()));
    }
}

void tst_entry::everyRowShowsItsWholeText()
{
    FrameFixture f;
    menuCommand(*f.frame, "mnuNew")->trigger();
    frmEntry &entry = *f.frame->windows().entry;
    for (QListWidget *list : {entry.lstMonth, entry.lstDate}) {
        const QFontMetrics metrics(list->font());
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem *item = list->item(row);
            // A row out of view would have an empty intersection with the viewport and fail,
            // though its text may fit well.
            list->scrollToItem(item);
            // Where the row is drawn, as much of it as the list shows without scrolling sideways.
            const QRect shown = list->visualItemRect(item).intersected(list->viewport()->rect());
            // The row must be wider than its text and at least as high as a line of its font; an
            // equal width is not accepted.
            QVERIFY2(shown.width() > metrics.horizontalAdvance(item->text())
                         && shown.height() >= metrics.height(),
                     qPrintable(item->text()));
        }
    }
}

void tst_entry::listsShowWholeRowsOnly_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("month"); // chosen before, so that the day list is rebuilt for it
    for (const char *scheme : {"light", "dark"}) {
        const auto row = [scheme](const char *list, int month) {
            QTest::addRow("%s, %s, month %d", scheme, list, month) << scheme << list << month;
        };
        // The month list has the same twelve rows for any month, so one case does for it. The day
        // list is tried with months 0, 1 and 3, which give 31, 29 and 30 rows, the three lengths
        // it can have.
        row("lstMonth", 0);
        row("lstDate", 0);
        row("lstDate", 1);
        row("lstDate", 3);
    }
}

// The box keeps its place and size (controlPlaces), and its rows fill it: at every place the
// list scrolls to as the keys move down it, whole rows from its top edge to its foot. Run at
// 100 % here and at 200 % by tst_entry_at_200_percent.
void tst_entry::listsShowWholeRowsOnly()
{
    QFETCH(QString, scheme);
    QFETCH(QString, list);
    QFETCH(int, month);
    const QPalette before = QApplication::palette();
    // The palette belongs to the whole application, so it is put back even when a check leaves the
    // test early; otherwise later tests would run in the dark scheme. Declared before the fixture,
    // the guard acts after the window is gone.
    const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
    if (scheme == u"dark")
        QApplication::setPalette(adwaitaDarkScheme());

    FrameFixture f;
    menuCommand(*f.frame, "mnuNew")->trigger();
    frmEntry &entry = *f.frame->windows().entry;
    // Chosen before the list is looked at, so that the day list is already rebuilt to its length
    // for this month.
    entry.lstMonth->setCurrentRow(month);
    QListWidget *shown = entry.findChild<QListWidget *>(list);
    QVERIFY(shown);
    shown->setCurrentRow(0);
    // With an empty list the loop below would not run at all and the test would pass without
    // checking anything.
    QVERIFY(shown->count() > 2);
    for (int row = 0; row < shown->count(); ++row) {
        // Shows that the last Down moved exactly one row, so that no scroll position on the way is
        // skipped.
        QCOMPARE(shown->currentRow(), row);
        QVERIFY2(
            partRowsShown(shown).isEmpty(),
            qPrintable(QStringLiteral("current row %1: %2").arg(row).arg(partRowsShown(shown))));
        // On the last row the key has nowhere to go, and the list stays at its foot for the check
        // after the loop.
        QTest::keyClick(shown, Qt::Key_Down);
    }
    // Scrolled to its foot, as it is now, the list shows its last rows, still whole.
    QCOMPARE(shown->verticalScrollBar()->value(), shown->verticalScrollBar()->maximum());
}

void tst_entry::tabGoesRoundTheControls()
{
    FrameFixture f;
    menuCommand(*f.frame, "mnuNew")->trigger();
    QCOMPARE(focusedControl(), QStringLiteral("txtName"));

    QStringList forward;
    for (int press = 0; press < 4; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << focusedControl();
    }
    // Four presses come back to the start, so these four controls are the whole round; the labels
    // and the picture take no focus.
    QCOMPARE(forward, (QStringList {"lstMonth", "lstDate", "cmdPredict", "txtName"}));

    QStringList backward;
    for (int press = 0; press < 4; ++press) {
        // Qt reports Shift+Tab as Key_Backtab with Shift held, so a plain Key_Tab would not stand
        // for it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backward << focusedControl();
    }
    QCOMPARE(backward, (QStringList {"cmdPredict", "lstDate", "lstMonth", "txtName"}));

    // Moving through the lists by Tab changes neither the month nor the day.
    QCOMPARE(entryState(*f.frame->windows().entry), FreshEntry);
}

VELMORA_TEST_MAIN(tst_entry)
#include "tst_entry.moc"
