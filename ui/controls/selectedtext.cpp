#include "selectedtext.h"

#include "multilinetextbox.h"
#include "namebox.h"

#include <QLineEdit>

#include <algorithm>
#include <type_traits>

namespace {

enum class Bound { WholeOrNothing, CutToFit };

// The first characters of a text, at most `room` code units of it, without splitting a
// surrogate pair.
QString wholeCharactersOf(const QString &text, qsizetype room)
{
    QString cut = text.left(std::max<qsizetype>(room, 0));
    if (cut.size() < text.size() && !cut.isEmpty() && cut.back().isHighSurrogate())
        cut.chop(1);
    return cut;
}

// Line edits and multi-line boxes answer the same two calls: selectedText(), and insert(), which
// replaces the selection or inserts at the caret, in a read-only box as well.
template <class Box> class BoxSelection : public SelectedText
{
public:
    BoxSelection(Box &box, Bound bound)
        : textBox(box)
        , boundKind(bound)
    { }
    QString text() const override { return textBox.selectedText(); }
    void replace(const QString &text) override { textBox.insert(text); }
    std::optional<QString> fitted(const QString &text) const override
    {
        const qsizetype room = capacity() - (textBox.text().size() - textBox.selectedText().size());
        if (text.size() <= room)
            return text;
        if (boundKind == Bound::CutToFit)
            return wholeCharactersOf(text, room);
        return std::nullopt;
    }
    TextBound readBound() const override
    {
        // A box that holds one character takes the first of a text of any length.
        return {capacity(), boundKind == Bound::CutToFit && capacity() == 1};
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
    const Bound boundKind;
};

} // namespace

std::unique_ptr<SelectedText> SelectedText::of(QWidget *control)
{
    // The name box's and the multi-line boxes' bounds guard the program; any other line edit's
    // limit is the box's own.
    if (auto *line = qobject_cast<QLineEdit *>(control)) {
        const Bound bound = qobject_cast<NameBox *>(line) ? Bound::WholeOrNothing : Bound::CutToFit;
        return std::make_unique<BoxSelection<QLineEdit>>(*line, bound);
    }
    if (auto *box = qobject_cast<MultiLineTextBox *>(control))
        return std::make_unique<BoxSelection<MultiLineTextBox>>(*box, Bound::WholeOrNothing);
    return nullptr;
}
