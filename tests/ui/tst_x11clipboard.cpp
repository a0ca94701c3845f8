#include "frmentry.h"
#include "frmerror.h"
#include "multilinetextbox.h"
#include "namebox.h"
#include "testsupport.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDropEvent>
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

// Pastes and drops on X11 from another program that answers late or never: the program keeps
// answering while it waits, and the text lands only where, and if, it still may.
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
    void unansweredPasteIsGivenUp();
    void dropWaitsWithoutHoldingTheProgram_data();
    void dropWaitsWithoutHoldingTheProgram();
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

    int requests = 0;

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
        ++requests;
        xcb_selection_notify_event_t notify = {};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = XCB_ATOM_NONE;
        if (request.target == utf8) {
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
    QCOMPARE(owner.requests, 1);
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

// An owner that never answers is given up, as Qt gives it up, with a beep.
void tst_x11clipboard::unansweredPasteIsGivenUp()
{
    FrameFixture f;
    QWidget *target = boxWithSelection(*f.frame, QStringLiteral("name box"));
    QVERIFY(QTest::qWaitForWindowActive(f.frame.get()));
    const SlowOwner owner;
    pasteAsUser(*f.frame, target, QStringLiteral("Ctrl+V"));
    QTRY_COMPARE_WITH_TIMEOUT(f.platform.beeps, 1, 10000);
    QCOMPARE(textOf(target), QStringLiteral("Ann Smith"));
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
    QCOMPARE(owner.requests, 1);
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

VELMORA_TEST_MAIN(tst_x11clipboard)
#include "tst_x11clipboard.moc"
