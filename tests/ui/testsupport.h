#pragma once

#include "mdiform1.h"
#include "platform.h"

#include "appearance.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTest>

#include <memory>

// The desktop with the real clipboard, but watched: ending the program and message boxes are
// recorded instead of happening, and a test can make the clipboard fail.
class TestPlatform : public DesktopPlatform
{
public:
    struct MessageBoxSeen
    {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        int buttonCount;
    };

    void endProgram() override { ++endProgramCalls; }
    std::optional<QString> clipboardText() override;
    bool setClipboardText(const QString &text) override;
    void runModal(QMessageBox &box) override;
    void beep() override { ++beeps; }

    int endProgramCalls = 0;
    int beeps = 0;
    bool clipboardBroken = false;
    QList<MessageBoxSeen> messageBoxes;
};

// A fresh frame on a watched platform, shown and active, as after the program's start.
struct FrameFixture
{
    FrameFixture();
    ~FrameFixture();

    TestPlatform platform;
    std::unique_ptr<MDIForm1> frame;

    // The child windows that are open (loaded) in the frame.
    int openWindowCount() const;
};

// Lets deferred deletions and queued events run.
void flushEvents();

// Sets up the application as the program does; for QTEST_MAIN-style mains.
#define VELMORA_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        setUpApplication();                                                                        \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
