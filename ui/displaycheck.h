#pragma once

#include <QString>

// Qt ends the program with an abort, and advice to reinstall it, when it finds no display to
// connect to. Before the application is made, the environment tells whether there is one to
// look for: this says what is missing and how to fix it, or is empty when a display or an
// explicit Qt platform (QT_QPA_PLATFORM, such as offscreen) is named.
QString missingDisplayMessage();
