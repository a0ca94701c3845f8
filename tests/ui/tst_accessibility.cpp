#include "frmabout.h"
#include "frmaboutnumero.h"
#include "frmcommentsbugs.h"
#include "frmentry.h"
#include "frmerror.h"
#include "frmprediction.h"
#include "multilinetextbox.h"
#include "namebox.h"
#include "testsupport.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

// What a screen reader is told: each control's name, which label names which control, the
// order it reads a window in, which boxes can be edited, and how a multi-line box is read.
class tst_accessibility : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { verifyNoTopLevelWindowLeft(); }
    void namesAndLabels_data();
    void namesAndLabels();
    void labelsNameTheirControls();
    void readingOrder_data();
    void readingOrder();
    void onlyEditableBoxesSayEditable_data();
    void onlyEditableBoxesSayEditable();
    void multiLineBoxesReadByWrappedLine();
    void screenReaderEditsAreTheUsers();
    void screenReaderEditsOfTheNameAreTheUsers();
    void windowsAreShownAndFixed_data();
    void windowsAreShownAndFixed();
    void boxesTellTheirFaceAndColours_data();
    void boxesTellTheirFaceAndColours();
    void menusAreNamed();
    void openSystemMenuIsAWindowOfTheProgram();
    void workspaceIsAPlainArea();
    void informationTextsReachTheFocusedButton_data();
    void informationTextsReachTheFocusedButton();
    void frameHoldsTheFocusOnceItsLastWindowCloses();
};

namespace {

QAccessibleInterface *accessibleOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// The names of what an interface is related to in the given way.
QStringList relatedNames(QAccessibleInterface *accessible, QAccessible::Relation relation)
{
    QStringList names;
    for (const auto &[other, how] : accessible->relations(relation))
        names << other->text(QAccessible::Name);
    return names;
}

} // namespace

void tst_accessibility::namesAndLabels_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("labelledBy"); // what labels it; null: not asked

    // The last column names what labels the control: "=" a label or frame that says its name,
    // "^" the frame "Miscellaneous" around a frame, "" nothing. It is not asked of the two lists:
    // they lie outside the frame that holds their labels, and Qt looks for a label only among a
    // control's neighbours, so only the labels tell which list they name.
    const auto row
        = [](const char *window, const char *control, const char *name, const char *labelledBy) {
              QString label = QString::fromLatin1(labelledBy);
              if (label == u"=")
                  label = QString::fromLatin1(name);
              else if (label == u"^")
                  label = QStringLiteral("Miscellaneous");
              QTest::addRow("%s, %s", window, control)
                  << QString::fromLatin1(window) << QString::fromLatin1(control)
                  << QString::fromLatin1(name) << label;
          };
    // clang-format off
    row("Entry",        "txtName",                  "Name",                                    "=");
    row("Entry",        "frmDateOfBirth",           "Date Of Birth Information",               "");
    row("Entry",        "lstMonth",                 "Month",                                   nullptr);
    row("Entry",        "lstDate",                  "Date",                                    nullptr);
    row("Prediction",   "frmNamePrediction",        "Predictions Based On Your Name",          "");
    row("Prediction",   "txtNamePrediction",        "Predictions Based On Your Name",          "=");
    row("Prediction",   "frmLuckyInfo",             "Miscellaneous",                           "");
    row("Prediction",   "frmBirthNumber",           "Your Birth Number (Lucky Number)",        "^");
    row("Prediction",   "txtBirthNumber",           "Your Birth Number (Lucky Number)",        "=");
    row("Prediction",   "frmLuckyColors",           "Your Lucky Colours",                      "^");
    row("Prediction",   "txtLuckyColours",          "Your Lucky Colours",                      "=");
    row("Prediction",   "frmLuckyDays",             "Your Lucky Days",                         "^");
    row("Prediction",   "txtLuckyDays",             "Your Lucky Days",                         "=");
    row("Prediction",   "frmLuckyRocks",            "Your Lucky Jewels/Stones",                "");
    row("Prediction",   "txtJewels",                "Your Lucky Jewels/Stones",                "=");
    row("Prediction",   "frmPeriod",                "Your Best Periods In The Year",           "");
    row("Prediction",   "txtPeriods",               "Your Best Periods In The Year",           "");
    row("Prediction",   "frmDateOfBirthPrediction", "Predictions Based On Your Date Of Birth", "");
    row("Prediction",   "txtDOBPrediction",         "Predictions Based On Your Date Of Birth", "=");
    row("Suggestion",   "frmSuggestion",            "Suggestion",                              "");
    row("Suggestion",   "txtError",                 "Suggestion",                              "=");
    row("About",        "Frame1",                   "Velmora 2.0",                             "");
    row("About",        "txtAbout",                 "Velmora 2.0",                             "");
    row("About",        "Frame2",                   "Please Note",                             "");
    row("About",        "txtDisclaimer",            "Please Note",                             "");
    row("AboutNumero",  "Frame1",                   "Numerology - The Science Of Numbers",     "");
    row("AboutNumero",  "Text1",                    "Numerology - The Science Of Numbers",     "");
    row("CommentsBugs", "frmComments",              "Do You Have Any Comments?",               "");
    row("CommentsBugs", "txtComments",              "Do You Have Any Comments?",               "=");
    row("CommentsBugs", "frmBugs",                  "Have You Found A Bug?",                   "");
    row("CommentsBugs", "txtBugs",                  "Have You Found A Bug?",                   "=");
    // clang-format on
}

