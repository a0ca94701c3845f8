#include "hostileownerprocess.h"
#include "namebox.h"
#include "testsupport.h"

#include "frmentry.h"

#include <QCursor>
#include <QElapsedTimer>

#include <vector>

// Owners on X11 that never answer: each read is given up once the patience has run out, not
// sooner and not much later, whatever the owner sends meanwhile, and however many are asked.
// Each case waits out the patience, so each runs on an X server of its own, beside the others.
class tst_x11patience : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }
    void cleanup() { verifyNoTopLevelWindowLeft(); }
    void unansweredReadFails_data();
    void unansweredReadFails();
    void manyReadsStayBounded();
    void unansweredPasteIsGivenUp();
};

namespace {

using Outcome = OfferedText::Outcome;
constexpr TextBound NameBound {65536};

// The span within which an unanswered read must be given up, from its asking, in ms.
constexpr qint64 GivenUpAfter = 4500;
constexpr qint64 GivenUpBefore = 6000;

} // namespace

void tst_x11patience::unansweredReadFails_data()
{
    QTest::addColumn<QString>("manner");
    QTest::newRow("silent") << "silent";
    QTest::newRow("other target") << "other target";
    QTest::newRow("other selection") << "other selection";
    QTest::newRow("flood") << "flood";
}

// An owner that never answers what was asked, or answers only what was not, fails the read at
// the end of the patience; one that floods the reader with other answers cannot hold that off.
void tst_x11patience::unansweredReadFails()
{
    QFETCH(QString, manner);
    HostileOwner owner(manner);
    QVERIFY(owner.isReady());
    TestPlatform platform;
    const ReadOutcome read = readAndWait(platform, QClipboard::Clipboard, NameBound);
    QVERIFY(read.arrived);
    QCOMPARE(read.offered.outcome, Outcome::Failed);
    QVERIFY2(read.elapsedMs >= GivenUpAfter && read.elapsedMs <= GivenUpBefore,
             qPrintable(QStringLiteral("given up after %1 ms").arg(read.elapsedMs)));
}

// Reads asked as fast as keys repeat, against an owner that does not answer: the program holds one
// thread and one X connection for them all, they wait in turn, and every one of them arrives, as
// failed, once the patience of the first has run out.
void tst_x11patience::manyReadsStayBounded()
{
    HostileOwner owner(QStringLiteral("silent"));
    QVERIFY(owner.isReady());
    TestPlatform platform;
    const int threadsBefore = threadCount();
    const int clientsBefore = xClientCount();
    QVERIFY(clientsBefore > 0);

    constexpr int Reads = 500;
    std::vector<qint64> arrivals;
    std::vector<Outcome> outcomes;
    QElapsedTimer asked;
    asked.start();
    for (int read = 0; read < Reads; ++read) {
        platform.readClipboardText(QClipboard::Clipboard, NameBound, [&](OfferedText offered) {
            arrivals.push_back(asked.elapsed());
            outcomes.push_back(offered.outcome);
        });
        if (read % 50 == 0)
            QTest::qWait(2);
    }
    QVERIFY(owner.waitUntilHeld());
    QCOMPARE(threadCount(), threadsBefore + 1);
    QCOMPARE(xClientCount(), clientsBefore + 1);

    QTRY_COMPARE_WITH_TIMEOUT(arrivals.size(), size_t(Reads), 10000);
    QVERIFY(
        std::ranges::all_of(outcomes, [](Outcome outcome) { return outcome == Outcome::Failed; }));
    QVERIFY2(arrivals.front() >= GivenUpAfter && arrivals.back() <= GivenUpBefore,
             qPrintable(QStringLiteral("given up from %1 ms to %2 ms")
                            .arg(arrivals.front())
                            .arg(arrivals.back())));
    QCOMPARE(threadCount(), threadsBefore + 1);
}

// An owner that never answers a paste is given up, as Qt gives it up, with a beep.
void tst_x11patience::unansweredPasteIsGivenUp()
{
    HostileOwner owner(QStringLiteral("silent"));
    QVERIFY(owner.isReady());
    FrameFixture f;
    QAction *newWindow = menuCommand(*f.frame, "mnuNew");
    newWindow->trigger();
    NameBox *name = f.frame->windows().entry->txtName;
    name->setText(QStringLiteral("Ann Smith"));
    name->setSelection(0, 3);
    name->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(f.frame.get()));
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(f.platform.beeps, 1, 10000);
    QCOMPARE(name->text(), QStringLiteral("Ann Smith"));
    QVERIFY(!QGuiApplication::overrideCursor());
}

VELMORA_TEST_MAIN(tst_x11patience)
#include "tst_x11patience.moc"
