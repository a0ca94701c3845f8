#include "childwindow.h"
#include "testsupport.h"

#include <QAccessible>
#include <QMetaEnum>
#include <QWidget>

#include <memory>
// Qt's own accessibility tests make accessibility active so: the offscreen platform never does,
// and QAccessible::setActive() only tells the observers.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// What a screen reader is told, report by report, at the steps that decide what it says: a window
// opening and closing, the focus moving by Tab into a box or a list, a menu opening and closing.
class tst_screenreaderevents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { verifyNoTopLevelWindowLeft(); }
    void stepsAreToldInOrder_data();
    void stepsAreToldInOrder();
};

namespace {

// What has been told since the last step: the reports a screen reader acts on, each as
// "what role name", and the window activations that Qt's AT-SPI bridge tells from its own watch
// on the application's events.
QStringList &told()
{
    static QStringList reports;
    return reports;
}

// Whether a screen reader finds a menu where it is said to be: among its parent's children, up to
// the application; else it takes the menu for a stale object and says nothing of it.
bool reachable(QAccessibleInterface *account)
{
    for (QAccessibleInterface *parent = account->parent(); parent;
         account = parent, parent = parent->parent()) {
        if (parent->indexOfChild(account) < 0)
            return false;
    }
    return account->object() == qApp;
}

QString described(QObject *object, int child = -1)
{
    QAccessibleInterface *account = QAccessible::queryAccessibleInterface(object);
    if (account && child >= 0)
        account = account->child(child);
    if (!account)
        return QStringLiteral("(none)");
    QString text
        = QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(account->role()))
        + u' ' + account->text(QAccessible::Name);
    text = text.trimmed();
    if (account->role() == QAccessible::PopupMenu && !reachable(account))
        text += QStringLiteral(" (out of the tree)");
    return text;
}

QString textReport(QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::TextSelectionChanged: {
        const auto *selection = static_cast<QAccessibleTextSelectionEvent *>(event);
        return QStringLiteral("selection %1 %2-%3")
            .arg(described(event->object()))
            .arg(selection->selectionStart())
            .arg(selection->selectionEnd());
    }
    case QAccessible::TextCaretMoved:
        // A screen reader reads a caret's move in the focused box only.
        if (event->object() != QApplication::focusWidget())
            return {};
        return QStringLiteral("caret %1 %2")
            .arg(described(event->object()))
            .arg(static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition());
    default:
        return {};
    }
}

void record(QAccessibleEvent *event)
{
    QString report;
    if (event->type() == QAccessible::Focus)
        report = QStringLiteral("focus ") + described(event->object(), event->child());
    else if (event->type() == QAccessible::StateChanged
             && static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().active)
        report = QStringLiteral("active ") + described(event->object());
    else if (event->type() == QAccessible::NameChanged
             && event->object() == QApplication::focusWidget())
        report = QStringLiteral("name ") + described(event->object());
    else
        report = textReport(event);
    if (!report.isEmpty())
        told() << report;
}

class WindowActivations : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->spontaneous() && event->type() == QEvent::WindowActivate)
            told() << QStringLiteral("window activated ") + described(watched);
        else if (event->spontaneous() && event->type() == QEvent::WindowDeactivate)
            told() << QStringLiteral("window deactivated ") + described(watched);
        return false;
    }
};

// A key as the user presses it, to whatever has the keyboard: an open menu, the focus, or else
// the active window.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *receiver = QApplication::activePopupWidget();
    if (!receiver)
        receiver = QApplication::focusWidget();
    if (!receiver)
        receiver = QApplication::activeWindow();
    QVERIFY(receiver);
    QTest::keyClick(receiver, key, modifiers);
    flushEvents();
}

void typeInto(const char *text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
    flushEvents();
}

// A command from the frame's menus, by its menu's and its own access key.
void choose(Qt::Key menu, Qt::Key command)
{
    press(menu, Qt::AltModifier);
    press(command);
}

void openEntry()
{
    choose(Qt::Key_F, Qt::Key_N);
}

// Another program's window, as far as the program sees it: a window of its own that takes the
// activation from the frame, and gives it back as it closes.
class OtherProgram
{
public:
    void activate()
    {
        window = std::make_unique<QWidget>();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        flushEvents();
    }
    void close()
    {
        window.reset();
        flushEvents();
    }

private:
    std::unique_ptr<QWidget> window;
};

OtherProgram &otherProgram()
{
    static OtherProgram program;
    return program;
}

// Renames the name box as it next takes the focus: a report of the box's own that the focus change
// did not cause, which must reach the screen reader like any other.
void renameNameBoxOnFocus()
{
    struct Renaming : QObject
    {
        using QObject::QObject;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::FocusIn)
                static_cast<QWidget *>(watched)->setAccessibleName(QStringLiteral("Full name"));
            return false;
        }
    };
    QWidget *box
        = QApplication::focusWidget()->window()->findChild<QWidget *>(QStringLiteral("txtName"));
    QVERIFY(box);
    box->installEventFilter(new Renaming(box));
}

// What brings a step about, or sets the scene for it.
using Keys = void (*)();

} // namespace

Q_DECLARE_METATYPE(Keys)

void tst_screenreaderevents::initTestCase()
{
    QAccessible::installUpdateHandler(&record);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    QVERIFY(QAccessible::isActive());
    qApp->installEventFilter(new WindowActivations(this));
}

