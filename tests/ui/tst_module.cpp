/*
 * Drives the Cut, Copy and Paste commands on fields in child windows, then checks the field's
 * text, its selection, the clipboard and the number of beeps. A test usually gets its field from
 * openField(), activates and focuses it with focusOn(), and then sets the selection and the
 * clipboard, because the commands act on what is focused and selected when they are triggered. The
 * clipboard outlives each test, so a known text is put there before a command runs and a command
 * that did nothing is noticed. Two outcomes recur: a command that works is silent, and one that
 * cannot work beeps once and leaves everything as it was.
 */
#include "frmabout.h"
#include "frmaboutnumero.h"
#include "frmcommentsbugs.h"
#include "frmentry.h"
#include "frmerror.h"
#include "frmprediction.h"
#include "informationtexts.h"
#include "multilinetextbox.h"
#include "testsupport.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>

#include <string_view>
#include <tuple>

// The Edit menu's Cut, Copy and Paste on the focused field of the active child window.
class tst_module : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot after every data row. The FrameFixture is a local of the test
    // function and already destroyed by then, so a window still open here is charged to the row
    // that left it.
    void cleanup() { verifyNoTopLevelWindowLeft(); }
    void commands_data();
    void commands();
    void copyKeepsLineBreaks_data();
    void copyKeepsLineBreaks();
    void pastedLineBreaksCopyBackUnchanged_data();
    void pastedLineBreaksCopyBackUnchanged();
    void programTextKeepsItsLineBreaks_data();
    void programTextKeepsItsLineBreaks();
    void lineBreaksComeBackWithUndoAndRedo_data();
    void lineBreaksComeBackWithUndoAndRedo();
    void onlyTheActiveWindowIsTouched_data();
    void onlyTheActiveWindowIsTouched();
    void nothingToWorkOnChangesNothing_data();
    void nothingToWorkOnChangesNothing();
    void brokenClipboardChangesNothing_data();
    void brokenClipboardChangesNothing();
    void aboutTextIsWholeAgainOnReopening();
    void commandsReachTheLastActiveWindowWhileTheProgramIsInactive();
    void selectionOutlastsAVisitToAnotherWindow_data();
    void selectionOutlastsAVisitToAnotherWindow();
};