void tst_accessibility::namesAndLabels()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, labelledBy);
    FrameFixture f;
    QWidget *widget = controlOpenedAsUser(*f.frame, window, control);
    QVERIFY(widget);
    QAccessibleInterface *accessible = accessibleOf(widget);
    QVERIFY(accessible);

    QCOMPARE(accessible->text(QAccessible::Name), name);
    if (!labelledBy.isNull())
        QCOMPARE(relatedNames(accessible, QAccessible::Label).join(u','), labelledBy);
}

void tst_accessibility::labelsNameTheirControls()
{
    FrameFixture f;
    auto *entry = qobject_cast<frmEntry *>(openWindowAsUser(*f.frame, "Entry"));
    QVERIFY(entry);
    const std::pair<QWidget *, QWidget *> named[] = {
        {entry->lblName, entry->txtName},
        {entry->lblMonth, entry->lstMonth},
        {entry->lblDate, entry->lstDate},
    };
    for (const auto &[label, control] : named) {
        const auto labelled = accessibleOf(label)->relations(QAccessible::Labelled);
        QCOMPARE(labelled.size(), 1);
        QCOMPARE(labelled.first().first, accessibleOf(control));
    }

    // The labels have no access keys: Alt and their first letters move the focus nowhere.
    for (const Qt::Key key : {Qt::Key_N, Qt::Key_M, Qt::Key_D}) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        QCOMPARE(focusedControl(), QStringLiteral("txtName"));
    }
}

void tst_accessibility::readingOrder_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order"); // the window's controls, as a screen reader meets them
    QTest::addColumn<QStringList>("inFront"); // controls drawn in front of the frame they lie on

    QTest::newRow("entry") << QStringLiteral("Entry")
                           << QStringList {"lblName",  "txtName",           "frmDateOfBirth",
                                           "lstMonth", "lstDate",           "cmdPredict",
                                           "Image1",   "lblHomePageAddress"}
                           << QStringList {"lstMonth", "lstDate"};
    QTest::newRow("predictions") << QStringLiteral("Prediction")
                                 << QStringList {"frmNamePrediction",  "frmLuckyInfo",
                                                 "frmLuckyRocks",      "frmPeriod",
                                                 "txtPeriods",         "frmDateOfBirthPrediction",
                                                 "lblHomePageAddress", "cmdClose"}
                                 << QStringList {"txtPeriods"};
    QTest::newRow("About") << QStringLiteral("About")
                           << QStringList {"cmdOK",  "picIcon",       "Frame1",     "txtAbout",
                                           "Frame2", "txtDisclaimer", "cmdHomepage"}
                           << QStringList {"txtAbout", "txtDisclaimer"};
    QTest::newRow("What Is Numerology?")
        << QStringLiteral("AboutNumero")
        << QStringList {"Frame1", "Text1", "Command1", "lblWebLink"} << QStringList {"Text1"};
}

