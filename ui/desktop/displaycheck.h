#pragma once

#include <QString>

// Qt ends the program with an abort, and advice to reinstall it, when it finds no display to
// connect to. Before the application is made, the environment tells whether there is one to
// look for: this says what is missing and how to fix it, or is empty when a display or an
// explicit Qt platform (QT_QPA_PLATFORM, such as offscreen) is named.
QString missingDisplayMessage();

// The same for a display that is named but cannot be reached (no X server at DISPLAY, say):
// while one of these lives, as the application is being made, Qt's abort becomes a one-line
// message and a failing status. Qt's other messages meanwhile are held back, and go on as usual
// once the application stands, so that a failure prints that one line alone.
class UnreachableDisplayReport
{
public:
    UnreachableDisplayReport();
    ~UnreachableDisplayReport();
    UnreachableDisplayReport(const UnreachableDisplayReport &) = delete;
    UnreachableDisplayReport &operator=(const UnreachableDisplayReport &) = delete;
};
