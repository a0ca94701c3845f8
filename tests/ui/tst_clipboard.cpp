#include "awaitedpaste.h"
#include "frmentry.h"
#include "frmerror.h"
#include "multilinetextbox.h"
#include "namebox.h"
#include "testsupport.h"

#include <QAccessible>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QListWidget>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QThread>
#include <QTimer>

// Clipboard data that reaches a text box other than through the Edit menu, and what the desktop
// clipboard gives the Edit menu when its owner answers slowly or not at all.
class tst_clipboard : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { verifyNoTopLevelWindowLeft(); }
    void multiLineBoxTakesOnlyPlainText_data();
    void multiLineBoxTakesOnlyPlainText();
    void multiLineBoxRefusesWhatItCannotHold_data();
    void multiLineBoxRefusesWhatItCannotHold();
    void inputMethodTypesNothingPastTheBound_data();
    void inputMethodTypesNothingPastTheBound();
    void editPasteTellsUnreadableFromEmpty_data();
    void editPasteTellsUnreadableFromEmpty();
    void nameBoxRefusesWhatItCannotHold_data();
    void nameBoxRefusesWhatItCannotHold();
    void contextMenuWaitsForNoOwner_data();
    void contextMenuWaitsForNoOwner();
    void dropFromAnotherProgramIsACopy_data();
    void dropFromAnotherProgramIsACopy();
    void compositionStaysWhereItWas_data();
    void compositionStaysWhereItWas();
    void nameBoxPasteIsAStepOfItsOwn_data();
    void nameBoxPasteIsAStepOfItsOwn();
    void nameBoxIgnoresAnUnreadableClipboard();
    void typingWaitsForThePasteBeforeIt_data();
    void typingWaitsForThePasteBeforeIt();
    void otherInputAbandonsThePaste_data();
    void otherInputAbandonsThePaste();
    void dragIsJudgedByItsFormatsAlone_data();
    void dragIsJudgedByItsFormatsAlone();
    void dropIsRefusedWhereSomethingChangedMeanwhile_data();
    void dropIsRefusedWhereSomethingChangedMeanwhile();
    void nameBoxTypesNothingPastItsBound();
};