void tst_accessibility::readingOrder()
{
    QFETCH(QString, window);
    QFETCH(QStringList, order);
    QFETCH(QStringList, inFront);
    FrameFixture f;
    ChildWindow *child = openWindowAsUser(*f.frame, window);
    QVERIFY(child);

    QAccessibleInterface *accessible = accessibleOf(child);
    QStringList read;
    for (int index = 0; index < accessible->childCount(); ++index)
        read << accessible->child(index)->object()->objectName();
    QCOMPARE(read, order);

    for (const QString &name : inFront) {
        const auto *control = child->findChild<QWidget *>(name);
        const QWidget *seen = child->childAt(control->geometry().center());
        QVERIFY2(seen && (seen == control || control->isAncestorOf(seen)), qPrintable(name));
    }
}

void tst_accessibility::onlyEditableBoxesSayEditable_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("editable");
    const auto row = [](const char *window, const char *control, bool editable) {
        QTest::addRow("%s, %s", window, control)
            << QString::fromLatin1(window) << QString::fromLatin1(control) << editable;
    };
    row("Entry", "txtName", true);
    row("Suggestion", "txtError", true);
    row("Prediction", "txtBirthNumber", false);
    row("Prediction", "txtNamePrediction", false);
    row("Prediction", "txtPeriods", false);
    row("About", "txtAbout", false);
    row("AboutNumero", "Text1", false);
    row("CommentsBugs", "txtComments", false);
    row("CommentsBugs", "txtBugs", false);
}

void tst_accessibility::onlyEditableBoxesSayEditable()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(bool, editable);
    FrameFixture f;
    QWidget *widget = controlOpenedAsUser(*f.frame, window, control);
    QVERIFY(widget);
    QAccessibleInterface *accessible = accessibleOf(widget);

    const QAccessible::State state = accessible->state();
    QCOMPARE(bool(state.editable), editable);
    QCOMPARE(bool(state.readOnly), !editable);
    // A disabled box is a text to read, kept only from the focus: a screen reader passes by what
    // it is told is disabled.
    QVERIFY(!state.disabled);
    QCOMPARE(bool(state.focusable), widget->isEnabled());
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    // A screen reader can change a box only where the user can.
    QCOMPARE(accessible->editableTextInterface() != nullptr, editable);
    // Its text can still be read out.
    QAccessibleTextInterface *textInterface = accessible->textInterface();
    QVERIFY(textInterface);
    if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        QCOMPARE(accessible->text(QAccessible::Value), line->text());
        QCOMPARE(textInterface->text(0, textInterface->characterCount()), line->text());
        // Where each character is said to be drawn is where the box, once drawn (it places a
        // centred text as it paints), finds it again.
        const auto foundWhereDrawn = [&] {
            line->grab();
            const QRect shown(line->mapToGlobal(QPoint()), line->size());
            int checked = 0;
            for (int offset = 0; offset < textInterface->characterCount(); ++offset) {
                const QRect character = textInterface->characterRect(offset);
                if (!shown.contains(character))
                    continue;
                const QPoint early(character.left() + character.width() / 4,
                                   character.center().y());
                QCOMPARE(textInterface->offsetAtPoint(early), offset);
                ++checked;
            }
            QVERIFY(checked > 0 || line->text().isEmpty());
        };
        foundWhereDrawn();
        if (editable) {
            // A name longer than the box, scrolled to its end as typing it leaves it.
            line->setFocus();
            line->setText(QString(200, u'W') + QStringLiteral("Smith"));
            foundWhereDrawn();
        }
    }
    if (auto *box = qobject_cast<MultiLineTextBox *>(widget)) {
        QCOMPARE(accessible->text(QAccessible::Value), box->toPlainText());
        QCOMPARE(textInterface->text(0, textInterface->characterCount()), box->toPlainText());
        QVERIFY(bool(state.multiLine));
    }
}

