#include "commandline.h"
#include "testsupport.h"

#include <QStyle>

#include <vector>

// The program takes no command line: Qt's own options, given after its name, change nothing.
class tst_commandline : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { verifyNoTopLevelWindowLeft(); }
    void optionsChangeNothing();
};

void tst_commandline::optionsChangeNothing()
{
    QCOMPARE(QCoreApplication::arguments().size(), 1);
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen")); // from the environment
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    QCOMPARE(qApp->styleSheet(), QString());
    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));

    FrameFixture f;
    QCOMPARE(f.frame->windowTitle(), QStringLiteral("Velmora 2.0 - Kestrane"));
    QCOMPARE(f.frame->layoutDirection(), Qt::LeftToRight);
    QVERIFY(f.frame->width() > 100);
}

// The application is started as the program starts it, after a command line full of Qt's
// options; the test's own options go to the test runner only.
int main(int argc, char *argv[])
{
    std::vector<const char *> typed = {argv[0],
                                       "-reverse",
                                       "-qwindowtitle",
                                       "Other",
                                       "-style",
                                       "windows",
                                       "-stylesheet",
                                       "QWidget { background: red }",
                                       "-qwindowgeometry",
                                       "100x100+5+5",
                                       "-platform",
                                       "minimal"};
    NoCommandLine commandLine(int(typed.size()), const_cast<char **>(typed.data()));
    QApplication app(commandLine.argc(), commandLine.argv());
    setUpApplication();
    tst_commandline test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_commandline.moc"
