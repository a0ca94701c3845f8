#include "frmaboutnumero.h"

#include "appearance.h"
#include "controls.h"
#include "informationtexts.h"
#include "twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

frmAboutNumero::frmAboutNumero()
    : ChildWindow(tr("What Is Numerology?"), Twips::size(6975, 5520), Border::Fixed)
    , Frame1(makeFrame(this, "Frame1", tr("Numerology - The Science Of Numbers"),
                       Twips::rect(120, 120, 6735, 4455)))
    , Text1(makeMultiLineTextBox(this, "Text1", Twips::rect(360, 480, 6255, 3855),
                                 MultiLineTextBox::ScrollBar::None))
    , Command1(makeButton(this, "Command1", tr("&Close"), Twips::rect(5280, 4800, 1455, 495)))
    , lblWebLink(makeHomePageLabel(this, "lblWebLink", InformationTexts::HomePageAddress,
                                   Twips::rect(480, 4920, 3375, 375)))
{
    setObjectName(QStringLiteral("frmAboutNumero"));

    Frame1->setFont(msSansSerif(9.75));
    setTextColour(Frame1, Colours::DarkRed);

    // Shown, but neither focused nor selected: a disabled box in green, and locked, so that a
    // screen reader does not call it editable.
    Text1->setText(InformationTexts::translated(InformationTexts::Numerology));
    Text1->setLocked(true);
    Text1->setEnabled(false);
    keepLegibleWhenDisabled(Text1);
    setTextColour(Text1, Colours::Green);
    Text1->setAccessibleName(Frame1->title());

    // The window's only control to take the focus carries its text to a screen reader, which
    // reads it as the window opens and by Say All.
    Command1->setAccessibleDescription(Text1->text());
    setFocusOrder({Command1});

    connect(Command1, &QPushButton::clicked, this, &frmAboutNumero::unload);
}