namespace {

const QString Message = QStringLiteral("Please enter your full name.");

// Clipboard or drag data as another program may offer it.
QMimeData *offered(const QString &kind)
{
    auto *data = new QMimeData;
    if (kind == u"markdown first") {
        data->setData(QStringLiteral("text/markdown"), "**Ann**");
        data->setText(QStringLiteral("**Ann**"));
    } else if (kind == u"html and text") {
        data->setHtml(QStringLiteral("<b>Ann</b>"));
        data->setText(QStringLiteral("Ann plain"));
    } else if (kind == u"an image only") {
        data->setImageData(QImage(2, 2, QImage::Format_RGB32));
    } // "no format at all": what a clipboard that no program owns offers
    return data;
}

// The suggestion window's message box, the one editable multi-line box, with "enter" selected.
MultiLineTextBox *suggestionBoxWithSelection(MDIForm1 &frame)
{
    menuCommand(frame, "mnuNew")->trigger();
    frame.windows().entry->cmdPredict->click(); // no name: the suggestion window
    MultiLineTextBox *box = frame.windows().suggestion->txtError;
    box->setText(Message);
    box->setFocus();
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(7);
    cursor.setPosition(12, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    return box;
}

// Drags data from another program over the target and drops it there; whether it was taken.
bool dropOnto(QWidget *target, QPoint at, QMimeData *data)
{
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    delete data;
    return drop.isAccepted();
}

// A clipboard owner that is slow to answer: the platform waits for it this long before it
// gives up and reports nothing.
class SlowOwnerData : public QMimeData
{
public:
    SlowOwnerData(QStringList formatsOffered, bool sendsData)
        : answer(std::move(formatsOffered))
        , answersData(sendsData)
    { }

    QStringList formats() const override
    {
        ++formatRequests;
        if (answer.isEmpty())
            QThread::msleep(PlatformWait);
        return answer;
    }
    bool hasFormat(const QString &format) const override { return answer.contains(format); }

    mutable int formatRequests = 0;
    mutable int dataRequests = 0;
    static constexpr int PlatformWait = 1000; // as long as Wayland waits for a pipe

protected:
    QVariant retrieveData(const QString &format, QMetaType type) const override
    {
        if (!answer.contains(format))
            return {}; // as the platforms answer without asking the owner
        ++dataRequests;
        if (answersData)
            return QStringLiteral("Bob");
        QThread::msleep(PlatformWait);
        return QMimeData::retrieveData(format, type);
    }

private:
    const QStringList answer;
    const bool answersData;
};

// The entry window's name box holding "Ann Smith", with "Ann" selected.
NameBox *nameBoxWithSelection(MDIForm1 &frame)
{
    menuCommand(frame, "mnuNew")->trigger();
    NameBox *box = frame.windows().entry->txtName;
    box->setText(QStringLiteral("Ann Smith"));
    box->setSelection(0, 3);
    return box;
}

// Pastes or drops the clipboard's text into the box the way the user named by `how` does.
void pasteInto(MDIForm1 &frame, NameBox *box, const QString &how)
{
    if (how == u"Ctrl+V") {
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (how == u"Shift+Insert") {
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (how == u"Edit > Paste") {
        menuCommand(frame, "mnuPaste")->trigger();
    } else if (how == u"context menu") {
        pasteFromContextMenu(box);
    } else { // a drop from another program, at the end of the name
        auto *data = new QMimeData;
        data->setText(QGuiApplication::clipboard()->text());
        dropOnto(box, QPoint(box->width() - 4, box->height() / 2), data);
    }
}

// A drop refused as too long is answered, refused, before the message that says why holds the
// program, and the message then comes.
void verifyAnsweredBeforeTheMessage(TestPlatform &platform, bool taken)
{
    QVERIFY(!taken);
    QCOMPARE(platform.messageBoxes.size(), 0);
    flushEvents();
}

void commitAsInputMethod(QWidget *box, const QString &text)
{
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(box, &commit);
}

// Plays a paste and the keys around it, and the owner's answers, on a platform whose reads wait
// for the test: "V" presses Ctrl+V, a single letter types it, "BS", "DEL" and "RET" press
// Backspace, Delete and Enter, "IM" has an input method commit "\u00e9", and "!", "0", "?" and
// "#" answer the oldest read waiting with "Bob", no text, a failure and a text too long.
void play(TestPlatform &platform, QWidget *box, const QString &script)
{
    using Outcome = OfferedText::Outcome;
    const QHash<QString, Qt::Key> keys = {{QStringLiteral("BS"), Qt::Key_Backspace},
                                          {QStringLiteral("DEL"), Qt::Key_Delete},
                                          {QStringLiteral("RET"), Qt::Key_Return}};
    const QHash<QString, OfferedText> answers
        = {{QStringLiteral("!"), {Outcome::Text, QStringLiteral("Bob")}},
           {QStringLiteral("0"), {Outcome::NoText, {}}},
           {QStringLiteral("?"), {Outcome::Failed, {}}},
           {QStringLiteral("#"), {Outcome::TooLong, {}}}};
    for (const QString &step : script.split(u' ')) {
        if (step == u"V")
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        else if (keys.contains(step))
            QTest::keyClick(box, keys[step]);
        else if (answers.contains(step))
            QVERIFY2(platform.answerRead(answers[step]), "no read was waiting");
        else if (step == u"IM")
            commitAsInputMethod(box, QStringLiteral("\u00e9"));
        else
            QTest::keyClicks(box, step);
    }
}

// A text dragged from another program, which counts what the box asks of it.
class DraggedData : public QMimeData
{
public:
    explicit DraggedData(QStringList offered)
        : offeredFormats(std::move(offered))
    { }
    QStringList formats() const override { return offeredFormats; }
    bool hasFormat(const QString &format) const override { return offeredFormats.contains(format); }
    mutable int dataRequests = 0;

protected:
    QVariant retrieveData(const QString &format, QMetaType) const override
    {
        ++dataRequests;
        return offeredFormats.contains(format) ? QVariant(QByteArray("Bob")) : QVariant();
    }

private:
    const QStringList offeredFormats;
};

} // namespace

void tst_clipboard::multiLineBoxTakesOnlyPlainText_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("textAfter");

    const QString unchanged = Message;
    for (const char *how : {"Ctrl+V", "Shift+Insert"}) {
        QTest::addRow("%s, no format at all", how) << how << "no format at all" << unchanged;
        QTest::addRow("%s, an image only", how) << how << "an image only" << unchanged;
        QTest::addRow("%s, markdown first", how)
            << how << "markdown first" << QStringLiteral("Please **Ann** your full name.");
        QTest::addRow("%s, html and text", how)
            << how << "html and text" << QStringLiteral("Please Ann plain your full name.");
    }
    QTest::newRow("drop, markdown first")
        << "drop"
        << "markdown first" << QStringLiteral("**Ann**") + Message;
    QTest::newRow("drop, html and text")
        << "drop"
        << "html and text" << QStringLiteral("Ann plain") + Message;
}

void tst_clipboard::multiLineBoxTakesOnlyPlainText()
{
    QFETCH(QString, how);
    QFETCH(QString, offered);
    QFETCH(QString, textAfter);
    FrameFixture f;
    MultiLineTextBox *box = suggestionBoxWithSelection(*f.frame);

    if (how == u"drop") {
        dropOnto(box->viewport(), QPoint(2, 2), ::offered(offered)); // before the first character
    } else {
        QGuiApplication::clipboard()->setMimeData(::offered(offered));
        if (how == u"Ctrl+V")
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    }
    QCOMPARE(box->text(), textAfter);
}

void tst_clipboard::multiLineBoxRefusesWhatItCannotHold_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("fits");

    // The message with "enter" selected leaves this much room for a paste in its place.
    const int room = int(MultiLineTextBox::MaxLength - Message.size() + 5);
    for (const char *how : {"Ctrl+V", "Edit > Paste"}) {
        QTest::addRow("%s, just fits", how) << how << room << true;
        QTest::addRow("%s, one too many", how) << how << room + 1 << false;
        QTest::addRow("%s, ten million", how) << how << 10'000'000 << false;
    }
    QTest::newRow("drop, just fits") << "drop" << room - 5 << true; // a drop replaces nothing
    QTest::newRow("drop, one too many") << "drop" << room - 4 << false;
}

void tst_clipboard::multiLineBoxRefusesWhatItCannotHold()
{
    QFETCH(QString, how);
    QFETCH(int, length);
    QFETCH(bool, fits);
    FrameFixture f;
    MultiLineTextBox *box = suggestionBoxWithSelection(*f.frame);
    const QString pasted(length, u'x'); // one word: the costliest line to wrap
    QGuiApplication::clipboard()->setText(pasted);

    if (how == u"Ctrl+V") {
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (how == u"Edit > Paste") {
        menuCommand(*f.frame, "mnuPaste")->trigger();
    } else {
        auto *data = new QMimeData;
        data->setText(pasted);
        const bool taken = dropOnto(box->viewport(), QPoint(2, 2), data);
        if (!fits)
            verifyAnsweredBeforeTheMessage(f.platform, taken);
    }
    if (fits) {
        QCOMPARE(box->text().size(), MultiLineTextBox::MaxLength);
        QVERIFY(box->text().contains(pasted));
        QCOMPARE(f.platform.messageBoxes.size(), 0);
        QTest::keyClick(box, Qt::Key_Y); // a full box types nothing more
        QCOMPARE(box->text().size(), MultiLineTextBox::MaxLength);
        QTest::keyClick(box, Qt::Key_Return); // nor breaks a line
        QCOMPARE(box->text().size(), MultiLineTextBox::MaxLength);
        QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(box->text().size(), MultiLineTextBox::MaxLength);
    } else {
        QCOMPARE(box->text(), Message);
        QCOMPARE(f.platform.messageBoxes.size(), 1);
        QCOMPARE(f.platform.messageBoxes.first().text,
                 QStringLiteral("This text is longer than the box can hold, at most 32,768 "
                                "characters. Nothing was changed."));
    }
}

void tst_clipboard::inputMethodTypesNothingPastTheBound_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("room"); // characters the box has left
    QTest::addColumn<QString>("committed");
    QTest::addColumn<int>("replaced"); // characters before the caret that the commit replaces
    QTest::addColumn<bool>("fits");
    const char32_t wide = U'\U0001F600'; // two code units
    for (const char *box : {"name box", "multi-line box"}) {
        QTest::addRow("%s, a composed letter, room for it", box)
            << box << 1 << QStringLiteral("\u00e9") << 0 << true;
        QTest::addRow("%s, a composed letter, no room", box)
            << box << 0 << QStringLiteral("\u00e9") << 0 << false;
        QTest::addRow("%s, a wide character, room for half", box)
            << box << 1 << QString::fromUcs4(&wide, 1) << 0 << false;
        QTest::addRow("%s, a word for a word, no room", box)
            << box << 0 << QStringLiteral("ab") << 2 << true;
        QTest::addRow("%s, a longer word for a word, no room", box)
            << box << 0 << QStringLiteral("abc") << 2 << false;
    }
}

// A compose key or an input method commits its text in one event, without a key press.
void tst_clipboard::inputMethodTypesNothingPastTheBound()
{
    QFETCH(QString, box);
    QFETCH(int, room);
    QFETCH(QString, committed);
    QFETCH(int, replaced);
    FrameFixture f;
    QWidget *typedInto = nullptr;
    QString before;
    if (box == u"name box") {
        NameBox *name = nameBoxWithSelection(*f.frame);
        before = QString(NameBox::MaxLength - room, u'a');
        name->setText(before); // the caret at the end
        typedInto = name;
    } else {
        MultiLineTextBox *message = suggestionBoxWithSelection(*f.frame);
        before = QString(MultiLineTextBox::MaxLength - room, u'a');
        message->setText(before);
        message->moveCursor(QTextCursor::End);
        typedInto = message;
    }

    QInputMethodEvent commit;
    commit.setCommitString(committed, -replaced, replaced);
    QCoreApplication::sendEvent(typedInto, &commit);
    QFETCH(bool, fits);
    QCOMPARE(textOf(typedInto), fits ? before.chopped(replaced) + committed : before);
    QCOMPARE(f.platform.messageBoxes.size(), 0);
}

void tst_clipboard::editPasteTellsUnreadableFromEmpty_data()
{
    QTest::addColumn<QStringList>("answer");
    QTest::addColumn<bool>("answersData");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<int>("beeps");

    const QStringList text {QStringLiteral("text/plain")};
    QTest::newRow("no text") << QStringList {QStringLiteral("image/png")} << true
                             << QStringLiteral("Please  your full name.") << 0;
    QTest::newRow("text") << text << true << QStringLiteral("Please Bob your full name.") << 0;
    QTest::newRow("UTF-8 text alone") << QStringList {QStringLiteral("text/plain;charset=utf-8")}
                                      << true << QStringLiteral("Please Bob your full name.") << 0;
    QTest::newRow("owner does not answer") << QStringList() << false << Message << 1;
    QTest::newRow("owner sends no text") << text << false << Message << 1;
    QTest::newRow("owner sends no UTF-8 text")
        << QStringList {QStringLiteral("text/plain;charset=utf-8"), QStringLiteral("text/plain")}
        << false << Message << 1;
}

void tst_clipboard::editPasteTellsUnreadableFromEmpty()
{
    QFETCH(QStringList, answer);
    QFETCH(bool, answersData);
    QFETCH(QString, textAfter);
    QFETCH(int, beeps);
    FrameFixture f;
    MultiLineTextBox *box = suggestionBoxWithSelection(*f.frame);
    auto *owner = new SlowOwnerData(answer, answersData);
    QGuiApplication::clipboard()->setMimeData(owner);

    menuCommand(*f.frame, "mnuPaste")->trigger();
    QCOMPARE(box->text(), textAfter);
    QCOMPARE(f.platform.beeps, beeps);
    // Each request waits for the owner afresh: one is all the platform forces.
    QVERIFY2(owner->formatRequests <= 1, qPrintable(QString::number(owner->formatRequests)));
    QVERIFY2(owner->dataRequests <= 1, qPrintable(QString::number(owner->dataRequests)));
}

void tst_clipboard::nameBoxRefusesWhatItCannotHold_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("nameAfter"); // null: as it was

