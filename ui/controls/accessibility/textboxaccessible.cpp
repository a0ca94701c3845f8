/*
 * Answers for a text box what does not depend on its kind, while subclasses supply editable(), the
 * reading of text and replaceText(). State and interface_cast() both ask editable() anew, so what
 * is announced and what is offered change together.
 */
#include "textboxaccessible.h"

#include "awaitedpaste.h"

#include <QWidget>

TextBoxAccessible::TextBoxAccessible(QWidget *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{ }

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (!widget()->isEnabled()) {
        state.disabled = false;
        state.focusable = false;
    }
    state.editable = editable();
    state.readOnly = !state.editable;
    state.selectableText = widget()->isEnabled();
    // Waiting updates its set of busy boxes before it sends the state change, so a screen reader
    // that asks at once gets the new value.
    state.busy = pasteAwaited(*widget());
    return state;
}

void *TextBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    // Withheld while the box is locked; the request then falls through to the base class.
    if (type == QAccessible::EditableTextInterface && editable())
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void TextBoxAccessible::insertText(int offset, const QString &text)
{
    // An empty range replaces nothing: offset 5 gives the range 5 to 5.
    replaceText(offset, offset, text);
}

QString textAttributes(const QWidget *box)
{
    const auto rgb = [](const QColor &colour) {
        return QStringLiteral("rgb(%1,%2,%3)")
            .arg(colour.red())
            .arg(colour.green())
            .arg(colour.blue());
    };
    // A family name may hold the separators of the list, which Qt escapes.
    QString family = box->font().family();
    // Backslashes go first, or those added for the separators would be doubled: "A:B" must become
    // "A\:B", not "A\\:B".
    family.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u':', QStringLiteral("\\:"))
        .replace(u';', QStringLiteral("\\;"));
    // Disabled is tested first, since a disabled box may well lie in the active window.
    const QPalette::ColorGroup group = !box->isEnabled() ? QPalette::Disabled
        : box->isActiveWindow()                          ? QPalette::Active
                                                         : QPalette::Inactive;
    const QPalette &palette = box->palette();
    return QStringLiteral("font-family:\"%1\";font-size:%2pt;color:%3;background-color:%4;")
        .arg(family)
        .arg(qRound(box->font().pointSizeF()))
        .arg(rgb(palette.color(group, QPalette::Text)), rgb(palette.color(group, QPalette::Base)));
}