namespace {

// The expected description, line breaks included. Tests compare it whole or take parts with mid(),
// so offsets into it count CR and LF as two characters, unlike positions in the box.
const QString About = QString::fromLatin1(InformationTexts::About);

// Finds the menu action for a command name from a data row. Any name other than Cut or Copy falls
// through to Paste, so a misspelt row would silently test Paste.
QAction *editCommand(const MDIForm1 &frame, const QString &command)
{
    if (command == u"Cut")
        return menuCommand(frame, "mnuCut");
    if (command == u"Copy")
        return menuCommand(frame, "mnuCopy");
    return menuCommand(frame, "mnuPaste");
}

// Opens the window that holds a field the way the user gets there, and gives the field.
QWidget *openField(MDIForm1 &frame, const QString &name)
{
    // The names are both the keys of this choice and the object names that findChild() looks up
    // below. A name that matches no control gives a null pointer, not a failure here.
    if (name == u"txtName") {
        menuCommand(frame, "mnuNew")->trigger();
        return frame.windows().entry->txtName;
    }
    if (name == u"txtError") {
        menuCommand(frame, "mnuNew")->trigger();
        frame.windows().entry->cmdPredict->click(); // no name: the suggestion window
        return frame.windows().suggestion->txtError;
    }
    if (name == u"txtAbout" || name == u"txtDisclaimer") {
        menuCommand(frame, "mnuAbout")->trigger();
        return frame.windows().about->findChild<QWidget *>(name);
    }
    // Remaining names are taken as fields of the prediction window. It opens only by way of the
    // entry window with a name typed in; with the name left empty, the same button leads to the
    // suggestion window used above.
    menuCommand(frame, "mnuNew")->trigger();
    QTest::keyClicks(frame.windows().entry->txtName, "Ann");
    frame.windows().entry->cmdPredict->click();
    return frame.windows().prediction->findChild<QWidget *>(name);
}

// Alt opens the menu bar from the focused control, E the Edit menu, and the command's access key
// chooses it.
void chooseFromEditMenuByKeys(const MDIForm1 &frame, const QAction *command)
{
    auto *editMenu = frame.findChild<QMenu *>(QStringLiteral("mnuEdit"));
    // A failed check returns from this helper only. The calling test goes on to its own
    // comparisons, with the row already marked as failed.
    QVERIFY(editMenu);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
    // The focus widget is asked for again instead of being kept from the line above, because Alt
    // has moved the focus from the field to the menu bar, and E has to arrive there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E);
    QTRY_VERIFY(editMenu->isVisible());
    // mnemonic() turns the letter after the ampersand into an Alt combination: a text "Cu&t" would
    // give Alt+T. Only the key part is sent, since an open menu takes the bare letter.
    const QKeyCombination accessKey = QKeySequence::mnemonic(command->text())[0];
    QTest::keyClick(editMenu, accessKey.key());
    QTRY_VERIFY(!editMenu->isVisible());
}

// Climbs the parent chain, starting with the control itself, to the child window that holds it.
// Gives null for a control outside any child window.
ChildWindow *windowOf(QWidget *control)
{
    for (QWidget *widget = control; widget; widget = widget->parentWidget()) {
        if (auto *window = qobject_cast<ChildWindow *>(widget))
            return window;
    }
    return nullptr;
}

// The control must lie inside a child window, as the result of windowOf() is used unchecked. The
// window is activated first: activation may move the focus to another control of that window, and
// setFocus() then has the last word.
void focusOn(MDIForm1 &frame, QWidget *control)
{
    frame.mdiArea()->setActiveSubWindow(windowOf(control)->subWindow());
    control->setFocus();
}

// Works for the two kinds of field only. Anything that is not a multi-line box must be a
// QLineEdit, because the second cast is not checked.
void setTextOf(QWidget *field, const QString &text)
{
    if (auto *box = qobject_cast<MultiLineTextBox *>(field))
        box->setText(text);
    else
        qobject_cast<QLineEdit *>(field)->setText(text);
}

// Selects characters of a field, or puts the caret at start when length is 0. In a multi-line
// box a line break counts as one character, as the caret moves over it.
void select(QWidget *field, int start, int length)
{
    if (auto *box = qobject_cast<MultiLineTextBox *>(field)) {
        QTextCursor cursor = box->textCursor();
        // The first setPosition() moves anchor and caret together, the second only the caret. A
        // length of 0 therefore leaves a bare caret with nothing selected.
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
        return;
    }
    auto *line = qobject_cast<QLineEdit *>(field);
    if (length > 0)
        line->setSelection(start, length);
    else
        line->setCursorPosition(start);
}

QString selectedTextOf(const QWidget *field)
{
    if (const auto *box = qobject_cast<const MultiLineTextBox *>(field))
        return box->selectedText();
    return qobject_cast<const QLineEdit *>(field)->selectedText();
}

// A null text stands for a clipboard that holds no text at all.
void putOnClipboard(const QString &text)
{
    // Tests for null and not for empty, since a clipboard with an empty text and one without text
    // are different cases. Data rows make the null text by passing nullptr to fromUtf8().
    if (text.isNull())
        QGuiApplication::clipboard()->clear();
    else
        QGuiApplication::clipboard()->setText(text);
}

// Puts the clipboard into a form that QCOMPARE can show. The quotes keep a clipboard holding the
// words "no text" apart from one that has no text.
QString clipboardState()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return QStringLiteral("no text");
    return u'"' + data->text() + u'"';
}

// The expected side of the comparison. It has to use the same format as the overload above, with a
// null text for a clipboard without text.
QString clipboardState(const QString &text)
{
    return text.isNull() ? QStringLiteral("no text") : u'"' + text + u'"';
}

// Everything the Edit commands could change: the clipboard, and every text field of every open
// window with its selection.
QStringList everythingShown(const MDIForm1 &frame)
{
    QStringList shown {QStringLiteral("clipboard: ") + clipboardState()};
    // subWindowList() gives the windows in the order of their creation by default, so merely
    // activating another window does not reorder the list and two snapshots stay comparable.
    for (const QMdiSubWindow *sub : frame.mdiArea()->subWindowList()) {
        for (const QWidget *field : sub->widget()->findChildren<QWidget *>()) {
            // The three values go into one arg() call, which fills the places in a single pass. A
            // field text that itself contains "%1" is thus left as it is.
            if (qobject_cast<const MultiLineTextBox *>(field)
                || qobject_cast<const QLineEdit *>(field))
                shown << QStringLiteral("%1: \"%2\" selected \"%3\"")
                             .arg(field->objectName(), textOf(field), selectedTextOf(field));
        }
    }
    return shown;
}

// A row "command, other" for each Edit command and each of the others, in that order.
void addRowsForEachCommand(const QList<const char *> &others)
{
    for (const char *command : {"Cut", "Copy", "Paste"}) {
        for (const char *other : others)
            QTest::addRow("%s, %s", command, other)
                << QString::fromLatin1(command) << QString::fromLatin1(other);
    }
}

} // namespace

