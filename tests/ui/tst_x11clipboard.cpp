#include "frmentry.h"
#include "frmerror.h"
#include "hostileownerprocess.h"
#include "multilinetextbox.h"
#include "namebox.h"
#include "testsupport.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// Pastes, drops and reads on X11 from another program that answers late, never or wrongly: the
// program keeps answering while it waits, takes only what it can read, never holds more than the
// box can take, and the text lands only where, and if, it still may.
class tst_x11clipboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }
    void cleanup() { verifyNoTopLevelWindowLeft(); }
    void pasteWaitsWithoutHoldingTheProgram_data();
    void pasteWaitsWithoutHoldingTheProgram();
    void pasteLandsOnlyWhereNothingChanged_data();
    void pasteLandsOnlyWhereNothingChanged();
    void dropWaitsWithoutHoldingTheProgram_data();
    void dropWaitsWithoutHoldingTheProgram();
    void readsWhatTheOwnerOffers_data();
    void readsWhatTheOwnerOffers();
    void readsTheProgramsOwnClipboard_data();
    void readsTheProgramsOwnClipboard();
    void lateAnswerToAnEndedReadIsNotTaken_data();
    void lateAnswerToAnEndedReadIsNotTaken();
    void endlessTextKeepsMemoryBounded();
    void readerEndsAtOnce_data();
    void readerEndsAtOnce();
    void readWithoutAConnectionFails();
    void dropFromAnotherProgram_data();
    void dropFromAnotherProgram();
    void readableDragFormats_data();
    void readableDragFormats();
};

namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Another program that owns the clipboard, the primary selection and a drag's data, on an X
// connection of its own, and answers requests for them only once it is told to.
class SlowOwner
{
public:
    SlowOwner()
        : connection(xcb_connect(nullptr, nullptr))
        , utf8(atom(connection, "UTF8_STRING"))
        , window(xcb_generate_id(connection))
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        for (const char *selection : {"CLIPBOARD", "PRIMARY", "XdndSelection"})
            xcb_set_selection_owner(connection, window, atom(connection, selection),
                                    XCB_CURRENT_TIME);
        xcb_flush(connection);
        notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection),
                                                     QSocketNotifier::Read);
        notifier->setEnabled(false);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] { answerAll(); });
    }
    ~SlowOwner()
    {
        notifier.reset();
        xcb_disconnect(connection);
    }
    Q_DISABLE_COPY_MOVE(SlowOwner)

    // From now on every request, the ones waiting included, gets this text as UTF-8.
    void answer(const QString &text)
    {
        answerText = text.toUtf8();
        notifier->setEnabled(true);
        answerAll();
    }

    int textRequests = 0;

private:
    void answerAll()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST)
                answerRequest(*reinterpret_cast<xcb_selection_request_event_t *>(event));
            std::free(event);
        }
        xcb_flush(connection);
    }

    void answerRequest(const xcb_selection_request_event_t &request)
    {
        xcb_selection_notify_event_t notify = {};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = XCB_ATOM_NONE;
        // Asked for its targets, it refuses, as owners that do not list them do.
        if (request.target == utf8) {
            ++textRequests;
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor,
                                request.property, utf8, 8, uint32_t(answerText.size()),
                                answerText.constData());
            notify.property = request.property;
        }
        xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char *>(&notify));
    }

    xcb_connection_t *const connection;
    const xcb_atom_t utf8;
    const xcb_window_t window;
    QByteArray answerText;
    std::unique_ptr<QSocketNotifier> notifier;
};

// The entry window's name box holding "Ann Smith" with "Ann" selected, or the suggestion
// window's message box with "enter" selected; focused either way.
QWidget *boxWithSelection(MDIForm1 &frame, const QString &box)
{
    menuCommand(frame, "mnuNew")->trigger();
    QWidget *focused = nullptr;
    if (box == u"name box") {
        NameBox *name = frame.windows().entry->txtName;
        name->setText(QStringLiteral("Ann Smith"));
        name->setSelection(0, 3);
        focused = name;
    } else {
        frame.windows().entry->cmdPredict->click(); // no name: the suggestion window
        MultiLineTextBox *message = frame.windows().suggestion->txtError;
        QTextCursor cursor = message->textCursor();
        cursor.setPosition(7);
        cursor.setPosition(12, QTextCursor::KeepAnchor);
        message->setTextCursor(cursor);
        focused = message;
    }
    focused->setFocus();
    return focused;
}

