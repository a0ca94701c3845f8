#pragma once

#include <QClipboard>
#include <QObject>
#include <QString>

#include <bitset>
#include <functional>
#include <memory>

class QDropEvent;
class QMessageBox;
class QMimeData;
class QWidget;
class SelectionReader;

// What reading another program's text gave.
struct OfferedText
{
    enum class Outcome {
        Text, // `text` holds it whole (for a first-character bound: its first whole character)
        NoText, // no owner, no text type offered, or an empty text: a paste removes the selection
        Failed, // no answer in time, an answer that cannot be read, a transfer cut short, a read
                // that could not start: nothing changes, one beep
        TooLong, // certain to exceed the bound: reading stopped, memory freed; nothing changes and
                 // the user is told
    };
    Outcome outcome = Outcome::Failed;
    QString text;
};

// How much text the asking box can take, in UTF-16 code units after decoding.
struct TextBound
{
    qsizetype units = 0;
    // For the birth-number box, which holds one character: instead of TooLong, Text with the first
    // whole character (a surrogate pair kept whole); reading may stop once it has it.
    bool firstCharacterOnly = false;
};

using ReadId = quint64;
using TextArrival = std::function<void(OfferedText)>;

// Whether a drag offers its text in a form the reader can read, decided from QMimeData::formats()
// alone, asking the source for no data.
bool offersReadableText(const QMimeData &data);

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

    // Starts reading the clipboard's or the selection's plain text; `arrived` runs once, later, on
    // the UI thread (or before the call returns where nothing can hold the program up). Reads are
    // served one at a time in the order asked.
    virtual ReadId readClipboardText(QClipboard::Mode mode, TextBound bound, TextArrival arrived)
        = 0;
    // A drop's text; a drop ends an older read still waiting (its arrival gets Failed).
    virtual ReadId readDroppedText(const QDropEvent &drop, TextBound bound, TextArrival arrived)
        = 0;
    // Ends a read that has not arrived: its arrival is never called, and the next read may start.
    virtual void cancelRead(ReadId id) = 0;
    // Replaces the clipboard's plain text; false when the clipboard did not take it.
    virtual bool setClipboardText(const QString &text) = 0;

    virtual void runModal(QMessageBox &box) = 0;
    virtual void beep() = 0;
};

// Shows a message in a modal box titled with the application title, with a single OK button and
// no icon at all: none beside the text and none on the button, where some desktops put one.
void showMessage(Platform &platform, QWidget *parent, const QString &text,
                 const QString &objectName);

// The real desktop.
class DesktopPlatform : public Platform
{
public:
    DesktopPlatform();
    ~DesktopPlatform() override;

    void endProgram() override;
    ReadId readClipboardText(QClipboard::Mode mode, TextBound bound, TextArrival arrived) override;
    ReadId readDroppedText(const QDropEvent &drop, TextBound bound, TextArrival arrived) override;
    void cancelRead(ReadId id) override;
    bool setClipboardText(const QString &text) override;
    void runModal(QMessageBox &box) override;
    void beep() override;

private:
    // On X11 only: elsewhere Qt's own clipboard serves.
    std::unique_ptr<SelectionReader> selectionReader;
    // Elsewhere, the clipboards whose last read failed, each until it changes.
    std::bitset<3> unreadable;
    QObject clipboardWatch;
};
