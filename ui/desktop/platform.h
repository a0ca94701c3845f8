#pragma once

#include <QClipboard>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QDropEvent;
class QMessageBox;
class QWidget;
class SelectionReader;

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

    // The plain text of the clipboard, of the window system's selection or of a drop, handed to
    // a function once it has come: empty when there is none, nothing when it cannot be read.
    using TextArrival = std::function<void(std::optional<QString>)>;

    // Reads the clipboard's or the selection's plain text. Where an owner that does not answer
    // would hold the program up (X11) the text arrives later, through the event loop; elsewhere
    // before the call returns.
    virtual void readClipboardText(QClipboard::Mode mode, TextArrival arrived) = 0;
    // The same for a drop's text, while the drop is being delivered.
    virtual void readDroppedText(const QDropEvent &drop, TextArrival arrived) = 0;
    // Replaces the clipboard's plain text; false when the clipboard did not take it.
    virtual bool setClipboardText(const QString &text) = 0;

    virtual void runModal(QMessageBox &box) = 0;
    virtual void beep() = 0;
};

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
    DesktopPlatform();
    ~DesktopPlatform() override;

    void endProgram() override;
    void readClipboardText(QClipboard::Mode mode, TextArrival arrived) override;
    void readDroppedText(const QDropEvent &drop, TextArrival arrived) override;
    bool setClipboardText(const QString &text) override;
    void runModal(QMessageBox &box) override;
    void beep() override;

private:
    // On X11 only: elsewhere Qt's own clipboard serves.
    std::unique_ptr<SelectionReader> selectionReader;
};
