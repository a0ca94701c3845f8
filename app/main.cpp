#include "appearance.h"
#include "commandline.h"
#include "displaycheck.h"
#include "mdiform1.h"
#include "platform.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (const QString problem = missingDisplayMessage(); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    NoCommandLine commandLine(argc, argv);
    QApplication app(commandLine.argc(), commandLine.argv());
    setUpApplication();

    DesktopPlatform platform;
    MDIForm1 frame(platform);
    frame.show();
    return app.exec();
}
