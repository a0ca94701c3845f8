#include "testsupport.h"

#include "childwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

std::optional<QString> TestPlatform::clipboardText()
{
    if (clipboardBroken)
        return std::nullopt;
    return DesktopPlatform::clipboardText();
}

bool TestPlatform::setClipboardText(const QString &text)
{
    return !clipboardBroken && DesktopPlatform::setClipboardText(text);
}

void TestPlatform::runModal(QMessageBox &box)
{
    messageBoxes.append({box.windowTitle(), box.text(), box.icon(), box.standardButtons(),
                         static_cast<int>(box.buttons().size())});
}

FrameFixture::FrameFixture()
    : frame(std::make_unique<MDIForm1>(platform))
{
    frame->show();
    frame->activateWindow();
    if (!QTest::qWaitForWindowActive(frame.get()))
        qWarning("the frame did not become active");
}

FrameFixture::~FrameFixture()
{
    frame.reset();
    flushEvents();
}

int FrameFixture::openWindowCount() const
{
    int open = 0;
    for (const QMdiSubWindow *sub : frame->mdiArea->subWindowList()) {
        const auto *window = qobject_cast<const ChildWindow *>(sub->widget());
        if (window && window->isLoaded())
            ++open;
    }
    return open;
}

void flushEvents()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
