#pragma once

#include "childwindow.h"

class MultiLineTextBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The What Is Numerology? window: a short introduction to numerology.
class frmAboutNumero : public ChildWindow
{
    Q_OBJECT

public:
    frmAboutNumero();

    QGroupBox *const Frame1;
    MultiLineTextBox *const Text1;
    QPushButton *const Command1;
    QLabel *const lblWebLink;
};
