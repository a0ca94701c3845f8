#pragma once

#include <QClipboard>
#include <QString>

#include <optional>

class QMessageBox;
class QWidget;

// The services of the desktop that the program uses and that tests need to watch without
// letting them act: ending the process, the system clipboard, modal message boxes, the beep.
class Platform
{
public:
    Platform() = default;
    Q_DISABLE_COPY_MOVE(Platform)
    virtual ~Platform() = default;

    // Ends the program at once with status 0; no window's Unload handler runs.
    virtual void endProgram() = 0;

    // The clipboard's plain text: empty when it holds none, nothing when it cannot be read.
    virtual std::optional<QString> clipboardText() = 0;
    // Replaces the clipboard's plain text; false when the clipboard did not take it.
    virtual bool setClipboardText(const QString &text) = 0;

    virtual void runModal(QMessageBox &box) = 0;
    virtual void beep() = 0;
};

// The plain text of the desktop's clipboard or selection: empty when it holds none, nothing when
// its owner does not answer.
std::optional<QString> clipboardPlainText(QClipboard::Mode mode);

// Shows a message in a modal box titled with the application title, with a single OK button and
// no icon at all: none beside the text and none on the button, where some desktops put one.
void showMessage(Platform &platform, QWidget *parent, const QString &text,
                 const QString &objectName);

// Tells the user, in a message box, that a text of `length` characters was not put into a box
// that holds at most `limit`, and that nothing was changed.
void tellTextTooLong(Platform &platform, QWidget *parent, qsizetype limit, qsizetype length);

// The real desktop.
class DesktopPlatform : public Platform
{
public:
    void endProgram() override;
    std::optional<QString> clipboardText() override;
    bool setClipboardText(const QString &text) override;
    void runModal(QMessageBox &box) override;
    void beep() override;
};
