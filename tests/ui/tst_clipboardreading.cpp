#include "testsupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

// Reading another program's text through Qt's own clipboard, where the program does not read it
// for itself (Wayland, and here the offscreen platform): the same outcomes as on X11, within the
// same bounds, and a read that failed stays failed until the clipboard changes, as Qt keeps it.
class tst_clipboardreading : public QObject
{
    Q_OBJECT

private slots:
    void readsWithinTheBound_data();
    void readsWithinTheBound();
    void failedReadStaysFailedUntilTheClipboardChanges();
};

namespace {

using Outcome = OfferedText::Outcome;

void offer(const QByteArray &utf8)
{
    auto *data = new QMimeData;
    data->setData(QStringLiteral("text/plain;charset=utf-8"), utf8);
    QGuiApplication::clipboard()->setMimeData(data);
}

OfferedText readNow(Platform &platform, TextBound bound)
{
    OfferedText read;
    read.text = QStringLiteral("never arrived");
    platform.readClipboardText(QClipboard::Clipboard, bound,
                               [&read](OfferedText offered) { read = std::move(offered); });
    return read;
}

} // namespace

void tst_clipboardreading::readsWithinTheBound_data()
{
    QTest::addColumn<QByteArray>("offered");
    QTest::addColumn<TextBound>("bound");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("text");
    const QByteArray pair = QStringLiteral("\U0001F600b").toUtf8();
    // clang-format off
    QTest::newRow("whole")           << QByteArray("Bob") << TextBound{3}       << Outcome::Text    << "Bob";
    QTest::newRow("empty")           << QByteArray()      << TextBound{3}       << Outcome::NoText  << "";
    QTest::newRow("one too many")    << QByteArray("Bobb") << TextBound{3}      << Outcome::TooLong << "";
    QTest::newRow("far too many")    << QByteArray(100, 'a') << TextBound{3}    << Outcome::TooLong << "";
    QTest::newRow("first character") << pair              << TextBound{1, true} << Outcome::Text    << QStringLiteral("\U0001F600");
    QTest::newRow("invalid UTF-8")   << QByteArray("Ann\xff") << TextBound{9}   << Outcome::Failed  << "";
    // clang-format on
}

void tst_clipboardreading::readsWithinTheBound()
{
    QFETCH(QByteArray, offered);
    QFETCH(TextBound, bound);
    QFETCH(Outcome, outcome);
    QFETCH(QString, text);
    TestPlatform platform;
    offer(offered);
    const OfferedText read = readNow(platform, bound);
    QCOMPARE(read.outcome, outcome);
    QCOMPARE(read.text, text);
}

void tst_clipboardreading::failedReadStaysFailedUntilTheClipboardChanges()
{
    TestPlatform platform;
    offer("Ann\xff");
    QCOMPARE(readNow(platform, {9}).outcome, Outcome::Failed);
    // The same offer, readable now, as Qt would give it had it not kept the failure: untold of
    // any change, the program does not take it.
    const_cast<QMimeData *>(QGuiApplication::clipboard()->mimeData())
        ->setData(QStringLiteral("text/plain;charset=utf-8"), "Eve");
    QCOMPARE(readNow(platform, {9}).outcome, Outcome::Failed);
    offer("Bob");
    const OfferedText read = readNow(platform, {9});
    QCOMPARE(read.outcome, Outcome::Text);
    QCOMPARE(read.text, QStringLiteral("Bob"));
}

VELMORA_TEST_MAIN(tst_clipboardreading)
#include "tst_clipboardreading.moc"
