// Renders the frame and each of its windows to PNG files in the folder given, for README.md.
// Runs on any Qt platform; `make screenshots` uses the offscreen one.

#include "appearance.h"
#include "frmabout.h"
#include "frmaboutnumero.h"
#include "frmcommentsbugs.h"
#include "frmentry.h"
#include "frmerror.h"
#include "frmprediction.h"
#include "mdiform1.h"
#include "platform.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTextStream>

namespace {

// The desktop, except that a message box is drawn to a file instead of waiting for the user.
class ScreenshotPlatform : public DesktopPlatform
{
public:
    explicit ScreenshotPlatform(QDir folder)
        : outputFolder(std::move(folder))
    { }
    void runModal(QMessageBox &box) override
    {
        box.show();
        save(box.grab(), "references");
    }
    void save(const QPixmap &picture, const char *name) const
    {
        const QString path
            = outputFolder.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
        picture.save(path);
        QTextStream(stdout) << path << '\n';
    }

private:
    QDir outputFolder;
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

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    QDir().mkpath(folder.path());

    ScreenshotPlatform platform(folder);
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
    return 0;
}