    // "Ann Smith" with "Ann" selected leaves room for this many in place of the selection, or
    // three fewer beside it.
    const int room = NameBox::MaxLength - 6;
    const QString fitted = QStringLiteral(" Smith");
    for (const char *how : {"Ctrl+V", "Shift+Insert", "context menu", "Edit > Paste"}) {
        QTest::addRow("%s, just fits", how) << how << room << fitted;
        QTest::addRow("%s, one too many", how) << how << room + 1 << QString();
        QTest::addRow("%s, ten million", how) << how << 10'000'000 << QString();
    }
    QTest::newRow("drop, just fits") << "drop" << room - 3 << QStringLiteral("Ann Smith");
    QTest::newRow("drop, one too many") << "drop" << room - 2 << QString();
}

void tst_clipboard::nameBoxRefusesWhatItCannotHold()
{
    QFETCH(QString, how);
    QFETCH(int, length);
    QFETCH(QString, nameAfter);
    // The refusal's box is as plain as the program's other one, also where buttons have icons.
    const ButtonIconsStyle desktopStyle;
    FrameFixture f;
    NameBox *box = nameBoxWithSelection(*f.frame);
    const QString pasted(length, u'x');
    QGuiApplication::clipboard()->setText(pasted);

    if (how == u"drop" && nameAfter.isNull()) {
        auto *data = new QMimeData;
        data->setText(pasted);
        verifyAnsweredBeforeTheMessage(
            f.platform, dropOnto(box, QPoint(box->width() - 4, box->height() / 2), data));
    } else {
        pasteInto(*f.frame, box, how);
    }
    if (nameAfter.isNull()) {
        QCOMPARE(box->text(), QStringLiteral("Ann Smith"));
        if (how != u"drop") // a drag moves the caret as it passes
            QCOMPARE(box->selectedText(), QStringLiteral("Ann"));
        QCOMPARE(f.platform.messageBoxes.size(), 1);
        QCOMPARE(f.platform.messageBoxes.first().text,
                 QStringLiteral("This text is longer than the box can hold, at most 65,536 "
                                "characters. Nothing was changed."));
        QCOMPARE(f.platform.messageBoxes.first().title, applicationTitle());
        QVERIFY(!f.platform.messageBoxes.first().buttonIcons);
    } else {
        QCOMPARE(box->text().size(), NameBox::MaxLength);
        QVERIFY(box->text().contains(pasted));
        QVERIFY(box->text().endsWith(nameAfter) || box->text().startsWith(nameAfter));
        QCOMPARE(f.platform.messageBoxes.size(), 0);
    }
    QCOMPARE(QGuiApplication::clipboard()->text().size(), length);
}

