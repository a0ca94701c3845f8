/*
 * Hands Qt the factories for the program's own accessibles, on the first call only: the static's
 * initialiser does the work and later calls skip it.
 */
#include "accessibleclasses.h"

#include "childwindow.h"
#include "lineeditaccessible.h"
#include "multilinetextboxaccessible.h"

#include <QAccessible>

void installAccessibleClasses()
{
    static const bool installed = [] {
        for (const QAccessible::InterfaceFactory factory :
             {&fixedLineEditAccessible, &multiLineTextBoxAccessible, &subWindowAccessible})
            QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}
