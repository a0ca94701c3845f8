/*
 * Gives one interface to the selected text of two kinds of text box. The factory at the end tests
 * the control's real type and wraps it in the matching adapter, which holds only a reference, so
 * the box must outlive it.
 */
#include "selectedtext.h"

#include "controls.h"

#include <QLineEdit>

namespace {

class LineEditSelection : public SelectedText
{
public:
    explicit LineEditSelection(QLineEdit &box)
        : box(box)
    { }
    QString text() const override { return box.selectedText(); }
    // insert() replaces the selection, also in a read-only box.
    void replace(const QString &text) override { box.insert(text); }

private:
    QLineEdit &box;
};

class MultiLineSelection : public SelectedText
{
public:
    explicit MultiLineSelection(MultiLineTextBox &box)
        : box(box)
    { }
    QString text() const override { return box.selectedText(); }
    void replace(const QString &text) override { box.replaceSelection(text); }

private:
    MultiLineTextBox &box;
};

} // namespace

std::unique_ptr<SelectedText> SelectedText::of(QWidget *control)
{
    if (auto *line = qobject_cast<QLineEdit *>(control))
        return std::make_unique<LineEditSelection>(*line);
    if (auto *box = qobject_cast<MultiLineTextBox *>(control))
        return std::make_unique<MultiLineSelection>(*box);
    // Reached for any other control and for null, since qobject_cast passes null through.
    return nullptr;
}