void tst_clipboard::contextMenuWaitsForNoOwner_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("textAfterPaste"); // from an owner that sends "Bob"
    QTest::newRow("name box") << "txtName"
                              << "Bob Smith";
    QTest::newRow("multi-line box") << "txtError"
                                    << "Please Bob your full name.";
}

// The right-click menu comes up at once whatever the clipboard's owner does: it offers Paste
// without asking the owner, and Paste asks it once, when chosen.
void tst_clipboard::contextMenuWaitsForNoOwner()
{
    QFETCH(QString, box);
    QFETCH(QString, textAfterPaste);
    FrameFixture f;
    QWidget *target = box == u"txtName" ? static_cast<QWidget *>(nameBoxWithSelection(*f.frame))
                                        : suggestionBoxWithSelection(*f.frame);
    const QString before = textOf(target);
    const auto paste = [target](QMimeData *owner) {
        QGuiApplication::clipboard()->setMimeData(owner);
        QMenu *menu = openContextMenuByKey(target);
        QStringList entries;
        QAction *pasteEntry = nullptr;
        for (QAction *action : menu ? menu->actions() : QList<QAction *>()) {
            entries << action->text().section(u'\t', 0, 0);
            if (entries.last() == u"&Paste")
                pasteEntry = action;
        }
        const bool offered = pasteEntry && pasteEntry->isEnabled();
        if (offered)
            pasteEntry->trigger();
        if (menu)
            menu->close();
        return std::make_pair(entries, offered);
    };

    // An owner that never answers is not asked as the menu is made; chosen, Paste asks it once
    // and changes nothing.
    auto *silent = new SlowOwnerData({}, false);
    const auto [entries, offered] = paste(silent);
    QCOMPARE(
        entries,
        QStringList({"&Undo", "&Redo", "", "Cu&t", "&Copy", "&Paste", "Delete", "", "Select All"}));
    QVERIFY(offered);
    QCOMPARE(silent->formatRequests, 1);
    QCOMPARE(silent->dataRequests, 0);
    QCOMPARE(textOf(target), before);

    // One that answers is pasted from.
    auto *answering = new SlowOwnerData({QStringLiteral("text/plain")}, true);
    QVERIFY(paste(answering).second);
    QCOMPARE(textOf(target), textAfterPaste);
    QCOMPARE(answering->formatRequests, 1);
}

