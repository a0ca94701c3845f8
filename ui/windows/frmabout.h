#pragma once

#include "childwindow.h"

class MultiLineTextBox;
class QGroupBox;
class QLabel;
class Platform;
class QPushButton;

// The About window: what the program does, a disclaimer, and the REFERENCES message.
class frmAbout : public ChildWindow
{
    Q_OBJECT

public:
    explicit frmAbout(Platform &platform);

    QPushButton *const cmdOK;
    QLabel *const picIcon;
    QGroupBox *const Frame1;
    MultiLineTextBox *const txtAbout;
    QGroupBox *const Frame2;
    MultiLineTextBox *const txtDisclaimer;
    QPushButton *const cmdHomepage;

protected:
    void Load() override;

private:
    void cmdHomepage_Click();

    Platform &services;
};