// The box's text with its selection, as boxWithSelection() left it, replaced.
QString withSelectionReplaced(const QString &box, const QString &text, const QString &by)
{
    return box == u"name box" ? by + text.mid(3) : text.left(7) + by + text.mid(12);
}

void pasteAsUser(MDIForm1 &frame, QWidget *box, const QString &how)
{
    QWidget *clicked = qobject_cast<MultiLineTextBox *>(box)
        ? qobject_cast<MultiLineTextBox *>(box)->viewport()
        : box;
    if (how == u"Ctrl+V") {
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (how == u"Shift+Insert") {
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (how == u"Edit > Paste") {
        menuCommand(frame, "mnuPaste")->trigger();
    } else if (how == u"middle button") {
        // At the start of the first line, in place of nothing.
        QTest::mouseClick(clicked, Qt::MiddleButton, {}, QPoint(1, qMin(6, clicked->height() / 2)));
    } else {
        pasteFromContextMenu(box);
    }
}

bool showsBusyPointer()
{
    return QGuiApplication::overrideCursor()
        && QGuiApplication::overrideCursor()->shape() == Qt::BusyCursor;
}

} // namespace

void tst_x11clipboard::pasteWaitsWithoutHoldingTheProgram_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("how");
    for (const char *box : {"name box", "multi-line box"}) {
        for (const char *how :
             {"Ctrl+V", "Shift+Insert", "Edit > Paste", "context menu", "middle button"})
            QTest::addRow("%s, %s", box, how) << box << how;
    }
}

// While the clipboard's owner keeps the text back, the program goes on: its timers run, and
// the pointer says it is waiting. The text lands once it comes, and the owner is asked once.
void tst_x11clipboard::pasteWaitsWithoutHoldingTheProgram()
{
    QFETCH(QString, box);
    QFETCH(QString, how);
    FrameFixture f;
    QWidget *target = boxWithSelection(*f.frame, box);
    QVERIFY(QTest::qWaitForWindowActive(f.frame.get()));
    SlowOwner owner;

    const QString before = textOf(target);
    bool ticked = false;
    QTimer::singleShot(0, [&ticked] { ticked = true; });
    pasteAsUser(*f.frame, target, how);
    QTRY_VERIFY_WITH_TIMEOUT(ticked, 500);
    QVERIFY(showsBusyPointer());
    QCOMPARE(textOf(target), before);

    owner.answer(QStringLiteral("Bob"));
    const QString after = how == u"middle button"
        ? QStringLiteral("Bob") + before
        : withSelectionReplaced(box, before, QStringLiteral("Bob"));
    QTRY_COMPARE(textOf(target), after);
    QVERIFY(!showsBusyPointer());
    QCOMPARE(owner.textRequests, 1);
    QCOMPARE(f.platform.beeps, 0);
}

void tst_x11clipboard::pasteLandsOnlyWhereNothingChanged_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("meanwhile");
    for (const char *box : {"name box", "multi-line box"}) {
        for (const char *meanwhile : {"a key typed", "the selection moved", "the focus moved",
                                      "the window closed", "the frame closed"})
            QTest::addRow("%s, %s", box, meanwhile) << box << meanwhile;
    }
}

// A key typed while the owner keeps the text back waits for the paste, and is typed after it.
// Anything else the user does abandons the paste at once, with a beep, and then goes ahead; the
// text, once it comes, lands nowhere.
void tst_x11clipboard::pasteLandsOnlyWhereNothingChanged()
{
    QFETCH(QString, box);
    QFETCH(QString, meanwhile);
    FrameFixture f;
    QWidget *target = boxWithSelection(*f.frame, box);
    QVERIFY(QTest::qWaitForWindowActive(f.frame.get()));
    SlowOwner owner;
    const QPointer<QWidget> watched(target);

    const QString before = textOf(target);
    pasteAsUser(*f.frame, target, QStringLiteral("Ctrl+V"));
    QString expected;
    if (meanwhile == u"a key typed") {
        QTest::keyClick(target, Qt::Key_Z);
        QCOMPARE(textOf(target), before);
        owner.answer(QStringLiteral("Bob"));
        QTRY_COMPARE(textOf(target), withSelectionReplaced(box, before, QStringLiteral("Bobz")));
        QCOMPARE(f.platform.beeps, 0);
        QVERIFY(!showsBusyPointer());
        return;
    }
    if (meanwhile == u"the selection moved") {
        QTest::keyClick(target, Qt::Key_End);
        expected = textOf(target);
    } else if (meanwhile == u"the focus moved") {
        QTest::keyClick(target, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != target);
        expected = textOf(target);
    } else if (meanwhile == u"the window closed") {
        f.frame->mdiArea()->currentSubWindow()->close();
    } else {
        f.frame->close();
    }
    QCOMPARE(f.platform.beeps, 1);
    QVERIFY(!showsBusyPointer());
    owner.answer(QStringLiteral("Bob"));
    QTest::qWait(100);
    flushEvents();
    QCOMPARE(f.platform.beeps, 1);
    if (watched)
        QCOMPARE(textOf(watched), expected);
    else
        QVERIFY(meanwhile.contains(QStringLiteral("closed")));
    QVERIFY(!showsBusyPointer());
}