void tst_clipboard::dropFromAnotherProgramIsACopy_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("copyAllowed");
    QTest::addColumn<bool>("taken");

    const auto rows = [](const char *box, int maxLength) {
        QTest::addRow("%s, fits", box) << box << 3 << true << true;
        QTest::addRow("%s, too long", box) << box << maxLength + 1 << true << false;
        QTest::addRow("%s, a source that only moves", box) << box << 3 << false << false;
    };
    rows("name box", NameBox::MaxLength);
    rows("multi-line box", int(MultiLineTextBox::MaxLength));
}

// A drag from another program proposes a move: the source deletes its text once the drop is
// sent, whatever the box then does with it. The box answers copy all the way, so that a text it
// refuses stays where it was.
void tst_clipboard::dropFromAnotherProgramIsACopy()
{
    QFETCH(QString, box);
    QFETCH(int, length);
    QFETCH(bool, copyAllowed);
    QFETCH(bool, taken);
    FrameFixture f;
    QWidget *target = box == u"name box" ? static_cast<QWidget *>(nameBoxWithSelection(*f.frame))
                                         : suggestionBoxWithSelection(*f.frame)->viewport();
    QWidget *textBox = box == u"name box" ? target : target->parentWidget();
    const QString before = textOf(textBox);
    QMimeData data;
    data.setText(QString(length, u'x'));
    const Qt::DropActions allowed = copyAllowed ? Qt::CopyAction | Qt::MoveAction : Qt::MoveAction;
    const QPoint at(2, 2);
    const Qt::KeyboardModifiers proposingMove = Qt::ShiftModifier;

    QDragEnterEvent enter(at, allowed, &data, Qt::LeftButton, proposingMove);
    QCOMPARE(enter.proposedAction(), Qt::MoveAction);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, allowed, &data, Qt::LeftButton, proposingMove);
    QApplication::sendEvent(target, &move);
    for (const QDragMoveEvent *passing : {static_cast<QDragMoveEvent *>(&enter), &move}) {
        QVERIFY(!passing->isAccepted() || passing->dropAction() == Qt::CopyAction);
        QCOMPARE(passing->isAccepted(), copyAllowed);
    }
    QDropEvent drop(QPointF(at), allowed, &data, Qt::LeftButton, proposingMove);
    QApplication::sendEvent(target, &drop);
    QVERIFY(!drop.isAccepted() || drop.dropAction() == Qt::CopyAction);
    if (taken) {
        QVERIFY(drop.isAccepted());
        QCOMPARE(textOf(textBox).size(), before.size() + length);
    } else {
        QCOMPARE(textOf(textBox), before);
    }
}

void tst_clipboard::compositionStaysWhereItWas_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("committedAtOnce"); // by the input method, before its late commit
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength"); // 0: only the caret, at selectionStart
    for (const bool atOnce : {false, true}) {
        const char *also = atOnce ? ", committed at once too" : "";
        QTest::addRow("mouse click%s", also) << "name box"
                                             << "mouse" << atOnce << 0 << 0;
        QTest::addRow("screen reader selection%s", also) << "name box"
                                                         << "screen reader" << atOnce << 0 << 3;
        QTest::addRow("screen reader caret%s", also) << "name box"
                                                     << "screen reader caret" << atOnce << 1 << 0;
    }
    QTest::newRow("suggestion box, mouse click, committed at once too")
        << "suggestion box"
        << "mouse" << true << 0 << 0;
}

