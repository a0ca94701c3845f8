#pragma once

#include "childwindow.h"

class MultiLineTextBox;
class Platform;
class QGroupBox;
class QLabel;
class QPushButton;
class WindowSet;

// The suggestion window: asks for a fuller or a shorter name, and leads back to a fresh entry
// window when it closes.
class frmError : public ChildWindow
{
    Q_OBJECT

public:
    frmError(WindowSet &windowSet, Platform &platform);

    QGroupBox *const frmSuggestion;
    MultiLineTextBox *const txtError;
    QPushButton *const Command1;
    QLabel *const lblHomePageAddress;

protected:
    void Load() override;
    void Unload() override;

private:
    WindowSet &windows;
    Platform &services;
};
