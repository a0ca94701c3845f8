#include "accessibleclasses.h"

#include "applicationaccessible.h"
#include "lineeditaccessible.h"
#include "multilinetextboxaccessible.h"
#include "subwindowaccessible.h"
#include "workspaceaccessible.h"

#include <QAccessible>

void installAccessibleClasses()
{
    static const bool installed = [] {
        for (const QAccessible::InterfaceFactory factory :
             {&applicationAccessible, &lineEditAccessible, &multiLineTextBoxAccessible,
              &subWindowAccessible, &workspaceAccessible})
            QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}