void tst_module::commands_data()
{
    // Values are streamed into a row by position, so the order of these columns must match the
    // order in the row lambda below.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text"); // null: the field's own text
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length"); // 0: the caret at start, nothing selected
    QTest::addColumn<QString>("clipboard"); // null: no text on the clipboard
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<QString>("clipboardAfter");
    QTest::addColumn<bool>("byKeys"); // through the menu bar by keys, or the command itself

    // Each case twice: the command chosen from the menu, and by Alt+E and its access key.
    const auto row = [](const char *name, const char *command, const char *field,
                        const QString &text, int start, int length, const char *clipboard,
                        const QString &textAfter, const char *clipboardAfter) {
        // Both rows expect the same result. The clipboard texts are decoded as UTF-8, which the
        // emoji case needs, and a nullptr becomes a null text, meaning no text on the clipboard.
        for (const bool byKeys : {false, true}) {
            QTest::addRow("%s%s", name, byKeys ? ", by keys" : "")
                << QString::fromLatin1(command) << QString::fromLatin1(field) << text << start
                << length << QString::fromUtf8(clipboard) << textAfter
                << QString::fromUtf8(clipboardAfter) << byKeys;
        }
    };
    const QString name = QStringLiteral("Ann Smith");
    const QString message = QStringLiteral("Please enter your full name.");
    const QString none;

    // The offsets refer to "Ann Smith": position 4 is the S, and five characters from there are
    // "Smith".
    row("copy a selection", "Copy", "txtName", name, 4, 5, "old", name, "Smith");
    // Having nothing selected is no error. Like every row here, this one expects no beep and no
    // message box.
    row("copy nothing selected", "Copy", "txtName", name, 3, 0, "old", name, "");
    row("copy onto a clipboard without text", "Copy", "txtName", name, 4, 5, nullptr, name,
        "Smith");
    row("copy from the description", "Copy", "txtAbout", none, 0, 4, "old", About, "This");
    row("copy the birth number", "Copy", "txtBirthNumber", "7", 0, 1, "old", "7", "7");

    row("cut a selection", "Cut", "txtName", name, 0, 4, "old", "Smith", "Ann ");
    row("cut nothing selected", "Cut", "txtName", name, 3, 0, "old", name, "");
    row("cut from the suggestion", "Cut", "txtError", message, 7, 6, "old",
        "Please your full name.", "enter ");
    // Shows that the break counts as one position: from 2, the four positions are "e", the space,
    // the CR LF and "t". The rest closes up to "on" and "wo" with its own CR LF.
    row("cut across a line break", "Cut", "txtError", "one \r\ntwo\r\n", 2, 4, "old", "onwo\r\n",
        "e \r\nt");
    row("cut in a predictions box", "Cut", "txtNamePrediction", "You are lucky.", 7, 7, "old",
        "You are", " lucky.");
    row("cut the birth number", "Cut", "txtBirthNumber", "7", 0, 1, "old", "", "7");
    // The description can be changed, although the program supplies its text. Its first five
    // characters, "This ", go to the clipboard and About.mid(5) stays.
    row("cut from the description", "Cut", "txtAbout", none, 0, 5, "old", About.mid(5), "This ");

    row("paste over a selection", "Paste", "txtName", name, 0, 3, "Bob", "Bob Smith", "Bob");
    row("paste at the caret", "Paste", "txtName", name, 3, 0, "-Marie", "Ann-Marie Smith",
        "-Marie");
    row("paste an empty text", "Paste", "txtName", name, 3, 6, "", "Ann", "");
    // Paste removes the selection even when there is no text to put in its place: " Smith", six
    // characters from position 3, goes and "Ann" stays. The next row has only a caret, so there
    // nothing changes.
    row("paste from a clipboard without text", "Paste", "txtName", name, 3, 6, nullptr, "Ann",
        nullptr);
    row("paste nothing at the caret", "Paste", "txtName", name, 3, 0, nullptr, name, nullptr);
    row("paste into the suggestion", "Paste", "txtError", message, 7, 5, "type",
        "Please type your full name.", "type");
    row("paste into a predictions box", "Paste", "txtLuckyColours", "Red and blue", 0, 3, "Green",
        "Green and blue", "Green");
    row("paste into the birth number", "Paste", "txtBirthNumber", "7", 0, 1, "9", "9", "9");
    // The birth number's one character takes the first character of a longer text, silently.
    row("paste cut to the birth number", "Paste", "txtBirthNumber", "1", 0, 1, "xJ", "x", "xJ");
    // The emoji takes two UTF-16 units and the field has room for one. The expected result keeps
    // the "1", although it was selected, so that half a surrogate pair never ends up in the field.
    row("paste cut to no half character", "Paste", "txtBirthNumber", "1", 0, 1, "\U0001F600J", "1",
        "\U0001F600J");
    // The caret stands after the "7" with nothing selected, so there is no room for the "9". The
    // paste is dropped without a beep, whereas a selected "7" would be replaced.
    row("paste into a full birth number", "Paste", "txtBirthNumber", "7", 1, 0, "9", "7", "9");
    row("paste into the description", "Paste", "txtAbout", none, 0, 0, "Hello. ", "Hello. " + About,
        "Hello. ");
}

