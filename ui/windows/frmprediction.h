#pragma once

#include "childwindow.h"

class MultiLineTextBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class WindowSet;

// The predictions window: the reading of the name and the six texts of the birth reading, in
// locked boxes that the user can read, select and scroll but not change. The entry window fills
// the boxes, at Predict.
class frmPrediction : public ChildWindow
{
    Q_OBJECT

public:
    explicit frmPrediction(WindowSet &windowSet);

    QGroupBox *const frmNamePrediction;
    MultiLineTextBox *const txtNamePrediction;
    QGroupBox *const frmLuckyInfo;
    QGroupBox *const frmBirthNumber;
    QLineEdit *const txtBirthNumber;
    QGroupBox *const frmLuckyColors;
    MultiLineTextBox *const txtLuckyColours;
    QGroupBox *const frmLuckyDays;
    MultiLineTextBox *const txtLuckyDays;
    QGroupBox *const frmLuckyRocks;
    MultiLineTextBox *const txtJewels;
    QGroupBox *const frmPeriod;
    MultiLineTextBox *const txtPeriods;
    QGroupBox *const frmDateOfBirthPrediction;
    MultiLineTextBox *const txtDOBPrediction;
    QLabel *const lblHomePageAddress;
    QPushButton *const cmdClose;

protected:
    void Load() override;
    void Unload() override;

private:
    WindowSet &windows;
};
