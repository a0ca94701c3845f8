#include "module.h"

#include "awaitedpaste.h"
#include "mdiform1.h"
#include "platform.h"
#include "selectedtext.h"

namespace {

// The selected text of the focused control of the active child window, or none.
std::unique_ptr<SelectedText> focusedSelection(const MDIForm1 &frame)
{
    const ChildWindow *window = frame.activeChildWindow();
    return window ? SelectedText::of(window->focusWidget()) : nullptr;
}

// Copies the selection to the clipboard; false, and a beep, when that could not be done.
bool copy(const MDIForm1 &frame, const SelectedText *selection)
{
    if (selection && frame.platform().setClipboardText(selection->text()))
        return true;
    frame.platform().beep();
    return false;
}

} // namespace

namespace Module {

void CopySelection(MDIForm1 &frame)
{
    copy(frame, focusedSelection(frame).get());
}

void CutSelection(MDIForm1 &frame)
{
    const std::unique_ptr<SelectedText> selection = focusedSelection(frame);
    // The selection goes only once the clipboard holds it.
    if (copy(frame, selection.get()))
        selection->replace(QString());
}

void PasteSelection(MDIForm1 &frame)
{
    const ChildWindow *window = frame.activeChildWindow();
    QWidget *control = window ? window->focusWidget() : nullptr;
    if (!SelectedText::of(control)) {
        frame.platform().beep();
        return;
    }
    pasteWhenRead(
        frame.platform(), QClipboard::Clipboard, control, SelectedText::of(control)->readBound(),
        [&frame, control](const OfferedText &offered) {
            const std::unique_ptr<SelectedText> selection = SelectedText::of(control);
            const std::optional<QString> fitted = offered.outcome == OfferedText::Outcome::TooLong
                ? std::nullopt
                : selection->fitted(offered.text);
            if (!fitted) {
                tellTextTooLong(frame.platform(), &frame, selection->capacity());
                return;
            }
            // A text of which not one whole character fits puts nothing in, and
            // takes nothing away.
            if (fitted->isEmpty() && !offered.text.isEmpty())
                return;
            selection->replace(*fitted); // no text: the selection goes
        });
}

} // namespace Module