void tst_module::commands()
{
    QFETCH(QString, command);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, clipboard);
    QFETCH(QString, textAfter);
    QFETCH(QString, clipboardAfter);
    QFETCH(bool, byKeys);
    FrameFixture f;
    QWidget *box = openField(*f.frame, field);
    // A null text keeps what the window itself put into the field, which the rows for the
    // description rely on.
    if (!text.isNull())
        setTextOf(box, text);
    focusOn(*f.frame, box);
    // Checks that the focus really arrived before the command depends on it. The selection is made
    // after this, so a focus change cannot disturb it.
    QCOMPARE(QApplication::focusWidget(), box);
    select(box, start, length);
    putOnClipboard(clipboard);

    if (byKeys)
        chooseFromEditMenuByKeys(*f.frame, editCommand(*f.frame, command));
    else
        editCommand(*f.frame, command)->trigger();
    QCOMPARE(textOf(box), textAfter);
    QCOMPARE(clipboardState(), clipboardState(clipboardAfter));
    // In these rows even a paste that is cut short or dropped counts as success, so neither sound
    // nor message may appear.
    QCOMPARE(f.platform.beeps, 0);
    QCOMPARE(f.platform.messageBoxes.size(), 0);
}

void tst_module::copyKeepsLineBreaks_data()
{
    // The text to search for in the description. It must first occur where the expected selection
    // begins, because the test uses the first match.
    QTest::addColumn<QString>("from"); // null: Ctrl+A selects everything
    QTest::addColumn<QString>("selected");
    QTest::newRow("across one break")
        << QStringLiteral("Numerologer.") << QStringLiteral("Numerologer. \r\nFrom");
    QTest::newRow("a line with its break") << QStringLiteral("From the name")
                                           << QStringLiteral("From the name and the date of birth "
                                                             "which you enter, \r\n");
    QTest::newRow("across two breaks") << QStringLiteral("enter,")
                                       << QStringLiteral("enter, \r\nit can predict your lucky "
                                                         "numbers, your lucky colours, \r\nyour");
    QTest::newRow("everything") << QString() << About;
}

void tst_module::copyKeepsLineBreaks()
{
    QFETCH(QString, from);
    QFETCH(QString, selected);
    FrameFixture f;
    menuCommand(*f.frame, "mnuAbout")->trigger();
    MultiLineTextBox *box = f.frame->windows().about->txtAbout;
    focusOn(*f.frame, box);
    if (from.isNull()) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    } else {
        const int start
            = f.frame->windows().about->txtAbout->document()->find(from).selectionStart();
        // A search without a match gives a null cursor, whose selectionStart() is -1. This catches
        // a changed description before a wrong range is selected.
        QVERIFY(start >= 0);
        // Turns a text length into a number of box positions by counting each CR LF once.
        // "Numerologer. \r\nFrom" has 19 characters and one break, so 18 positions are selected.
        select(box, start, int(selected.size() - selected.count(QStringLiteral("\r\n"))));
    }
    putOnClipboard(QStringLiteral("old"));

    menuCommand(*f.frame, "mnuCopy")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), selected);
    QCOMPARE(box->text(), About);
}

namespace {

// Texts with every kind of line break a box keeps.
const QList<std::pair<const char *, QString>> &lineBreakTexts()
{
    static const QList<std::pair<const char *, QString>> texts = {
        {"CR LF", QStringLiteral("Line one \r\nline two\r\n\r\nafter an empty line \r\n")},
        {"LF", QStringLiteral("ab\ncd")},
        {"CR", QStringLiteral("ab\rcd")},
        {"LF CR", QStringLiteral("ab\n\rcd")},
        {"mixed", QStringLiteral("\none\r\ntwo\rthree\n\nfour\r\r\n")},
        {"paragraph separator", QStringLiteral("ab") + QChar(0x2029) + QStringLiteral("cd")},
        {"line separator", QStringLiteral("ab") + QChar(0x2028) + QStringLiteral("cd\r")},
        // The marks where a document's frames begin and end, which it takes as paragraph breaks.
        {"frame marks",
         QStringLiteral("a") + QChar(0xFDD0) + QStringLiteral("b\n") + QChar(0xFDD1)
             + QStringLiteral("c")},
    };
    return texts;
}

} // namespace