// "Ann" and a composed syllable, with the next one still being composed, when the mouse or a
// screen reader moves the caret or the selection. The input method commits the pending syllable
// later, as ibus's Hangul does when it is reset, and may have committed it at once too.
void tst_clipboard::compositionStaysWhereItWas()
{
    QFETCH(QString, box);
    QFETCH(QString, how);
    QFETCH(bool, committedAtOnce);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    FrameFixture f;
    const QString before = QStringLiteral("Ann\uD55C");
    QWidget *typedInto = nullptr;
    QWidget *clicked = nullptr;
    QPoint start; // of the text, where the mouse clicks
    if (box == u"name box") {
        NameBox *name = nameBoxWithSelection(*f.frame);
        name->setText(before); // the caret at the end
        typedInto = clicked = name;
        start = QPoint(1, name->height() / 2);
    } else {
        MultiLineTextBox *message = suggestionBoxWithSelection(*f.frame);
        message->setText(before);
        message->moveCursor(QTextCursor::End);
        typedInto = message;
        clicked = message->viewport();
        start = message->cursorRect(QTextCursor(message->document())).center();
    }
    typedInto->setFocus();
    QAccessibleTextInterface *text
        = QAccessible::queryAccessibleInterface(typedInto)->textInterface();
    QVERIFY(text);
    const QString pending = QStringLiteral("\uAE00");
    QInputMethodEvent composing(pending, {});
    QCoreApplication::sendEvent(typedInto, &composing);
    QCOMPARE(textOf(typedInto), before);

    if (committedAtOnce) {
        QInputMethodEvent commit;
        commit.setCommitString(pending);
        QCoreApplication::sendEvent(typedInto, &commit);
    }
    if (how == u"mouse")
        QTest::mouseClick(clicked, Qt::LeftButton, {}, start);
    else if (selectionLength > 0)
        text->setSelection(0, selectionStart, selectionStart + selectionLength);
    else
        text->setCursorPosition(selectionStart);
    // ibus clears the composition, with an event that carries nothing, before the commit.
    QInputMethodEvent cleared;
    QCoreApplication::sendEvent(typedInto, &cleared);
    QInputMethodEvent lateCommit;
    lateCommit.setCommitString(pending);
    QCoreApplication::sendEvent(typedInto, &lateCommit);

    QCOMPARE(textOf(typedInto), before + pending);
    int selectedFrom = -1;
    int selectedTo = -1;
    if (text->selectionCount() > 0)
        text->selection(0, &selectedFrom, &selectedTo);
    QCOMPARE(selectedFrom, selectionLength > 0 ? selectionStart : -1);
    QCOMPARE(selectedTo - selectedFrom, selectionLength);
    QCOMPARE(text->cursorPosition(), selectionStart + selectionLength);
    // What the user types next goes in at the caret, a commit of the same text included.
    QInputMethodEvent typed;
    typed.setCommitString(pending);
    QCoreApplication::sendEvent(typedInto, &typed);
    QCOMPARE(textOf(typedInto).count(pending), 2);
}

void tst_clipboard::nameBoxPasteIsAStepOfItsOwn_data()
{
    QTest::addColumn<QString>("how");
    for (const char *how : {"Ctrl+V", "Shift+Insert", "context menu"})
        QTest::newRow(how) << how;
}

// Undo takes back the typing after a paste, then the paste, then the typing before it.
void tst_clipboard::nameBoxPasteIsAStepOfItsOwn()
{
    QFETCH(QString, how);
    FrameFixture f;
    NameBox *box = nameBoxWithSelection(*f.frame);
    box->clear();
    box->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("-Marie"));
    QTest::keyClicks(box, "Ann");
    pasteInto(*f.frame, box, how);
    QTest::keyClicks(box, " Smith");
    QCOMPARE(box->text(), QStringLiteral("Ann-Marie Smith"));
    for (const char *before : {"Ann-Marie", "Ann", ""}) {
        box->undo();
        QCOMPARE(box->text(), QString::fromLatin1(before));
    }
}

void tst_clipboard::nameBoxIgnoresAnUnreadableClipboard()
{
    FrameFixture f;
    NameBox *box = nameBoxWithSelection(*f.frame);
    QGuiApplication::clipboard()->setMimeData(new SlowOwnerData({}, false));

    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("Ann Smith"));
    QCOMPARE(box->selectedText(), QStringLiteral("Ann"));
    QCOMPARE(f.platform.beeps, 1);
}

void tst_clipboard::nameBoxTypesNothingPastItsBound()
{
    FrameFixture f;
    NameBox *box = nameBoxWithSelection(*f.frame);
    const QString full(NameBox::MaxLength - 1, u'a');
    box->setText(full);
    box->setFocus();
    const char32_t wide = U'\U0001F600'; // two code units, where one is left
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUcs4(&wide, 1),
                        Qt::NoModifier);
    QCOMPARE(box->text(), full);
    QTest::keyClicks(box, "bc");
    QCOMPARE(box->text(), full + u'b');
}

