#include "displaycheck.h"
#include "pentagram.h"
#include "testsupport.h"

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <optional>

// How the program meets the desktop: its icon at every size, the icon pictures in the windows at
// every device pixel ratio, its desktop identity, and what it says when there is no display.
class tst_desktop : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { verifyNoTopLevelWindowLeft(); }
    void iconIsDrawnAtEachSize_data();
    void iconIsDrawnAtEachSize();
    void iconIsBuiltOnce();
    void smallIconHasAtMostSixteenColours();
    void scalableIconIsTheSameStar();
    void pictureIsDrawnForTheScreen_data();
    void pictureIsDrawnForTheScreen();
    void oneDesktopIdentity();
    void defaultFaceIsProportional();
    void missingDisplay_data();
    void missingDisplay();
};

namespace {

const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);

QSet<QRgb> coloursOf(const QImage &image)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x)
            colours.insert(pixels.pixel(x, y));
    }
    return colours;
}

// Sets a variable (a null value unsets it) for as long as it lives, then puts the old one back.
class EnvironmentVariable
{
public:
    EnvironmentVariable(const char *variable, const QByteArray &value)
        : name(variable)
    {
        if (qEnvironmentVariableIsSet(name))
            old = qgetenv(name);
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    ~EnvironmentVariable() { old ? qputenv(name, *old) : qunsetenv(name); }
    Q_DISABLE_COPY_MOVE(EnvironmentVariable)

private:
    const char *name;
    std::optional<QByteArray> old;
};

QImage asRgb32(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

void tst_desktop::iconIsDrawnAtEachSize_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("inTheme"); // else the window icon
    for (const int size : Pentagram::IconSizes)
        QTest::addRow("icon theme, %d px", size) << size << true;
    for (const int size : Pentagram::WindowIconSizes)
        QTest::addRow("window icon, %d px", size) << size << false;
}

// A copy scaled from another size would differ from the star drawn at this size, and a smoothed
// one would hold greys.
void tst_desktop::iconIsDrawnAtEachSize()
{
    QFETCH(int, size);
    QFETCH(bool, inTheme);
    const QImage shown = inTheme
        ? QImage(QStringLiteral(VELMORA_BUILT_ICONS "/velmora-%1.png").arg(size))
        : programIcon().pixmap(QSize(size, size)).toImage();
    QCOMPARE(shown.size(), QSize(size, size));
    QCOMPARE(asRgb32(shown), asRgb32(Pentagram::image(QSize(size, size))));
    QCOMPARE(coloursOf(shown), QSet<QRgb>({Black, White}));
    QCOMPARE(shown.pixel(0, 0), Black);
}

void tst_desktop::iconIsBuiltOnce()
{
    QCOMPARE(programIcon().cacheKey(), programIcon().cacheKey());
}

void tst_desktop::smallIconHasAtMostSixteenColours()
{
    QImageReader reader(QStringLiteral(":/velmora/velmora-32.png"));
    const QImage icon = reader.read();
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon.format(), QImage::Format_Indexed8);
    QVERIFY(icon.colorCount() <= 16);
    QCOMPARE(coloursOf(icon), QSet<QRgb>({Black, White}));
}

// Each corner of the SVG's polygon, the star's points and inner crossings drawn in order, lies
// on the white lines of the same star drawn as an image.
void tst_desktop::scalableIconIsTheSameStar()
{
    QXmlStreamReader svg(Pentagram::svg());
    QString viewBox, points;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (svg.name() == u"svg")
            viewBox = svg.attributes().value(QStringLiteral("viewBox")).toString();
        if (svg.name() == u"polygon")
            points = svg.attributes().value(QStringLiteral("points")).toString();
    }
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    QCOMPARE(viewBox, QStringLiteral("0 0 256 256"));

    const QImage star = Pentagram::image(QSize(256, 256));
    const QStringList corners = points.split(u' ', Qt::SkipEmptyParts);
    QCOMPARE(corners.size(), 5);
    for (const QString &corner : corners) {
        const QStringList xy = corner.split(u',');
        QCOMPARE(xy.size(), 2);
        QCOMPARE(star.pixel(qRound(xy[0].toDouble()), qRound(xy[1].toDouble())), White);
    }
}

