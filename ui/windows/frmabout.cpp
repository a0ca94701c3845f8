/*
 * Builds a fixed-size window of two captioned frames, each with a locked text box over it, plus an
 * icon and two buttons. The constructor makes and wires every control, and Load adds the caption
 * later. One button unloads the window, the other shows a message through the platform services
 * kept from construction.
 */
#include "frmabout.h"

#include "appearance.h"
#include "controls.h"
#include "informationtexts.h"
#include "platform.h"
#include "twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr auto Vertical = MultiLineTextBox::ScrollBar::Vertical;

// A read-only text lying over its frame, spoken by the frame's caption.
MultiLineTextBox *aboutText(QWidget *parent, const char *name, QRect place, QGroupBox *frame,
                            const QString &text)
{
    MultiLineTextBox *box = makeMultiLineTextBox(parent, name, place, Vertical);
    box->setText(text);
    // Locked rather than disabled, so the user can still focus the box, scroll it and select its
    // text.
    box->setLocked(true);
    // The narrow margin of a plain edit box: the disclaimer's second line needs all the room.
    box->document()->setDocumentMargin(1);
    box->setAccessibleName(frame->title());
    return box;
}

} // namespace

// Members initialise in the header's order, so each frame must stay declared before its text box:
// aboutText reads the frame's title. Places are in twips, so the 5730 by 3555 window comes to 382
// by 237 pixels.
frmAbout::frmAbout(Platform &platform)
    : ChildWindow(QString(), Twips::size(5730, 3555), Border::Fixed)
    , cmdOK(makeButton(this, "cmdOK", tr("OK"), Twips::rect(4200, 3000, 1380, 345)))
    , picIcon(makeIconPicture(this, "picIcon", Twips::rect(120, 240, 540, 540), IconFit::OwnSize))
    , Frame1(makeFrame(this, "Frame1", applicationTitle(), Twips::rect(720, 120, 4815, 2055)))
    , txtAbout(aboutText(this, "txtAbout", Twips::rect(960, 480, 4335, 1455), Frame1,
                         InformationTexts::translated(InformationTexts::About)))
    , Frame2(makeFrame(this, "Frame2", tr("Please Note"), Twips::rect(120, 2280, 3735, 1215)))
    , txtDisclaimer(aboutText(this, "txtDisclaimer", Twips::rect(240, 2520, 3495, 855), Frame2,
                              InformationTexts::translated(InformationTexts::Disclaimer)))
    , cmdHomepage(
          makeButton(this, "cmdHomepage", tr("REFERENCES"), Twips::rect(4080, 2520, 1575, 375)))
    , services(platform)
{
    setObjectName(QStringLiteral("frmAbout"));

    setTextColour(Frame1, highlightColour());
    setTextColour(Frame2, highlightColour());
    // A QLabel takes no focus by default, so without this Tab would skip the picture despite its
    // place in the order below.
    picIcon->setFocusPolicy(Qt::StrongFocus);

    setFocusOrder({cmdOK, picIcon, txtAbout, txtDisclaimer, cmdHomepage});
    setDefaultButton(cmdOK);

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::unload);
    connect(cmdHomepage, &QPushButton::clicked, this, &frmAbout::cmdHomepage_Click);
}

void frmAbout::Load()
{
    // The constructor passed an empty title to the base class, so the caption comes from here.
    setWindowTitle(tr("About %1").arg(applicationTitle()));
}

void frmAbout::cmdHomepage_Click()
{
    // The quoted title is filled in after translation, so it reads the same in every language.
    showMessage(services, this,
                tr("Some References Have Been Made To '%1'")
                    .arg(QStringLiteral("Dravek's Numerology And Astrology")),
                QStringLiteral("referencesBox"));
}
