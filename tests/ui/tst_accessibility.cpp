#include "frmabout.h"
#include "frmaboutnumero.h"
#include "frmcommentsbugs.h"
#include "frmentry.h"
#include "frmerror.h"
#include "frmprediction.h"
#include "testsupport.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>

// What a screen reader is told: each control's name, which label names which control, the
// order it reads a window in, and which boxes can be edited.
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
    void windowsAreShownAndFixed_data();
    void windowsAreShownAndFixed();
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
    QCOMPARE(bool(state.disabled), !widget->isEnabled());
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    // Its text can still be read out.
    QAccessibleTextInterface *textInterface = accessible->textInterface();
    QVERIFY(textInterface);
    if (auto *line = qobject_cast<QLineEdit *>(widget)) {
        QCOMPARE(accessible->text(QAccessible::Value), line->text());
        QCOMPARE(textInterface->text(0, textInterface->characterCount()), line->text());
        // Where each character is said to be drawn is where the box, once drawn (it places a
        // centred text as it paints), finds it again.
        line->grab();
        for (int offset = 0; offset < textInterface->characterCount(); ++offset) {
            const QRect character = textInterface->characterRect(offset);
            const QPoint early(character.left() + character.width() / 4, character.center().y());
            QCOMPARE(textInterface->offsetAtPoint(early), offset);
        }
    }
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

VELMORA_TEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