void tst_module::pastedLineBreaksCopyBackUnchanged_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    for (const char *field : {"txtError", "txtDOBPrediction", "txtAbout"}) {
        for (const auto &[name, text] : lineBreakTexts())
            QTest::addRow("%s, %s", field, name) << QString::fromLatin1(field) << text;
    }
}

void tst_module::pastedLineBreaksCopyBackUnchanged()
{
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    FrameFixture f;
    auto *box = qobject_cast<MultiLineTextBox *>(openField(*f.frame, field));
    QVERIFY(box);
    // Read from the box instead of being written here, since each field opens with a text of its
    // own. The caret goes to the start, so the result must be the pasted text followed by this
    // one.
    const QString before = box->text();
    focusOn(*f.frame, box);
    select(box, 0, 0);
    putOnClipboard(pasted);

    menuCommand(*f.frame, "mnuPaste")->trigger();
    QCOMPARE(box->text(), pasted + before);

    // Select what was pasted, from the caret after it back to the start, and copy it back.
    QTextCursor cursor = box->textCursor();
    // Goes back from where the paste left the caret, which avoids working out how many positions
    // the pasted text takes: its CR LF pairs fill one position each, not two.
    cursor.setPosition(0, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    putOnClipboard(QStringLiteral("something else"));
    menuCommand(*f.frame, "mnuCopy")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), pasted);
    // The box's own copy key gives the same text.
    putOnClipboard(QStringLiteral("something else"));
    QTest::keySequence(box, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), pasted);

    // And cut it: the box is as it was, and the clipboard holds it still.
    putOnClipboard(QStringLiteral("something else"));
    // The selection is still the one made for the first copy, as copying leaves it alone. Cutting
    // it must therefore remove exactly the pasted part.
    menuCommand(*f.frame, "mnuCut")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), pasted);
    QCOMPARE(box->text(), before);
}

// The program's own text comes back out as it was given, as a pasted one does, and the user
// finds nothing to undo.
void tst_module::programTextKeepsItsLineBreaks_data()
{
    QTest::addColumn<QString>("text");
    for (const auto &[name, text] : lineBreakTexts())
        QTest::newRow(name) << text;
}

void tst_module::programTextKeepsItsLineBreaks()
{
    QFETCH(QString, text);
    MultiLineTextBox box(nullptr, MultiLineTextBox::ScrollBar::Vertical);
    // Gives the second setText() something to replace, so the test also shows that nothing of the
    // earlier text stays behind and that replacing it leaves no undo step.
    box.setText(QStringLiteral("before"));
    box.setText(text);
    QCOMPARE(box.text(), text);
    QCOMPARE(box.textCursor().position(), 0);
    QVERIFY(!box.document()->isUndoAvailable());

    MultiLineTextBox pasted(nullptr, MultiLineTextBox::ScrollBar::Vertical);
    // Inserting takes another way into the document than setText(). Both must give the same text,
    // or the program's texts and pasted ones would copy differently.
    pasted.insert(text);
    QCOMPARE(box.text(), pasted.text());
}

// What the user undoes or redoes comes back with the line breaks it had: a paste over the
// text, an edit that takes a line break out, and a line the user breaks with Enter.
void tst_module::lineBreaksComeBackWithUndoAndRedo_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    for (const char *field : {"txtError", "txtAbout"}) {
        for (const auto &[name, text] : lineBreakTexts())
            QTest::addRow("%s, %s", field, name) << QString::fromLatin1(field) << text;
    }
}