void tst_desktop::pictureIsDrawnForTheScreen_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("icon"); // where the icon lies in the picture, in device pixels

    // Image1 is stretched over its 56 x 47 box inside a one-pixel line; picIcon shows the icon
    // at its own 32 x 32 inside a two-pixel sunken border.
    // clang-format off
    QTest::newRow("Image1 at 100 %") << "mnuNew" << "Image1" << 1.0 << QRect(1, 1, 54, 45);
    QTest::newRow("Image1 at 150 %") << "mnuNew" << "Image1" << 1.5 << QRect(2, 2, 81, 67);
    QTest::newRow("Image1 at 200 %") << "mnuNew" << "Image1" << 2.0 << QRect(2, 2, 108, 90);
    QTest::newRow("picIcon at 100 %") << "mnuAbout" << "picIcon" << 1.0 << QRect(2, 2, 32, 32);
    QTest::newRow("picIcon at 150 %") << "mnuAbout" << "picIcon" << 1.5 << QRect(3, 3, 48, 48);
    QTest::newRow("picIcon at 200 %") << "mnuAbout" << "picIcon" << 2.0 << QRect(4, 4, 64, 64);
    // clang-format on
}

// The picture is drawn at the size it takes on the screen, not stretched from a smaller copy:
// at 100 % picIcon holds exactly the 32 px icon.
void tst_desktop::pictureIsDrawnForTheScreen()
{
    QFETCH(QString, command);
    QFETCH(QString, picture);
    QFETCH(qreal, ratio);
    QFETCH(QRect, icon);

    FrameFixture fixture;
    fixture.frame->findChild<QAction *>(command)->trigger();
    auto *box = fixture.frame->findChild<QLabel *>(picture);
    QVERIFY(box);

    QImage screen(box->size() * ratio, QImage::Format_RGB32);
    screen.setDevicePixelRatio(ratio);
    screen.fill(Qt::red);
    box->render(&screen);
    QImage shown = screen.copy(icon);
    shown.setDevicePixelRatio(1);
    QCOMPARE(asRgb32(shown), asRgb32(Pentagram::image(icon.size())));
}

// The desktop file's name, its icon and the AppStream component all name the program by the
// desktop file name it reports, which is how Wayland shells match its windows to them.
void tst_desktop::oneDesktopIdentity()
{
    const QString id = QGuiApplication::desktopFileName();
    QVERIFY(id.count(u'.') >= 2);

    QFile desktopFile(QStringLiteral(VELMORA_BUILT_DATA "/") + id + QStringLiteral(".desktop"));
    QVERIFY2(desktopFile.open(QIODevice::ReadOnly), qPrintable(desktopFile.fileName()));
    const QString entry = QString::fromUtf8(desktopFile.readAll());
    QVERIFY(entry.contains(QRegularExpression(
        QStringLiteral("^Icon=") + QRegularExpression::escape(id) + QStringLiteral("$"),
        QRegularExpression::MultilineOption)));

    QFile metainfo(QStringLiteral(VELMORA_BUILT_DATA "/") + id + QStringLiteral(".metainfo.xml"));
    QVERIFY2(metainfo.open(QIODevice::ReadOnly), qPrintable(metainfo.fileName()));
    const QString component = QString::fromUtf8(metainfo.readAll());
    QVERIFY(component.contains(QStringLiteral("<id>%1</id>").arg(id)));
    QVERIFY(component.contains(
        QStringLiteral("<launchable type=\"desktop-id\">%1.desktop</launchable>").arg(id)));
}

// Also run with only the fonts that the program depends on for its stand-ins.
void tst_desktop::defaultFaceIsProportional()
{
    FrameFixture fixture;
    QVERIFY(!QFontInfo(QApplication::font()).fixedPitch());
    QVERIFY(!QFontInfo(fixture.frame->menuBar()->font()).fixedPitch());
}

void tst_desktop::missingDisplay_data()
{
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("platform");
    QTest::addColumn<bool>("missing");

    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << true;
    QTest::newRow("all empty") << QByteArray("") << QByteArray("") << QByteArray("") << true;
    QTest::newRow("X11") << QByteArray(":0") << QByteArray() << QByteArray() << false;
    QTest::newRow("Wayland") << QByteArray() << QByteArray("wayland-0") << QByteArray() << false;
    QTest::newRow("offscreen") << QByteArray() << QByteArray() << QByteArray("offscreen") << false;
}

void tst_desktop::missingDisplay()
{
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, platform);
    QFETCH(bool, missing);

    const EnvironmentVariable x11("DISPLAY", display);
    const EnvironmentVariable wayland("WAYLAND_DISPLAY", waylandDisplay);
    const EnvironmentVariable qpa("QT_QPA_PLATFORM", platform);
    const QString message = missingDisplayMessage();

    QCOMPARE(!message.isEmpty(), missing);
    if (missing) {
        QVERIFY(!message.contains(u'\n'));
        QVERIFY(message.contains(QStringLiteral("DISPLAY")));
    }
}

VELMORA_TEST_MAIN(tst_desktop)
#include "tst_desktop.moc"