void tst_accessibility::multiLineBoxesReadByWrappedLine()
{
    // A reading long enough to wrap, in the box the user reads it in.
    FrameFixture f;
    auto *box = qobject_cast<MultiLineTextBox *>(
        controlOpenedAsUser(*f.frame, "Prediction", "txtDOBPrediction"));
    QVERIFY(box);
    box->grab();
    QAccessibleTextInterface *text = accessibleOf(box)->textInterface();
    QVERIFY(text);
    const int count = text->characterCount();
    const auto top = [text](int offset) { return text->characterRect(offset).top(); };

    // Line by line from the start, the lines are the box's wrapped ones: every character of a
    // line is drawn at the line's height, the next line lower, and together they are the text.
    QString lines;
    int lineCount = 0;
    for (int start = 0, end = 0; start < count; start = end, ++lineCount) {
        int lineStart = -1;
        const QString line = text->textAtOffset(start, QAccessible::LineBoundary, &lineStart, &end);
        QCOMPARE(lineStart, start);
        QVERIFY(end > start);
        QCOMPARE(line, text->text(start, end));
        for (int offset = start; offset < end; ++offset)
            QCOMPARE(top(offset), top(start));
        if (end < count)
            QVERIFY(top(end) > top(start));
        // Each character is found again where it is said to be drawn.
        for (int offset = start; offset < end; ++offset) {
            const QRect character = text->characterRect(offset);
            if (character.width() > 0) {
                const QPoint early(character.left() + character.width() / 4,
                                   character.center().y());
                QCOMPARE(text->offsetAtPoint(early), offset);
            }
        }
        lines += line;
    }
    QCOMPARE(lines, box->toPlainText());
    QVERIFY2(lineCount > box->document()->blockCount(), "the reading wraps");

    // The lines before and after one are its neighbours; none lies beyond either end.
    int start = -1;
    int end = -1;
    const QString first = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    const QString second = text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end);
    QCOMPARE(start, first.size());
    QVERIFY(!second.isEmpty());
    QCOMPARE(text->textBeforeOffset(start, QAccessible::LineBoundary, &start, &end), first);
    QCOMPARE(start, 0);
    QVERIFY(text->textBeforeOffset(0, QAccessible::LineBoundary, &start, &end).isEmpty());
    QVERIFY(text->textAfterOffset(count, QAccessible::LineBoundary, &start, &end).isEmpty());
    const QString last = text->textAtOffset(count + 10, QAccessible::LineBoundary, &start, &end);
    QCOMPARE(end, count);
    QCOMPARE(last, text->text(start, count));
}

void tst_accessibility::screenReaderEditsAreTheUsers()
{
    FrameFixture f;
    auto *box
        = qobject_cast<MultiLineTextBox *>(controlOpenedAsUser(*f.frame, "Suggestion", "txtError"));
    QVERIFY(box);
    QAccessibleEditableTextInterface *edit = accessibleOf(box)->editableTextInterface();
    QVERIFY(edit);
    box->setText(QStringLiteral("ab\r\ncd"));

    // An edit keeps the line breaks it is given, and those the box had.
    edit->insertText(2, QStringLiteral("1\n2"));
    QCOMPARE(box->text(), QStringLiteral("ab1\n2\r\ncd"));
    edit->replaceText(0, 1, QStringLiteral("A"));
    edit->deleteText(2, 4);
    QCOMPARE(box->text(), QStringLiteral("Ab2\r\ncd"));

    // One that would take the box past its bound changes nothing, and says so.
    const QString before = box->text();
    edit->insertText(0, QString(MultiLineTextBox::MaxLength, u'x'));
    QCOMPARE(box->text(), before);
    QCOMPARE(f.platform.messageBoxes.size(), 1);
}