void tst_module::lineBreaksComeBackWithUndoAndRedo()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    FrameFixture f;
    auto *box = qobject_cast<MultiLineTextBox *>(openField(*f.frame, field));
    QVERIFY(box);
    focusOn(*f.frame, box);
    // With everything selected, the paste replaces the field's own text, so the box holds exactly
    // the row's text and later comparisons need no prefix.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    putOnClipboard(text);
    menuCommand(*f.frame, "mnuPaste")->trigger();
    QCOMPARE(box->text(), text);
    const auto undo = [box] { box->undo(); };
    const auto redo = [box] { box->redo(); };

    // Pasted over by a text without line breaks, and back.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    putOnClipboard(QStringLiteral("plain"));
    menuCommand(*f.frame, "mnuPaste")->trigger();
    QCOMPARE(box->text(), QStringLiteral("plain"));
    undo();
    QCOMPARE(box->text(), text);
    redo();
    QCOMPARE(box->text(), QStringLiteral("plain"));
    // Puts the row's text back into the box, which is the starting point for the deletions that
    // follow.
    undo();

    // Every character taken out from the end, each one undone in turn.
    QTextCursor cursor = box->textCursor();
    QStringList shortened;
    for (cursor.movePosition(QTextCursor::End); !cursor.atStart();
         cursor.movePosition(QTextCursor::End)) {
        // Records the text before each deletion, newest first, which is the order in which undo
        // brings the texts back. For "ab\ncd" the list ends up as "a", "ab", "ab\n", "ab\nc",
        // "ab\ncd".
        shortened.prepend(box->text());
        cursor.beginEditBlock(); // an edit of its own, as a key is
        cursor.deletePreviousChar();
        cursor.endEditBlock();
    }
    // Needs one undo step per deletion; if two were merged, the texts would run ahead of the list.
    // The last undo restores the full text for the next part.
    for (const QString &before : std::as_const(shortened)) {
        undo();
        QCOMPARE(box->text(), before);
    }

    // A line broken by the user ends in CR LF, wherever it is broken, also once redone.
    if (field == u"txtError") {
        select(box, 1, 0);
        QTest::keyClick(box, Qt::Key_Return);
        // Position 1 in the box and index 1 in the string agree only because no text in the list
        // starts with CR LF. For "ab\ncd" the result is "a\r\nb\ncd": the new break is CR LF and
        // the old LF stays.
        const QString broken = text.first(1) + QStringLiteral("\r\n") + text.sliced(1);
        QCOMPARE(box->text(), broken);
        undo();
        QCOMPARE(box->text(), text);
        redo();
        QCOMPARE(box->text(), broken);
    }
}

void tst_module::onlyTheActiveWindowIsTouched_data()
{
    QTest::addColumn<QString>("inactive");
    QTest::addColumn<QString>("active");
    QTest::newRow("name behind the About window")
        << QStringLiteral("txtName") << QStringLiteral("txtAbout");
    QTest::newRow("description behind the entry window")
        << QStringLiteral("txtAbout") << QStringLiteral("txtName");
    QTest::newRow("predictions behind the About window")
        << QStringLiteral("txtNamePrediction") << QStringLiteral("txtDisclaimer");
}

void tst_module::onlyTheActiveWindowIsTouched()
{
    QFETCH(QString, inactive);
    QFETCH(QString, active);
    FrameFixture f;
    QWidget *behind = openField(*f.frame, inactive);
    QWidget *front = openField(*f.frame, active);
    for (QWidget *field : {behind, front}) {
        // The name field opens empty and needs text to select. The other fields already have
        // theirs.
        if (field->objectName() == u"txtName")
            QTest::keyClicks(field, "Ann Smith");
    }

    // Each window is activated once, the front one last, so the field behind has had the focus in
    // its own window and is a plausible wrong target.
    focusOn(*f.frame, behind);
    focusOn(*f.frame, front);
    select(behind, 0, 3);
    select(front, 0, 4);
    QCOMPARE(f.frame->activeChildWindow(), windowOf(front));
    const QString behindText = textOf(behind);
    const QString behindSelection = selectedTextOf(behind);
    // Makes sure there is a selection behind to lose. Without one, finding it unchanged at the end
    // would prove nothing.
    QCOMPARE(behindSelection.size(), 3);
    const QString frontText = textOf(front);
    putOnClipboard(QStringLiteral("old"));

    menuCommand(*f.frame, "mnuCut")->trigger();
    // Four box positions equal four characters here only as long as the front text has no line
    // break that early. For "Ann Smith" the cut takes "Ann " and leaves "Smith".
    QCOMPARE(QGuiApplication::clipboard()->text(), frontText.left(4));
    QCOMPARE(textOf(front), frontText.mid(4));
    QCOMPARE(textOf(behind), behindText);
    QCOMPARE(selectedTextOf(behind), behindSelection);
}

void tst_module::nothingToWorkOnChangesNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("focus"); // the window and control with the focus

    // Each name selects a branch in the test. One that matches no branch would end up in the last,
    // the comments window.
    const QList<const char *> focuses = {"no window",
                                         "Predict",
                                         "month list",
                                         "Close",
                                         "Enter Name",
                                         "About icon",
                                         "About OK",
                                         "What Is Numerology?",
                                         "Comments And Bug Reports"};
    addRowsForEachCommand(focuses);
}

