#include "appearance.h"
#include "commandline.h"
#include "displaycheck.h"
#include "language.h"
#include "mdiform1.h"
#include "platform.h"

#include <QApplication>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    if (const QString problem = missingDisplayMessage(); !problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        return 1;
    }
    NoCommandLine commandLine(argc, argv);
    // Held only while the application is being made, which is when Qt connects to the display.
    auto report = std::make_unique<UnreachableDisplayReport>();
    QApplication app(commandLine.argc(), commandLine.argv());
    report.reset();
    setUpApplication();
    useLanguage(messageLanguage(localeVariablesOfEnvironment()));

    DesktopPlatform platform;
    MDIForm1 frame(platform);
    frame.show();
    return app.exec();
}