void tst_clipboard::typingWaitsForThePasteBeforeIt_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<int>("messages");
    // The name box holds "Ann Smith" with "Ann" selected.
    QTest::newRow("a slow owner") << "name box"
                                  << "V x y z !"
                                  << "Bobxyz Smith" << 0 << 0;
    QTest::newRow("a fast owner") << "name box"
                                  << "V ! x y z"
                                  << "Bobxyz Smith" << 0 << 0;
    QTest::newRow("an answer between the keys") << "name box"
                                                << "V x ! y z"
                                                << "Bobxyz Smith" << 0 << 0;
    QTest::newRow("an input method's commit") << "name box"
                                              << "V x IM !"
                                              << "Bobx\u00e9 Smith" << 0 << 0;
    QTest::newRow("edits") << "name box"
                           << "V x y BS DEL !"
                           << "BobxSmith" << 0 << 0;
    QTest::newRow("a paste behind a paste") << "name box"
                                            << "V x V y ! !"
                                            << "BobxBoby Smith" << 0 << 0;
    QTest::newRow("given up, with a paste behind it") << "name box"
                                                      << "V x V y ?"
                                                      << "xy Smith" << 1 << 0;
    QTest::newRow("no text") << "name box"
                             << "V x 0"
                             << "x Smith" << 0 << 0;
    QTest::newRow("too long") << "name box"
                              << "V x #"
                              << "x Smith" << 0 << 1;
    // The message box holds the message with "enter" selected.
    QTest::newRow("a line break") << "multi-line box"
                                  << "V x RET y !"
                                  << "Please Bobx\r\ny your full name." << 0 << 0;
    QTest::newRow("multi-line, given up") << "multi-line box"
                                          << "V x ?"
                                          << "Please x your full name." << 1 << 0;
}

// Keys that type into a box while a paste into it waits are typed once it has landed or been
// given up, in the order pressed, whenever the owner answers, and as the box takes typed keys.
void tst_clipboard::typingWaitsForThePasteBeforeIt()
{
    QFETCH(QString, box);
    QFETCH(QString, script);
    QFETCH(QString, textAfter);
    QFETCH(int, beeps);
    QFETCH(int, messages);
    FrameFixture f;
    QWidget *target = box == u"name box" ? static_cast<QWidget *>(nameBoxWithSelection(*f.frame))
                                         : suggestionBoxWithSelection(*f.frame);
    target->setFocus();
    f.platform.readsHeld = true;

    play(f.platform, target, script);
    QCOMPARE(textOf(target), textAfter);
    QCOMPARE(f.platform.beeps, beeps);
    QCOMPARE(f.platform.messageBoxes.size(), messages);
    QVERIFY(f.platform.readsWaiting.isEmpty());
    QVERIFY(!QGuiApplication::overrideCursor());
    if (QTest::currentDataTag() == QByteArray("a slow owner")) {
        // The keys typed are one step of the undo history, the paste another.
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(textOf(target), QStringLiteral("Bob Smith"));
    }
}

void tst_clipboard::otherInputAbandonsThePaste_data()
{
    QTest::addColumn<QString>("input");
    for (const char *input :
         {"a mouse press", "Tab", "Alt+P", "Ctrl+W", "the focus moved", "the window changed"})
        QTest::newRow(input) << input;
}

// Input other than typing while a paste waits ends the paste, with a beep; the keys typed before
// it are typed, and then the input acts.
void tst_clipboard::otherInputAbandonsThePaste()
{
    QFETCH(QString, input);
    FrameFixture f;
    NameBox *box = nameBoxWithSelection(*f.frame);
    box->setFocus();
    const QPointer<NameBox> watched(box);
    f.platform.readsHeld = true;
    play(f.platform, box, QStringLiteral("V x"));
    QCOMPARE(f.platform.readsWaiting.size(), 1);
    QVERIFY(pasteAwaited(*box));
    QVERIFY(QAccessible::queryAccessibleInterface(box)->state().busy);

    QString typedFirst; // what the box holds once the held key is typed, before the input acts
    QObject::connect(box, &QLineEdit::textEdited, box,
                     [&typedFirst](const QString &text) { typedFirst = text; });
    if (input == u"a mouse press") {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2, 2));
    } else if (input == u"Tab") {
        QTest::keyClick(box, Qt::Key_Tab);
    } else if (input == u"Alt+P") {
        QTest::keyClick(box, Qt::Key_P, Qt::AltModifier);
    } else if (input == u"Ctrl+W") {
        QTest::keyClick(box, Qt::Key_W, Qt::ControlModifier);
    } else if (input == u"the focus moved") {
        f.frame->windows().entry->lstMonth->setFocus();
    } else {
        menuCommand(*f.frame, "mnuAbout")->trigger();
    }
    QCOMPARE(typedFirst, QStringLiteral("x Smith"));
    QCOMPARE(f.platform.beeps, 1);
    QVERIFY(f.platform.readsWaiting.isEmpty());
    QVERIFY(!QGuiApplication::overrideCursor());
    if (watched)
        QVERIFY(!QAccessible::queryAccessibleInterface(box)->state().busy);
    flushEvents();
}