void tst_module::nothingToWorkOnChangesNothing()
{
    QFETCH(QString, command);
    QFETCH(QString, focus);
    FrameFixture f;
    MDIForm1 &frame = *f.frame;

    // Each case keeps a selection in some field, which a command must not reach.
    QWidget *focused = nullptr;
    if (focus == u"Predict" || focus == u"month list") {
        QTest::keyClicks(openField(frame, "txtName"), "Ann Smith");
        // The cast gives both branches of the conditional a common type, as the button and the
        // list are different classes.
        focused = focus == u"Predict" ? static_cast<QWidget *>(frame.windows().entry->cmdPredict)
                                      : frame.windows().entry->lstMonth;
        focusOn(frame, focused);
        frame.windows().entry->txtName->setSelection(0, 3);
    } else if (focus == u"Close") {
        openField(frame, "txtNamePrediction");
        focused = frame.windows().prediction->cmdClose;
        focusOn(frame, focused);
        select(frame.windows().prediction->txtNamePrediction, 0, 3);
    } else if (focus == u"Enter Name") {
        openField(frame, "txtError");
        focused = frame.windows().suggestion->Command1; // where the focus is as it opens
        select(frame.windows().suggestion->txtError, 0, 3);
    } else if (focus != u"no window") {
        openField(frame, "txtAbout");
        if (focus == u"About icon") {
            focused = frame.windows().about->picIcon;
        } else if (focus == u"About OK") {
            focused = frame.windows().about->cmdOK;
        } else if (focus == u"What Is Numerology?") {
            // Opens a further window while the About window stays open with a selection in its
            // description. The command must not fall back to that selection.
            menuCommand(frame, "mnuAboutNumero")->trigger();
            focused = frame.windows().aboutNumero->Command1;
        } else {
            menuCommand(frame, "mnuCommentsBugs")->trigger();
            focused = frame.windows().commentsBugs->cmdOK;
        }
        focusOn(frame, focused);
        select(frame.windows().about->txtAbout, 0, 4);
    }
    // Confirms the starting point: either the intended control has the focus, or there is really
    // no window open.
    if (focused)
        QCOMPARE(QApplication::focusWidget(), focused);
    else
        QCOMPARE(f.openWindowCount(), 0);
    putOnClipboard(QStringLiteral("on the clipboard"));
    // The snapshot holds texts, selections and the clipboard, so one comparison after the command
    // covers whatever it might have touched.
    const QStringList before = everythingShown(frame);
    const int open = f.openWindowCount();

    editCommand(frame, command)->trigger();
    // Lets pending events run first, so that a late effect of the command would still show up in
    // the comparison.
    flushEvents();
    QCOMPARE(everythingShown(frame), before);
    QCOMPARE(f.openWindowCount(), open);
    QCOMPARE(f.platform.beeps, 1);
}

void tst_module::brokenClipboardChangesNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("field");
    addRowsForEachCommand({"txtName", "txtAbout"});
}

void tst_module::brokenClipboardChangesNothing()
{
    QFETCH(QString, command);
    QFETCH(QString, field);
    FrameFixture f;
    QWidget *box = openField(*f.frame, field);
    if (field == u"txtName")
        QTest::keyClicks(box, "Ann Smith");
    focusOn(*f.frame, box);
    select(box, 0, 4);
    putOnClipboard(QStringLiteral("on the clipboard"));
    const QStringList before = everythingShown(*f.frame);

    // Set only after the clipboard has been filled and the snapshot taken. The snapshot reads Qt's
    // clipboard directly, so it can still be compared while the platform reports failure.
    f.platform.clipboardBroken = true;
    editCommand(*f.frame, command)->trigger();
    QCOMPARE(everythingShown(*f.frame), before);
    // Cut must not take the text away when the clipboard did not accept it, and Paste must not
    // remove the selection it would have replaced.
    QCOMPARE(selectedTextOf(box).size(), 4);
    QCOMPARE(f.platform.beeps, 1);
}

void tst_module::aboutTextIsWholeAgainOnReopening()
{
    FrameFixture f;
    QWidget *box = openField(*f.frame, "txtAbout");
    focusOn(*f.frame, box);
    select(box, 0, 5);
    menuCommand(*f.frame, "mnuCut")->trigger();
    QCOMPARE(f.frame->windows().about->txtAbout->text(), About.mid(5));

    f.frame->windows().about->cmdOK->click();
    flushEvents();
    menuCommand(*f.frame, "mnuAbout")->trigger();
    // The window is looked up again instead of using box, which belonged to the window just
    // closed. Only a text set afresh on opening equals About after the cut.
    QCOMPARE(f.frame->windows().about->txtAbout->text(), About);
}

