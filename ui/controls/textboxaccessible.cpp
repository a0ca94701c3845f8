/*
 * Turns a widget's enabled state, font and palette into what a screen reader is told; both
 * functions only read the widget and keep nothing between calls.
 */
#include "textboxaccessible.h"

#include <QWidget>

QAccessible::State readableWhenDisabled(const QWidget *box, QAccessible::State state)
{
    if (!box->isEnabled()) {
        state.disabled = false;
        state.focusable = false;
        state.readOnly = true;
    }
    return state;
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
    // Backslashes are escaped first: done last, that step would also double the ones just put
    // before colons and semicolons.
    family.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u':', QStringLiteral("\\:"))
        .replace(u';', QStringLiteral("\\;"));
    // A disabled box in the active window counts as Disabled, so that test comes before the
    // window's.
    const QPalette::ColorGroup group = !box->isEnabled() ? QPalette::Disabled
        : box->isActiveWindow()                          ? QPalette::Active
                                                         : QPalette::Inactive;
    const QPalette &palette = box->palette();
    return QStringLiteral("font-family:\"%1\";font-size:%2pt;color:%3;background-color:%4;")
        .arg(family)
        .arg(qRound(box->font().pointSizeF()))
        .arg(rgb(palette.color(group, QPalette::Text)), rgb(palette.color(group, QPalette::Base)));
}
