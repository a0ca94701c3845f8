// Renders the frame and each of its windows to PNG files in the folder given, for README.md:
// once in the light scheme (the style's own palette) and once in a dark one, whose files end in
// "-dark". Runs on any Qt platform; `make screenshots` uses the offscreen one. The windows speak
// the language the locale variables pick, as the program's do (LANGUAGE=de, for one).

#include "appearance.h"
#include "darkscheme.h"
#include "frmabout.h"
#include "frmaboutnumero.h"
#include "frmcommentsbugs.h"
#include "frmentry.h"
#include "frmerror.h"
#include "frmprediction.h"
#include "language.h"
#include "mdiform1.h"
#include "platform.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTextStream>

namespace {

// The desktop, except that a message box is drawn to a file instead of waiting for the user.
class ScreenshotPlatform : public DesktopPlatform
{
public:
    ScreenshotPlatform(QDir folder, QString suffix)
        : outputFolder(std::move(folder))
        , fileSuffix(std::move(suffix))
    { }
    void runModal(QMessageBox &box) override
    {
        box.show();
        save(box.grab(), "references");
    }
    void save(const QPixmap &picture, const char *name) const
    {
        const QString path = outputFolder.filePath(QString::fromLatin1(name) + fileSuffix
                                                   + QStringLiteral(".png"));
        picture.save(path);
        QTextStream(stdout) << path << '\n';
    }

private:
    QDir outputFolder;
    QString fileSuffix;
};

void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

void saveWindow(const ScreenshotPlatform &platform, ChildWindow &window, const char *name)
{
    settle();
    platform.save(window.subWindow()->grab(), name);
}

void renderEveryWindow(const QDir &folder, const QPalette &scheme, const QString &suffix)
{
    QApplication::setPalette(scheme);
    ScreenshotPlatform platform(folder, suffix);
    MDIForm1 frame(platform);
    frame.show();
    settle();
    platform.save(frame.grab(), "frame");

    frame.windows().entry->txtName->setText(QStringLiteral("Ann Example"));
    frame.windows().entry->lstMonth->setCurrentRow(2);
    frame.windows().entry->lstDate->setCurrentRow(24);
    settle();
    platform.save(frame.grab(), "frame-entry");

    frame.windows().entry->cmdPredict->click();
    saveWindow(platform, *frame.windows().prediction, "predictions");
    frame.windows().prediction.unload();

    frame.windows().entry->txtName->setText(QStringLiteral("Al"));
    frame.windows().entry->cmdPredict->click();
    saveWindow(platform, *frame.windows().suggestion, "suggestion");

    frame.windows().about.show();
    saveWindow(platform, *frame.windows().about, "about");
    frame.windows().about->cmdHomepage->click();
    frame.windows().aboutNumero.show();
    saveWindow(platform, *frame.windows().aboutNumero, "whatisnumerology");
    frame.windows().commentsBugs.show();
    saveWindow(platform, *frame.windows().commentsBugs, "commentsbugs");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    useLanguage(messageLanguage(localeVariablesOfEnvironment())); // as the program does
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    QDir().mkpath(folder.path());

    renderEveryWindow(folder, QApplication::style()->standardPalette(), QString());
    renderEveryWindow(folder, adwaitaDarkScheme(), QStringLiteral("-dark"));
    return 0;
}