void tst_accessibility::screenReaderEditsOfTheNameAreTheUsers()
{
    FrameFixture f;
    auto *box = qobject_cast<QLineEdit *>(controlOpenedAsUser(*f.frame, "Entry", "txtName"));
    QVERIFY(box);
    QAccessibleInterface *accessible = accessibleOf(box);
    QAccessibleEditableTextInterface *edit = accessible->editableTextInterface();
    QVERIFY(edit);
    box->setText(QStringLiteral("Alice"));

    edit->insertText(5, QStringLiteral(" Smith"));
    edit->replaceText(0, 1, QStringLiteral("E"));
    edit->deleteText(1, 2);
    QCOMPARE(box->text(), QStringLiteral("Eice Smith"));
    accessible->setText(QAccessible::Value, QStringLiteral("Bob"));
    QCOMPARE(box->text(), QStringLiteral("Bob"));
    // Each edit is a step the user can undo, as a paste is.
    box->undo();
    QCOMPARE(box->text(), QStringLiteral("Eice Smith"));

    // One that would take the name past its bound changes nothing, not even the selection, and
    // says so.
    box->setSelection(4, -2);
    edit->insertText(0, QString(NameBox::MaxLength, u'x'));
    QCOMPARE(box->text(), QStringLiteral("Eice Smith"));
    QCOMPARE(box->selectedText(), QStringLiteral("ce"));
    QCOMPARE(box->cursorPosition(), 2);
    QCOMPARE(f.platform.messageBoxes.size(), 1);
}

void tst_accessibility::windowsAreShownAndFixed_data()
{
    // The predictions window is taller than the workspace of a frame of its first size.
    addRowPerWindow();
}

void tst_accessibility::windowsAreShownAndFixed()
{
    QFETCH(QString, window);
    FrameFixture f;
    ChildWindow *opened = openWindowAsUser(*f.frame, window);
    QAccessibleInterface *accessible = accessibleOf(opened->subWindow());

    QCOMPARE(accessible->role(), QAccessible::Window);
    QCOMPARE(accessible->text(QAccessible::Name), opened->windowTitle());
    const QAccessible::State state = accessible->state();
    QVERIFY(!state.invisible);
    QVERIFY(!state.offscreen); // a screen reader would skip it as not shown
    QVERIFY(!state.sizeable);
    QVERIFY(state.focused);
    QCOMPARE(accessible->childCount(), 1);
    QCOMPARE(accessible->child(0)->object(), opened);
    QCOMPARE(accessible->indexOfChild(accessible->child(0)), 0);
}

void tst_accessibility::boxesTellTheirFaceAndColours_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("colour"); // the ink, as a screen reader is told it
    QTest::addRow("Entry, txtName") << "Entry"
                                    << "txtName"
                                    << "";
    QTest::addRow("Prediction, txtBirthNumber") << "Prediction"
                                                << "txtBirthNumber"
                                                << "";
    QTest::addRow("Prediction, txtNamePrediction") << "Prediction"
                                                   << "txtNamePrediction"
                                                   << "";
    QTest::addRow("Suggestion, txtError") << "Suggestion"
                                          << "txtError"
                                          << "";
    QTest::addRow("AboutNumero, Text1 (disabled, green)") << "AboutNumero"
                                                          << "Text1"
                                                          << "rgb(0,128,0)";
}

