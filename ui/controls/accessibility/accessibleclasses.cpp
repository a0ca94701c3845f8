/*
 * Registers the program's accessible-interface factories with Qt and starts the focus watch, all
 * inside the initialiser of a function-local static, so that a second call installs no factory
 * twice.
 */
#include "accessibleclasses.h"

#include "applicationaccessible.h"
#include "focusreports.h"
#include "lineeditaccessible.h"
#include "multilinetextboxaccessible.h"
#include "subwindowaccessible.h"
#include "workspaceaccessible.h"

#include <QAccessible>

void installAccessibility()
{
    static const bool installed = [] {
        for (const QAccessible::InterfaceFactory factory :
             {&applicationAccessible, &lineEditAccessible, &multiLineTextBoxAccessible,
              &subWindowAccessible, &workspaceAccessible})
            QAccessible::installFactory(factory);
        watchFocusReports();
        return true;
    }();
    Q_UNUSED(installed);
}
