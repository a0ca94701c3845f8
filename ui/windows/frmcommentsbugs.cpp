#include "frmcommentsbugs.h"

#include "appearance.h"
#include "controls.h"
#include "informationtexts.h"
#include "twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmCommentsBugs::frmCommentsBugs()
    : ChildWindow(tr("Comments And Bug Reports - Velmora 2.0"), Twips::size(5430, 4305),
                  Border::FixedWithMinimise, 9.75)
    , cmdOK(makeButton(this, "cmdOK", tr("&OK"), Twips::rect(3960, 3720, 1335, 495)))
    , frmComments(makeFrame(this, "frmComments", tr("Do You Have Any Comments?"),
                            Twips::rect(120, 120, 5175, 1095)))
    , frmBugs(makeFrame(this, "frmBugs", tr("Have You Found A Bug?"),
                        Twips::rect(120, 1440, 5175, 2055)))
    , txtComments(makeLockedTextBox(frmComments, "txtComments", Twips::rect(240, 480, 4695, 375)))
    , txtBugs(makeMultiLineTextBox(frmBugs, "txtBugs", Twips::rect(120, 360, 4935, 1455),
                                   MultiLineTextBox::ScrollBar::None))
    , Label1(makeHomePageLabel(this, "Label1", InformationTexts::HomePageAddress,
                               Twips::rect(120, 3720, 3135, 375)))
{
    setObjectName(QStringLiteral("frmCommentsBugs"));

    setTextColour(frmComments, Colours::Red);
    setTextColour(frmBugs, Colours::Red);

    // Both texts are shown but can be neither focused nor selected.
    txtComments->setText(InformationTexts::translated(InformationTexts::Comments));
    txtComments->setAlignment(Qt::AlignCenter);
    txtComments->setEnabled(false);
    keepLegibleWhenDisabled(txtComments);
    txtBugs->setText(InformationTexts::translated(InformationTexts::Bugs));
    txtBugs->setLocked(true);
    txtBugs->setEnabled(false);
    keepLegibleWhenDisabled(txtBugs);

    // The window's only control to take the focus carries its texts to a screen reader, which
    // reads them as the window opens and by Say All.
    cmdOK->setAccessibleDescription(txtComments->text() + u'\n' + txtBugs->text());
    setFocusOrder({cmdOK});

    connect(cmdOK, &QPushButton::clicked, this, &frmCommentsBugs::unload);
}
