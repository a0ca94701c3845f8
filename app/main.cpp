#include "appearance.h"
#include "mdiform1.h"
#include "platform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();

    DesktopPlatform platform;
    MDIForm1 frame(platform);
    frame.show();
    return app.exec();
}
