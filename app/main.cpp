#include "appearance.h"
#include "commandline.h"
#include "mdiform1.h"
#include "platform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    NoCommandLine commandLine(argc, argv);
    QApplication app(commandLine.argc(), commandLine.argv());
    setUpApplication();

    DesktopPlatform platform;
    MDIForm1 frame(platform);
    frame.show();
    return app.exec();
}