void tst_x11clipboard::dropWaitsWithoutHoldingTheProgram_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("closedMeanwhile");
    for (const char *box : {"name box", "multi-line box"}) {
        QTest::addRow("%s", box) << box << false;
        QTest::addRow("%s, window closed meanwhile", box) << box << true;
    }
}

// A drop from another program is answered when the drop event returns, so the box waits for the
// source inside it, with the events flowing.
void tst_x11clipboard::dropWaitsWithoutHoldingTheProgram()
{
    QFETCH(QString, box);
    QFETCH(bool, closedMeanwhile);
    FrameFixture f;
    QWidget *target = boxWithSelection(*f.frame, box);
    QVERIFY(QTest::qWaitForWindowActive(f.frame.get()));
    auto *message = qobject_cast<MultiLineTextBox *>(target);
    QWidget *dropTarget = message ? message->viewport() : target;
    const QPointer<QWidget> watched(target);
    SlowOwner owner;
    QMimeData offered; // what the drag announced; its data comes from the source
    offered.setText(QStringLiteral("Bob"));

    bool busyMeanwhile = false;
    QTimer::singleShot(0, [&] {
        busyMeanwhile = showsBusyPointer();
        if (closedMeanwhile)
            f.frame->mdiArea()->currentSubWindow()->close();
        flushEvents();
        owner.answer(QStringLiteral("Bob"));
    });
    const QPoint at(2, 2); // before the first character
    QDragEnterEvent enter(at, Qt::CopyAction, &offered, Qt::LeftButton, {});
    QApplication::sendEvent(dropTarget, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &offered, Qt::LeftButton, {});
    QApplication::sendEvent(dropTarget, &drop);

    QVERIFY(busyMeanwhile);
    QVERIFY(!showsBusyPointer());
    // A window closing ends the read there and then, before the text is asked for.
    QCOMPARE(owner.textRequests, closedMeanwhile ? 0 : 1);
    if (closedMeanwhile) {
        // Refused, and the box deleted only once the drop event has returned.
        QVERIFY(!drop.isAccepted());
        QVERIFY(watched);
        flushEvents();
        QVERIFY(!watched);
        QCOMPARE(f.platform.beeps, 1);
    } else {
        QCOMPARE(textOf(target).left(3), QStringLiteral("Bob"));
        QCOMPARE(f.platform.beeps, 0);
        QVERIFY(drop.isAccepted() && drop.dropAction() == Qt::CopyAction);
    }
}

namespace {

using Outcome = OfferedText::Outcome;
constexpr TextBound NameBound {65536};

// A text of that many characters, no two of its lines alike, so that a part of it lost or
// repeated shows.
QString numberedLines(qsizetype length)
{
    QString text;
    for (int line = 0; text.size() < length; ++line)
        text += QStringLiteral("line %1 of a long text\n").arg(line);
    text.truncate(length);
    return text;
}

} // namespace

