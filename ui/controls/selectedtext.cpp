#include "selectedtext.h"

#include "multilinetextbox.h"

#include <QLineEdit>

#include <type_traits>

namespace {

// Line edits and multi-line boxes answer the same two calls: selectedText(), and insert(), which
// replaces the selection or inserts at the caret, in a read-only box as well.
template <class Box> class BoxSelection : public SelectedText
{
public:
    explicit BoxSelection(Box &box)
        : textBox(box)
    { }
    QString text() const override { return textBox.selectedText(); }
    void replace(const QString &text) override { textBox.insert(text); }
    bool fits(const QString &text) const override
    {
        return textBox.text().size() - textBox.selectedText().size() + text.size() <= capacity();
    }
    qsizetype capacity() const override
    {
        if constexpr (std::is_base_of_v<QLineEdit, Box>)
            return textBox.maxLength();
        else
            return Box::MaxLength;
    }

private:
    Box &textBox;
};

} // namespace

std::unique_ptr<SelectedText> SelectedText::of(QWidget *control)
{
    if (auto *line = qobject_cast<QLineEdit *>(control))
        return std::make_unique<BoxSelection<QLineEdit>>(*line);
    if (auto *box = qobject_cast<MultiLineTextBox *>(control))
        return std::make_unique<BoxSelection<MultiLineTextBox>>(*box);
    return nullptr;
}
