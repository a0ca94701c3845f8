#pragma once

#include "childwindow.h"

class Platform;
class QAction;
class QMdiArea;

class frmEntry;
class frmPrediction;
class frmError;
class frmAboutNumero;
class frmAbout;
class frmCommentsBugs;

// The windows of the frame as they reach one another: the one instance of each window class,
// and the New command, which the entry, predictions and suggestion windows switch off and on
// so that one reading is in progress at a time. The frame makes it and hands it to the
// windows that need it; calls through it are direct, so a window's Load and Unload handlers
// run before the call that caused them returns.
class WindowSet
{
public:
    WindowSet(QMdiArea &area, QAction *newCommand, Platform &platform);
    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;

    QAction *const mnuNew;

    DefaultInstance<frmEntry> entry;
    DefaultInstance<frmPrediction> prediction;
    DefaultInstance<frmError> suggestion;
    DefaultInstance<frmAboutNumero> aboutNumero;
    DefaultInstance<frmAbout> about;
    DefaultInstance<frmCommentsBugs> commentsBugs;
};