void tst_clipboard::dragIsJudgedByItsFormatsAlone_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<bool>("taken");
    for (const char *box : {"name box", "multi-line box"}) {
        QTest::addRow("%s, UTF-8 text only", box)
            << box << QStringList {QStringLiteral("text/plain;charset=utf-8")} << true;
        QTest::addRow("%s, plain text", box)
            << box << QStringList {QStringLiteral("text/plain")} << true;
        QTest::addRow("%s, TEXT and COMPOUND_TEXT only", box)
            << box << QStringList {QStringLiteral("TEXT"), QStringLiteral("COMPOUND_TEXT")}
            << false;
        QTest::addRow("%s, an image only", box)
            << box << QStringList {QStringLiteral("image/png")} << false;
    }
}

// A drag is taken or refused as it passes, from the formats it offers, without asking its source
// for any data before the drop; a drop the box cannot read is refused, and answered so.
void tst_clipboard::dragIsJudgedByItsFormatsAlone()
{
    QFETCH(QString, box);
    QFETCH(QStringList, formats);
    QFETCH(bool, taken);
    FrameFixture f;
    QWidget *textBox = box == u"name box" ? static_cast<QWidget *>(nameBoxWithSelection(*f.frame))
                                          : suggestionBoxWithSelection(*f.frame);
    auto *message = qobject_cast<MultiLineTextBox *>(textBox);
    QWidget *target = message ? message->viewport() : textBox;
    const QString before = textOf(textBox);
    DraggedData data(formats);
    const QPoint at(2, 2); // before the first character

    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &move);
    QCOMPARE(data.dataRequests, 0);
    QCOMPARE(enter.isAccepted(), taken);
    QCOMPARE(move.isAccepted(), taken);
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    QCOMPARE(drop.isAccepted(), taken);
    QCOMPARE(textOf(textBox), taken ? QStringLiteral("Bob") + before : before);
    if (!taken)
        QCOMPARE(data.dataRequests, 0);
}

void tst_clipboard::dropIsRefusedWhereSomethingChangedMeanwhile_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("meanwhile");
    for (const char *box : {"name box", "multi-line box"}) {
        for (const char *meanwhile :
             {"nothing", "a key typed", "the window closed", "the frame closed"})
            QTest::addRow("%s, %s", box, meanwhile) << box << meanwhile;
    }
}

// A drop waits for its text inside its event, with the events flowing. The text lands only where
// nothing changed meanwhile; a window closing ends the wait at once, and what would take away
// what the drop's handling still uses (the box, the frame's window) goes only once the drop has
// been answered.
void tst_clipboard::dropIsRefusedWhereSomethingChangedMeanwhile()
{
    QFETCH(QString, box);
    QFETCH(QString, meanwhile);
    FrameFixture f;
    QWidget *textBox = box == u"name box" ? static_cast<QWidget *>(nameBoxWithSelection(*f.frame))
                                          : suggestionBoxWithSelection(*f.frame);
    textBox->setFocus();
    auto *message = qobject_cast<MultiLineTextBox *>(textBox);
    QWidget *target = message ? message->viewport() : textBox;
    const QPointer<QWidget> watched(textBox);
    const QString before = textOf(textBox);
    f.platform.readsHeld = true;
    QMimeData data;
    data.setText(QStringLiteral("Bob"));

    bool busyMeanwhile = false;
    QTimer::singleShot(0, textBox, [&] {
        busyMeanwhile = pasteAwaited(*textBox) && QGuiApplication::overrideCursor();
        if (meanwhile == u"a key typed")
            QTest::keyClick(textBox, Qt::Key_Z);
        else if (meanwhile == u"the window closed")
            f.frame->mdiArea()->currentSubWindow()->close();
        else if (meanwhile == u"the frame closed")
            f.frame->close();
        if (!f.platform.readsWaiting.isEmpty())
            f.platform.answerRead({OfferedText::Outcome::Text, QStringLiteral("Bob")});
    });
    const QPoint at(2, 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);

    QVERIFY(busyMeanwhile);
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(f.platform.readsWaiting.isEmpty());
    QCOMPARE(drop.isAccepted(), meanwhile == u"nothing");
    QCOMPARE(f.platform.beeps, meanwhile == u"nothing" ? 0 : 1);
    if (meanwhile == u"nothing")
        QCOMPARE(textOf(textBox), QStringLiteral("Bob") + before);
    else if (meanwhile == u"a key typed")
        QVERIFY(!textOf(textBox).contains(QStringLiteral("Bob")));
    // Nothing is deleted or closed for good before the drop event has returned.
    QVERIFY(watched);
    QVERIFY(f.frame->isVisible());
    flushEvents();
    QCOMPARE(f.frame->isVisible(), meanwhile != u"the frame closed");
    QTRY_COMPARE(watched.isNull(), meanwhile.endsWith(QStringLiteral("closed")));
}

VELMORA_TEST_MAIN(tst_clipboard)
#include "tst_clipboard.moc"
