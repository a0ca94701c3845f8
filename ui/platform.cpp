#include "platform.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>

void DesktopPlatform::endProgram()
{
    // Leaving the event loop ends main(), which destroys the windows without closing them.
    QCoreApplication::exit(0);
}

std::optional<QString> DesktopPlatform::clipboardText()
{
    // An emptied clipboard gives no data at all: it holds no text, as one with only a picture.
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText() ? data->text() : QString();
}

bool DesktopPlatform::setClipboardText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    return clipboard->text() == text;
}

void DesktopPlatform::runModal(QMessageBox &box)
{
    box.exec();
}

void DesktopPlatform::beep()
{
    QApplication::beep();
}