void tst_screenreaderevents::stepsAreToldInOrder_data()
{
    QTest::addColumn<Keys>("before");
    QTest::addColumn<Keys>("step");
    QTest::addColumn<QStringList>("expected");

    const auto row = [](const char *name, Keys before, Keys step, const QStringList &expected) {
        QTest::newRow(name) << before << step << expected;
    };
    row(
        "New", [] { press(Qt::Key_F, Qt::AltModifier); }, [] { press(Qt::Key_N); },
        {"focus MenuItem New", "focus ListItem 1", "focus ListItem January",
         "focus EditableText Name"});
    row(
        "Predict, to the predictions",
        [] {
            openEntry();
            typeInto("Ann");
        },
        [] { press(Qt::Key_P, Qt::AltModifier); }, {"focus List Month", "focus Button Close"});
    row(
        "Predict, to the suggestion",
        [] {
            openEntry();
            typeInto("Al");
        },
        [] { press(Qt::Key_P, Qt::AltModifier); }, {"focus List Month", "focus Button Enter Name"});
    row(
        "Enter Name",
        [] {
            openEntry();
            typeInto("Al");
            press(Qt::Key_P, Qt::AltModifier);
        },
        [] { press(Qt::Key_E, Qt::AltModifier); },
        {"focus ListItem 1", "focus ListItem January", "focus EditableText Name"});
    row(
        "What Is Numerology?", [] { press(Qt::Key_H, Qt::AltModifier); }, [] { press(Qt::Key_W); },
        {"focus MenuItem What Is Numerology?", "focus Button Close"});
    row(
        "About", [] { press(Qt::Key_H, Qt::AltModifier); }, [] { press(Qt::Key_A); },
        {"focus MenuItem About Velmora 2.0", "focus Button OK"});
    row(
        "Comments And Bugs", [] { press(Qt::Key_H, Qt::AltModifier); }, [] { press(Qt::Key_C); },
        {"focus MenuItem Comments And Bugs", "focus Button OK"});
    row(
        "close, with another window left",
        [] {
            choose(Qt::Key_H, Qt::Key_A);
            openEntry();
        },
        [] { press(Qt::Key_W, Qt::ControlModifier); },
        {"focus Window Data Entry Form - Velmora 2.0", "focus Window Data Entry Form - Velmora 2.0",
         "focus Button OK"});
    row("close the last window", openEntry, [] { press(Qt::Key_W, Qt::ControlModifier); },
        {"focus Window Data Entry Form - Velmora 2.0", "focus Window Data Entry Form - Velmora 2.0",
         "focus Window Velmora 2.0 - Kestrane"});
    row(
        "Tab into the name",
        [] {
            openEntry();
            typeInto("Alice Smith");
            for (int i = 0; i < 3; ++i)
                press(Qt::Key_Tab);
        },
        [] { press(Qt::Key_Tab); },
        {"focus EditableText Name", "focus Window Data Entry Form - Velmora 2.0",
         "focus EditableText Name"});
    row(
        "a report of the name box's own as it takes the focus",
        [] {
            openEntry();
            typeInto("Alice Smith");
            press(Qt::Key_Tab);
            renameNameBoxOnFocus();
        },
        [] { press(Qt::Key_Backtab, Qt::ShiftModifier); },
        {"name EditableText Full name", "focus EditableText Full name"});
    row(
        "Tab to Month",
        [] {
            openEntry();
            typeInto("Alice Smith");
        },
        [] { press(Qt::Key_Tab); }, {"focus List Month", "focus ListItem January"});
    row(
        "Tab to Date",
        [] {
            openEntry();
            press(Qt::Key_Tab);
        },
        [] { press(Qt::Key_Tab); }, {"focus List Date", "focus ListItem 1"});
    row("window menu opens", openEntry, [] { press(Qt::Key_Minus, Qt::AltModifier); },
        {"focus PopupMenu Data Entry Form - Velmora 2.0",
         "active PopupMenu Data Entry Form - Velmora 2.0"});
    row(
        "window menu closes",
        [] {
            openEntry();
            press(Qt::Key_Minus, Qt::AltModifier);
        },
        [] { press(Qt::Key_Escape); }, {"focus EditableText Name"});
    row(
        "right-click menu opens",
        [] {
            openEntry();
            typeInto("Alice Smith");
        },
        [] {
            openContextMenuByKey(QApplication::focusWidget());
            flushEvents();
        },
        {"focus PopupMenu Name", "active PopupMenu Name"});
    row(
        "right-click menu closes",
        [] {
            openEntry();
            typeInto("Alice Smith");
            openContextMenuByKey(QApplication::focusWidget());
            flushEvents();
        },
        [] { press(Qt::Key_Escape); }, {"focus EditableText Name"});
    row("another program takes the focus", openEntry, [] { otherProgram().activate(); },
        {"active Client", "window activated Client",
         "window deactivated Window Velmora 2.0 - Kestrane"});
}

void tst_screenreaderevents::stepsAreToldInOrder()
{
    QFETCH(Keys, before);
    QFETCH(Keys, step);
    QFETCH(QStringList, expected);
    FrameFixture f;
    before();
    told().clear();
    step();
    const QStringList seen = told();
    otherProgram().close();
    if (seen != expected)
        qWarning().noquote() << "told:\n   " << seen.join(QStringLiteral("\n    "));
    QCOMPARE(seen, expected);
}

VELMORA_TEST_MAIN(tst_screenreaderevents)
#include "tst_screenreaderevents.moc"
