#pragma once

#include "platform.h"

#include <QString>

#include <memory>
#include <optional>

class QWidget;

// The selected text of a control, whatever kind of text control it is. Reading gives the
// selected characters (empty when nothing is selected); replacing puts text in place of the
// selection, or at the caret when nothing is selected. Line breaks pass through unchanged.
class SelectedText
{
public:
    SelectedText() = default;
    Q_DISABLE_COPY_MOVE(SelectedText)
    virtual ~SelectedText() = default;

    // The selected text of a control, or none when the control holds no text (a button, a list,
    // a picture).
    static std::unique_ptr<SelectedText> of(QWidget *control);

    virtual QString text() const = 0;
    virtual void replace(const QString &text) = 0;

    // The text as the control takes it in place of the selection, or none when it refuses it.
    // A box whose length limit belongs to what it shows (the birth number's one character) takes
    // as many whole characters as it has room for, as its limit does for typing, and may take
    // none; a box whose bound only keeps the program quick takes a text whole or refuses it,
    // so that nothing is cut short unseen.
    virtual std::optional<QString> fitted(const QString &text) const = 0;
    // The most characters the control holds.
    virtual qsizetype capacity() const = 0;
    // How much of another program's text is read for a paste into the control.
    virtual TextBound readBound() const = 0;
};