void tst_x11clipboard::readsWhatTheOwnerOffers_data()
{
    QTest::addColumn<QString>("manner");
    QTest::addColumn<QString>("offered"); // as the owner is given it: \xNN is a byte
    QTest::addColumn<bool>("firstCharacterOnly");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("text");
    const QString mixed = QStringLiteral("Zo\u00eb \u65e5\u672c \U0001F600");
    const QString latin1 = QStringLiteral("Zo\u00eb Bj\u00f6rk");
    const QString longText = numberedLines(20000);
    // clang-format off
    QTest::newRow("UTF-8")                    << "utf8"           << mixed    << false << Outcome::Text    << mixed;
    QTest::newRow("UTF-8 as text/plain")      << "utf8 plain"     << mixed    << false << Outcome::Text    << mixed;
    QTest::newRow("Latin-1")                  << "latin1"         << latin1   << false << Outcome::Text    << latin1;
    QTest::newRow("Latin-1 as text/plain")    << "latin1 plain"   << latin1   << false << Outcome::Text    << latin1;
    QTest::newRow("TEXT as UTF-8")            << "text as utf8"   << mixed    << false << Outcome::Text    << mixed;
    QTest::newRow("TEXT as compound text")    << "text as compound" << latin1 << false << Outcome::Text    << latin1;
    QTest::newRow("compound text with an escape") << "text as compound" << "Ann\\x1b$)A" << false << Outcome::Failed << "";
    QTest::newRow("no targets, UTF-8")        << "no targets"     << mixed    << false << Outcome::Text    << mixed;
    QTest::newRow("no targets, Latin-1")      << "no targets, latin1" << latin1 << false << Outcome::Text  << latin1;
    QTest::newRow("targets without text")     << "image only"     << "Bob"    << false << Outcome::NoText  << "";
    QTest::newRow("empty text")               << "utf8"           << ""       << false << Outcome::NoText  << "";
    QTest::newRow("no owner")                 << ""               << ""       << false << Outcome::NoText  << "";
    QTest::newRow("wrong type")               << "wrong type"     << "Bob"    << false << Outcome::Failed  << "";
    QTest::newRow("format 16")                << "format 16"      << "Bob"    << false << Outcome::Failed  << "";
    QTest::newRow("format 32")                << "format 32"      << "Bob"    << false << Outcome::Failed  << "";
    QTest::newRow("notify before write")      << "notify before write" << "Bob" << false << Outcome::Failed << "";
    QTest::newRow("any target is a picture")  << "any target is image" << "Bob" << false << Outcome::Failed << "";
    QTest::newRow("invalid UTF-8")            << "utf8"           << "Ann\\xff\\xfe" << false << Outcome::Failed << "";
    QTest::newRow("UTF-8 ending inside a character") << "utf8"    << "Zo\\xc3" << false << Outcome::Failed << "";
    QTest::newRow("too long")                 << "utf8"           << numberedLines(70000) << false << Outcome::TooLong << "";
    QTest::newRow("first character of a pair") << "utf8"          << mixed.mid(7) << true << Outcome::Text << mixed.mid(7, 2);
    QTest::newRow("in parts")                 << "incr"           << longText << false << Outcome::Text    << longText;
    QTest::newRow("in parts, too long")       << "incr"           << numberedLines(70000) << false << Outcome::TooLong << "";
    QTest::newRow("in parts, endless")        << "incr endless"   << "Bob"    << false << Outcome::TooLong << "";
    QTest::newRow("in parts, endless, first character") << "incr endless" << "Bob" << true << Outcome::Text << "x";
    QTest::newRow("in parts, cut short")      << "incr cut short" << longText << false << Outcome::Failed  << "";
    QTest::newRow("in parts, owner gone")     << "incr owner gone" << longText << false << Outcome::Failed << "";
    // clang-format on
}

// Each owner's answer gives the text whole, no text, a failure or a text too long, whatever it
// sends; the clipboard and the primary selection each give their own.
void tst_x11clipboard::readsWhatTheOwnerOffers()
{
    QFETCH(QString, manner);
    QFETCH(QString, offered);
    QFETCH(bool, firstCharacterOnly);
    QFETCH(Outcome, outcome);
    QFETCH(QString, text);
    std::unique_ptr<HostileOwner> owner;
    if (!manner.isEmpty()) {
        owner = std::make_unique<HostileOwner>(manner, offered);
        QVERIFY(owner->isReady());
    }
    TestPlatform platform;
    const TextBound bound {NameBound.units, firstCharacterOnly};

    const ReadOutcome clipboard = readAndWait(platform, QClipboard::Clipboard, bound);
    QVERIFY(clipboard.arrived);
    QCOMPARE(clipboard.offered.outcome, outcome);
    QCOMPARE(clipboard.offered.text, text);
    QVERIFY2(clipboard.elapsedMs < 2000, "nothing here waits out the patience");
    if (outcome == Outcome::Text && !firstCharacterOnly) {
        const ReadOutcome primary = readAndWait(platform, QClipboard::Selection, bound);
        QCOMPARE(primary.offered.outcome, Outcome::Text);
        QCOMPARE(primary.offered.text, QStringLiteral("Eve"));
    }
}

