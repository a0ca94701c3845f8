/*
 * Looks through three environment variables and returns an empty message at the first that is
 * non-empty; one set to an empty string counts as missing.
 */
#include "displaycheck.h"

#include <QtGlobal>

QString missingDisplayMessage()
{
    for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return {};
    }
    return QStringLiteral("velmora: no display to show its windows on (neither DISPLAY nor "
                          "WAYLAND_DISPLAY is set); start it from a desktop session, or set "
                          "DISPLAY to an X server such as :0");
}
