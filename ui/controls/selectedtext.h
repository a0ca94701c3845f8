#pragma once

#include <QString>

#include <memory>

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

    // Whether the control can hold its text with the selection replaced by this one, and the
    // most characters it holds: a text that does not fit is refused rather than cut short.
    virtual bool fits(const QString &text) const = 0;
    virtual qsizetype capacity() const = 0;
};