void tst_accessibility::boxesTellTheirFaceAndColours()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, colour);
    FrameFixture f;
    QWidget *box = controlOpenedAsUser(*f.frame, window, control);
    QVERIFY(box);
    if (auto *multiLine = qobject_cast<MultiLineTextBox *>(box))
        multiLine->setText(QStringLiteral("Some text\r\nover two lines"));
    else if (auto *line = qobject_cast<QLineEdit *>(box); line && !line->isReadOnly())
        line->setText(QStringLiteral("Alice Smith"));
    QAccessibleTextInterface *text = accessibleOf(box)->textInterface();
    QVERIFY(text->characterCount() > 0);
    // One face and one pair of colours for the whole text, from wherever it is asked: a screen
    // reader reads a line run by run, and a run that ended short of the text would leave
    // characters out.
    for (const int offset : {0, text->characterCount() - 1}) {
        int start = -1;
        int end = -1;
        const QString attributes = text->attributes(offset, &start, &end);
        QCOMPARE(start, 0);
        QCOMPARE(end, text->characterCount());
        // The face it is drawn in, at its size rounded to whole points.
        QVERIFY2(attributes.startsWith(QStringLiteral("font-family:\"%1\";font-size:%2pt;")
                                           .arg(box->font().family())
                                           .arg(qRound(box->font().pointSizeF()))),
                 qPrintable(attributes));
        const QPalette::ColorGroup group = box->isEnabled() ? QPalette::Active : QPalette::Disabled;
        const auto rgb = [](const QColor &c) {
            return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
        };
        const QString ink
            = colour.isEmpty() ? rgb(box->palette().color(group, QPalette::Text)) : colour;
        QVERIFY2(attributes.contains(QStringLiteral(";color:%1;").arg(ink)),
                 qPrintable(attributes));
        QVERIFY2(attributes.contains(QStringLiteral("background-color:%1;")
                                         .arg(rgb(box->palette().color(group, QPalette::Base)))),
                 qPrintable(attributes));
    }
}

void tst_accessibility::menusAreNamed()
{
    // A pop-up menu has no title of its own to be named by.
    FrameFixture f;
    QStringList names;
    for (const char *menu : {"mnuFile", "mnuEdit", "mnuHelp"})
        names << accessibleOf(f.frame->findChild<QMenu *>(QString::fromLatin1(menu)))
                     ->text(QAccessible::Name);
    QCOMPARE(names, (QStringList {"File", "Edit", "Help"}));

    // A system menu is named after its window once it opens, the only time it can be found.
    ChildWindow *opened = openWindowAsUser(*f.frame, QStringLiteral("Prediction"));
    QMenu *systemMenu = opened->subWindow()->systemMenu();
    opened->subWindow()->showSystemMenu();
    QTRY_VERIFY(systemMenu->isVisible());
    QCOMPARE(accessibleOf(systemMenu)->text(QAccessible::Name), opened->windowTitle());
    systemMenu->close();

    // A right-click menu is named after its box, whose name may come from its label.
    const struct
    {
        const char *window;
        const char *box;
        const char *name;
    } boxes[] = {{"Entry", "txtName", "Name"},
                 {"Suggestion", "txtError", "Suggestion"},
                 {"Prediction", "txtNamePrediction", "Predictions Based On Your Name"}};
    for (const auto &[window, box, name] : boxes) {
        FrameFixture fresh;
        QWidget *control = controlOpenedAsUser(*fresh.frame, window, box);
        QVERIFY2(control, box);
        QMenu *menu = openContextMenuByKey(control);
        QVERIFY2(menu, box);
        QCOMPARE(accessibleOf(menu)->text(QAccessible::Name), QString::fromLatin1(name));
        menu->close();
    }
}

void tst_accessibility::openSystemMenuIsAWindowOfTheProgram()
{
    // A system menu names the program as its parent; while it is open the program holds it, so a
    // screen reader finds it in its place. A menu of the menu bar belongs to its title instead.
    FrameFixture f;
    ChildWindow *opened = openWindowAsUser(*f.frame, QStringLiteral("Entry"));
    QMenu *systemMenu = opened->subWindow()->systemMenu();
    QAccessibleInterface *program = accessibleOf(qApp);
    QAccessibleInterface *menu = accessibleOf(systemMenu);
    QCOMPARE(menu->parent(), program);
    QCOMPARE(program->indexOfChild(menu), -1);

    opened->subWindow()->showSystemMenu();
    QTRY_VERIFY(systemMenu->isVisible());
    const int index = program->indexOfChild(menu);
    QVERIFY(index >= 0);
    QCOMPARE(program->child(index), menu);
    QCOMPARE(program->childCount(), index + 1);

    QMenu *file = f.frame->findChild<QMenu *>(QStringLiteral("mnuFile"));
    file->popup(f.frame->geometry().center());
    QTRY_VERIFY(file->isVisible());
    QCOMPARE(program->indexOfChild(accessibleOf(file)), -1);
    file->close();

    systemMenu->close();
    QTRY_COMPARE(program->indexOfChild(menu), -1);
    QCOMPARE(program->childCount(), index);
}

