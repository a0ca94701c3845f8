// Draws the program icon into the folder given: velmora-N.png for each icon size, each drawn at
// its own size, and velmora.svg. The build runs it; it paints into images only, so it needs no
// display and no Qt platform.

#include "pentagram.h"

#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: velmora_icons FOLDER\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "velmora_icons: cannot make %s\n", argv[1]);
        return 1;
    }
    for (const int size : Pentagram::IconSizes) {
        const QString path = folder.filePath(QStringLiteral("velmora-%1.png").arg(size));
        // Two colours in a palette: the small icons are 16-colour pictures, as the program's
        // icon always was.
        const QImage picture
            = Pentagram::image(QSize(size, size))
                  .convertToFormat(QImage::Format_Indexed8, {qRgb(0, 0, 0), qRgb(255, 255, 255)});
        if (!picture.save(path, "PNG")) {
            std::fprintf(stderr, "velmora_icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    QFile svg(folder.filePath(QStringLiteral("velmora.svg")));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(Pentagram::svg()) < 0) {
        std::fprintf(stderr, "velmora_icons: cannot write %s\n", qPrintable(svg.fileName()));
        return 1;
    }
    return 0;
}
