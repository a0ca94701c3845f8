#pragma once

#include "childwindow.h"

class MultiLineTextBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The Comments And Bug Reports window: where to send comments and word of bugs.
class frmCommentsBugs : public ChildWindow
{
    Q_OBJECT

public:
    frmCommentsBugs();

    QPushButton *const cmdOK;
    QGroupBox *const frmComments;
    QGroupBox *const frmBugs;
    QLineEdit *const txtComments;
    MultiLineTextBox *const txtBugs;
    QLabel *const Label1;
};