void tst_x11clipboard::readsTheProgramsOwnClipboard_data()
{
    QTest::addColumn<QString>("copied");
    QTest::newRow("short") << QStringLiteral("Zo\u00eb \U0001F600");
    QString mixed;
    for (int i = 0; mixed.size() < 65536; ++i)
        mixed += QStringLiteral("\u65e5\u00e9a\U0001F600 %1 ").arg(i);
    mixed.truncate(65536);
    QTest::newRow("as long as the name box takes") << mixed;
}

// A copy in the program pasted back: Qt owns the clipboard and answers on the UI thread, which
// the read leaves free to do so.
void tst_x11clipboard::readsTheProgramsOwnClipboard()
{
    QFETCH(QString, copied);
    TestPlatform platform;
    QVERIFY(platform.setClipboardText(copied));
    const ReadOutcome read = readAndWait(platform, QClipboard::Clipboard, NameBound);
    QCOMPARE(read.offered.outcome, Outcome::Text);
    QVERIFY(read.offered.text == copied);
}

void tst_x11clipboard::lateAnswerToAnEndedReadIsNotTaken_data()
{
    QTest::addColumn<bool>("endedByADrop");
    QTest::newRow("cancelled") << false;
    QTest::newRow("ended by a drop") << true;
}

// The owner answers a read only once the next is asked; that late answer is not the next one's,
// which gets its own. A drop ends the older read at once, as failed.
void tst_x11clipboard::lateAnswerToAnEndedReadIsNotTaken()
{
    QFETCH(bool, endedByADrop);
    HostileOwner owner(QStringLiteral("answer late"));
    QVERIFY(owner.isReady());
    TestPlatform platform;

    std::optional<OfferedText> first;
    const ReadId firstId = platform.readClipboardText(
        QClipboard::Clipboard, NameBound, [&first](OfferedText offered) { first = offered; });
    QVERIFY(owner.waitUntilHeld());
    std::optional<OfferedText> second;
    QMimeData offered;
    offered.setText(QStringLiteral("Bob"));
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &offered, Qt::LeftButton, {});
    const auto arrive = [&second](OfferedText text) { second = text; };
    if (endedByADrop) {
        platform.readDroppedText(drop, NameBound, arrive);
    } else {
        platform.cancelRead(firstId);
        platform.readClipboardText(QClipboard::Clipboard, NameBound, arrive);
    }
    QTRY_VERIFY(second);
    QCOMPARE(second->outcome, Outcome::Text);
    QCOMPARE(second->text, QStringLiteral("Bob"));
    flushEvents();
    if (endedByADrop) {
        QVERIFY(first);
        QCOMPARE(first->outcome, Outcome::Failed);
    } else {
        QVERIFY(!first);
    }
}

namespace {

// This process's memory in use now, or at its peak since the last reset, in KiB.
qint64 memoryKiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').front().toLongLong();
    }
    return -1;
}

} // namespace

// An owner that sends parts of 1 MiB without end, as fast as they are taken: the read is
// refused once it is sure to be too long, and never holds much of it.
void tst_x11clipboard::endlessTextKeepsMemoryBounded()
{
    HostileOwner owner(QStringLiteral("incr endless"));
    QVERIFY(owner.isReady());
    TestPlatform platform;
    QFile peakReset(QStringLiteral("/proc/self/clear_refs"));
    QVERIFY(peakReset.open(QIODevice::WriteOnly));
    const qint64 idle = memoryKiB("VmRSS:");
    QVERIFY(peakReset.write("5") == 1);
    peakReset.close();

    const ReadOutcome read = readAndWait(platform, QClipboard::Clipboard, NameBound);
    QCOMPARE(read.offered.outcome, Outcome::TooLong);
    const qint64 peak = memoryKiB("VmHWM:");
    QVERIFY2(peak - idle < 64 * 1024,
             qPrintable(QStringLiteral("%1 KiB above idle").arg(peak - idle)));
}

void tst_x11clipboard::readerEndsAtOnce_data()
{
    QTest::addColumn<QString>("manner");
    QTest::newRow("silent owner") << "silent";
    QTest::newRow("flooding owner") << "flood";
}