void tst_accessibility::workspaceIsAPlainArea()
{
    // Unnamed, and no layered pane to be announced ahead of every window; its children are the
    // windows, in their order.
    FrameFixture f;
    ChildWindow *first = openWindowAsUser(*f.frame, QStringLiteral("About"));
    ChildWindow *second = openWindowAsUser(*f.frame, QStringLiteral("CommentsBugs"));
    QAccessibleInterface *workspace = accessibleOf(f.frame->mdiArea());
    QCOMPARE(workspace->role(), QAccessible::Pane);
    QVERIFY(workspace->text(QAccessible::Name).isEmpty());
    QCOMPARE(workspace->childCount(), 2);
    QCOMPARE(workspace->child(0)->object(), first->subWindow());
    QCOMPARE(workspace->child(1)->object(), second->subWindow());
    QCOMPARE(workspace->indexOfChild(accessibleOf(second->subWindow())), 1);
}

void tst_accessibility::informationTextsReachTheFocusedButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("texts");
    QTest::addRow("AboutNumero") << "AboutNumero"
                                 << "Command1" << QStringList {"Text1"};
    QTest::addRow("CommentsBugs") << "CommentsBugs"
                                  << "cmdOK" << QStringList {"txtComments", "txtBugs"};
}

void tst_accessibility::informationTextsReachTheFocusedButton()
{
    // The texts are disabled, so a screen reader hears them from the button the window opens
    // with, each one whole.
    QFETCH(QString, window);
    QFETCH(QString, button);
    QFETCH(QStringList, texts);
    FrameFixture f;
    ChildWindow *opened = openWindowAsUser(*f.frame, window);
    auto *focused = opened->findChild<QPushButton *>(button);
    QCOMPARE(opened->focusWidget(), focused);
    const QString description = accessibleOf(focused)->text(QAccessible::Description);
    for (const QString &name : texts) {
        auto *box = opened->findChild<QWidget *>(name);
        QVERIFY(!box->isEnabled());
        const auto *line = qobject_cast<QLineEdit *>(box);
        const QString text = line ? line->text() : qobject_cast<MultiLineTextBox *>(box)->text();
        QVERIFY(!text.isEmpty());
        QVERIFY2(description.contains(text), qPrintable(name));
    }
}

VELMORA_TEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"

void tst_accessibility::frameHoldsTheFocusOnceItsLastWindowCloses()
{
    // Otherwise nothing would hold the focus, and a screen reader would not say where it is.
    FrameFixture f;
    openWindowAsUser(*f.frame, QStringLiteral("About"));
    ChildWindow *entry = openWindowAsUser(*f.frame, QStringLiteral("Entry"));
    QVERIFY(entry);

    // Another window is left: it takes the focus, as the workspace hands it on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    flushEvents();
    QCOMPARE(f.openWindowCount(), 1);
    QCOMPARE(focusedControl(), QStringLiteral("cmdOK"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    flushEvents();
    QCOMPARE(f.openWindowCount(), 0);
    QCOMPARE(QApplication::focusWidget(), f.frame.get());

    // The frame hands it on to the next window opened.
    QCOMPARE(focusedControl(), QStringLiteral("MDIForm1"));
    openWindowAsUser(*f.frame, QStringLiteral("Entry"));
    QCOMPARE(focusedControl(), QStringLiteral("txtName"));
}