void tst_module::commandsReachTheLastActiveWindowWhileTheProgramIsInactive()
{
    FrameFixture f;
    QWidget *name = openField(*f.frame, "txtName");
    QTest::keyClicks(name, "Ann Smith");
    select(name, 4, 5);
    putOnClipboard(QStringLiteral("old"));

    // Another program comes to the front. The frame's workspace then has no active sub-window,
    // but a command can still arrive, from a screen reader for one, and finds the window the
    // user left.
    QApplication::setActiveWindow(nullptr);
    QEvent deactivate(QEvent::ApplicationDeactivate);
    // sendEvent() delivers at once, which is why the event may live on the stack and the next line
    // can already check the result.
    QCoreApplication::sendEvent(qApp, &deactivate);
    QVERIFY(!f.frame->mdiArea()->activeSubWindow());

    menuCommand(*f.frame, "mnuCopy")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Smith"));
    QCOMPARE(f.platform.beeps, 0);
}

void tst_module::selectionOutlastsAVisitToAnotherWindow_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("other"); // the window visited, as openWindowAsUser() names it
    QTest::addColumn<QString>("way"); // how the user goes to it
    // Field and visited window must be in different child windows. Four visits by three ways, less
    // the one skipped below, give eleven rows.
    const std::tuple<const char *, const char *, const char *> visits[] = {
        {"name", "txtName", "About"},
        {"name", "txtName", "CommentsBugs"},
        {"birth number", "txtBirthNumber", "About"},
        {"description", "txtAbout", "Entry"},
    };
    for (const auto &[name, field, other] : visits) {
        for (const char *way : {"title bar", "command", "Ctrl+Tab"}) {
            // New is off while the entry window is open.
            if (way == std::string_view("command") && other == std::string_view("Entry"))
                continue;
            QTest::addRow("%s, visiting %s by its %s", name, other, way)
                << QString::fromLatin1(field) << QString::fromLatin1(other)
                << QString::fromLatin1(way);
        }
    }
}

// The user selects part of a field, goes to another child window by clicking its title bar, by
// the command that opens it or by Ctrl+Tab, clicks the title bar of the field's window to come
// back, and copies: what was selected is still selected.
void tst_module::selectionOutlastsAVisitToAnotherWindow()
{
    QFETCH(QString, field);
    QFETCH(QString, other);
    QFETCH(QString, way);
    FrameFixture f;
    QWidget *box = openField(*f.frame, field);
    // Only an editable line edit is typed into. A read-only one and the multi-line box already
    // show a text that can be selected.
    if (auto *name = qobject_cast<QLineEdit *>(box); name && !name->isReadOnly())
        QTest::keyClicks(name, "Ann Smith");
    ChildWindow *home = windowOf(box);
    // Opened before the selection is made, so the visit later only switches between windows that
    // exist. focusOn() then returns to the field.
    ChildWindow *visited = openWindowAsUser(*f.frame, other);
    QVERIFY(visited);
    focusOn(*f.frame, box);
    // Three is an upper limit: in the birth number, with its single character, the selection ends
    // at the end of the text. Hence the check below asks only that it is not empty.
    select(box, 0, 3);
    const QString selection = selectedTextOf(box);
    QVERIFY(!selection.isEmpty());
    putOnClipboard(QStringLiteral("old"));

    const auto clickTitleBar = [](ChildWindow *window) {
        QMdiSubWindow *sub = window->subWindow();
        const int titleBar = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
        // Aims at the middle of the bar's height, a third of the way across. A window 300 wide
        // with a bar 24 high is clicked at (100, 12).
        const QPoint title(sub->width() / 3, titleBar / 2);
        hover(sub, title);
        QTest::mouseClick(sub, Qt::LeftButton, {}, title);
    };
    if (way == u"title bar")
        clickTitleBar(visited);
    else if (way == u"command")
        QCOMPARE(openWindowAsUser(*f.frame, other), visited);
    else
        QTest::keyClick(box, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.frame->activeChildWindow(), visited);
    clickTitleBar(home);
    QCOMPARE(f.frame->activeChildWindow(), home);
    // Coming back by the title bar must return the focus to this very field, because Copy acts on
    // the focused control and not just on the active window.
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(selectedTextOf(box), selection);

    menuCommand(*f.frame, "mnuCopy")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), selection);
    QCOMPARE(f.platform.beeps, 0);
}

// The moc output is included after this, because the Q_OBJECT class is declared in a source file
// and not in a header.
VELMORA_TEST_MAIN(tst_module)
#include "tst_module.moc"