// Ending the program ends the read under way at once, and what was waiting never arrives.
void tst_x11clipboard::readerEndsAtOnce()
{
    QFETCH(QString, manner);
    HostileOwner owner(manner);
    QVERIFY(owner.isReady());
    auto platform = std::make_unique<TestPlatform>();
    bool arrived = false;
    for (int read = 0; read < 3; ++read)
        platform->readClipboardText(QClipboard::Clipboard, NameBound,
                                    [&arrived](OfferedText) { arrived = true; });
    QVERIFY(owner.waitUntilHeld());

    QElapsedTimer ending;
    ending.start();
    platform.reset();
    QVERIFY2(ending.elapsed() < 100, qPrintable(QStringLiteral("%1 ms").arg(ending.elapsed())));
    flushEvents();
    QVERIFY(!arrived);
}

// Where the reader cannot reach the display, the read fails rather than vanish, and a later one
// tries again.
void tst_x11clipboard::readWithoutAConnectionFails()
{
    HostileOwner owner(QStringLiteral("utf8"));
    QVERIFY(owner.isReady());
    TestPlatform platform;
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":65000");
    const ReadOutcome unreachable = readAndWait(platform, QClipboard::Clipboard, NameBound);
    qputenv("DISPLAY", display);
    QVERIFY(unreachable.arrived);
    QCOMPARE(unreachable.offered.outcome, Outcome::Failed);
    QCOMPARE(readAndWait(platform, QClipboard::Clipboard, NameBound).offered.text,
             QStringLiteral("Bob"));
}

void tst_x11clipboard::dropFromAnotherProgram_data()
{
    QTest::addColumn<QString>("manner");
    QTest::addColumn<bool>("taken");
    QTest::newRow("UTF-8") << "utf8" << true;
    QTest::newRow("TEXT only") << "text as utf8" << true;
    QTest::newRow("a picture only") << "image only" << false;
}

// A real drag from another program, dropped on the name box: its text is read with the drop's
// time, from the drag's own selection; a drag without text is not taken.
void tst_x11clipboard::dropFromAnotherProgram()
{
    QFETCH(QString, manner);
    QFETCH(bool, taken);
    HostileOwner source(manner);
    QVERIFY(source.isReady());
    FrameFixture f;
    NameBox *name = qobject_cast<NameBox *>(boxWithSelection(*f.frame, QStringLiteral("name box")));
    QVERIFY(QTest::qWaitForWindowActive(f.frame.get()));

    source.dragTo(*f.frame, name->mapToGlobal(QPoint(2, name->height() / 2)));
    if (taken) {
        QVERIFY(source.waitForLine("finished accepted"));
        QCOMPARE(name->text(), QStringLiteral("BobAnn Smith"));
    } else {
        QVERIFY(source.waitForLine("refused"));
        QCOMPARE(name->text(), QStringLiteral("Ann Smith"));
    }
    QCOMPARE(f.platform.beeps, 0);
}

void tst_x11clipboard::readableDragFormats_data()
{
    QTest::addColumn<QStringList>("formats");
    QTest::addColumn<bool>("readable");
    // Qt names UTF8_STRING, STRING and TEXT all text/plain.
    QTest::newRow("text/plain") << QStringList {"text/plain"} << true;
    QTest::newRow("UTF-8 alone") << QStringList {"text/plain;charset=utf-8"} << true;
    QTest::newRow("compound text alone") << QStringList {"COMPOUND_TEXT"} << false;
    QTest::newRow("a picture") << QStringList {"image/png"} << false;
    QTest::newRow("HTML alone") << QStringList {"text/html"} << false;
    QTest::newRow("nothing") << QStringList {} << false;
}

// A drag is taken for what it says it offers, without a word to its source.
void tst_x11clipboard::readableDragFormats()
{
    QFETCH(QStringList, formats);
    QFETCH(bool, readable);
    // Data that knows its formats and must never be asked for any.
    class OfferOnly : public QMimeData
    {
    public:
        explicit OfferOnly(QStringList given)
            : offered(std::move(given))
        { }
        QStringList formats() const override { return offered; }
        mutable bool asked = false;

    protected:
        QVariant retrieveData(const QString &, QMetaType) const override
        {
            asked = true;
            return {};
        }

    private:
        QStringList offered;
    };
    const OfferOnly data(formats);
    QCOMPARE(offersReadableText(data), readable);
    QVERIFY(!data.asked);
}

VELMORA_TEST_MAIN(tst_x11clipboard)
#include "tst_x11clipboard.moc"
