/*
 * Lays out the predictions window and holds the New command off while it is open. Frames and boxes
 * are built in the constructor, with the multi-line boxes made through one helper that locks them
 * and gives them a spoken name where needed. No reading text is set here; the boxes are public,
 * and other code writes to them. Load and Unload form a pair around the shared New command: the
 * first disables it and the second enables it again.
 */
#include "frmprediction.h"

#include "appearance.h"
#include "controls.h"
#include "informationtexts.h"
#include "twips.h"
#include "windowset.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr auto Vertical = MultiLineTextBox::ScrollBar::Vertical;

// A locked reading box, spoken by its frame's caption: Qt names a box inside a frame so itself,
// and one that lies over the frame is given the name.
MultiLineTextBox *readingBox(QWidget *parent, const char *name, QRect place, const QGroupBox *frame)
{
    MultiLineTextBox *box = makeMultiLineTextBox(parent, name, place, Vertical);
    box->setLocked(true);
    // Only txtPeriods takes this branch: its parent is the window, while its caption belongs to
    // frmPeriod. The other reading boxes are children of their frames.
    if (parent != frame)
        box->setAccessibleName(frame->title());
    return box;
}

} // namespace

// Initialisation follows the header's declaration order, so a frame must be declared before the
// boxes placed in it. txtPeriods is a sibling of frmPeriod and must be made after it to be stacked
// on top. Its place is counted from the window: 240 + 240 = 480 across and 3840 + 360 = 4200 down,
// the same inset the other boxes have inside their frames.
frmPrediction::frmPrediction(WindowSet &windowSet)
    : ChildWindow(tr("Predictions - Velmora 2.0"), Twips::size(7695, 7965),
                  Border::FixedWithMinimise, 9.75)
    , frmNamePrediction(makeFrame(this, "frmNamePrediction", tr("Predictions Based On Your Name"),
                                  Twips::rect(120, 120, 3375, 2295)))
    , txtNamePrediction(readingBox(frmNamePrediction, "txtNamePrediction",
                                   Twips::rect(240, 360, 2895, 1695), frmNamePrediction))
    , frmLuckyInfo(
          makeFrame(this, "frmLuckyInfo", tr("Miscellaneous"), Twips::rect(3720, 120, 3855, 3615)))
    , frmBirthNumber(makeFrame(frmLuckyInfo, "frmBirthNumber",
                               tr("Your Birth Number (Lucky Number)"),
                               Twips::rect(240, 240, 3375, 915)))
    , txtBirthNumber(
          makeLockedTextBox(frmBirthNumber, "txtBirthNumber", Twips::rect(1680, 360, 255, 375)))
    , frmLuckyColors(makeFrame(frmLuckyInfo, "frmLuckyColors", tr("Your Lucky Colours"),
                               Twips::rect(240, 1200, 3375, 1095)))
    , txtLuckyColours(readingBox(frmLuckyColors, "txtLuckyColours",
                                 Twips::rect(240, 360, 2895, 615), frmLuckyColors))
    , frmLuckyDays(makeFrame(frmLuckyInfo, "frmLuckyDays", tr("Your Lucky Days"),
                             Twips::rect(240, 2350, 3375, 1155)))
    , txtLuckyDays(
          readingBox(frmLuckyDays, "txtLuckyDays", Twips::rect(240, 360, 2895, 615), frmLuckyDays))
    , frmLuckyRocks(makeFrame(this, "frmLuckyRocks", tr("Your Lucky Jewels/Stones"),
                              Twips::rect(120, 2470, 3375, 1155)))
    , txtJewels(
          readingBox(frmLuckyRocks, "txtJewels", Twips::rect(240, 360, 2895, 615), frmLuckyRocks))
    , frmPeriod(makeFrame(this, "frmPeriod", tr("Your Best Periods In The Year"),
                          Twips::rect(240, 3840, 7215, 1095)))
    , txtPeriods(readingBox(this, "txtPeriods", Twips::rect(480, 4200, 6735, 615), frmPeriod))
    , frmDateOfBirthPrediction(makeFrame(this, "frmDateOfBirthPrediction",
                                         tr("Predictions Based On Your Date Of Birth"),
                                         Twips::rect(120, 5040, 7455, 2175)))
    , txtDOBPrediction(readingBox(frmDateOfBirthPrediction, "txtDOBPrediction",
                                  Twips::rect(240, 360, 6975, 1695), frmDateOfBirthPrediction))
    , lblHomePageAddress(makeHomePageLabel(this, "lblHomePageAddress",
                                           InformationTexts::HomePageAddress,
                                           Twips::rect(240, 7440, 3372, 372)))
    , cmdClose(makeButton(this, "cmdClose", tr("&Close"), Twips::rect(6360, 7440, 1215, 375)))
    , windows(windowSet)
{
    setObjectName(QStringLiteral("frmPrediction"));

    txtBirthNumber->setFont(msSansSerif(12));
    txtBirthNumber->setAlignment(Qt::AlignCenter);
    // Birth numbers run from 1 to 9, so one character is enough. A longer text would be cut to its
    // first character.
    txtBirthNumber->setMaxLength(1);

    for (QGroupBox *caption : {frmNamePrediction, frmLuckyInfo, frmDateOfBirthPrediction})
        setTextColour(caption, Colours::DarkRed);
    for (QGroupBox *caption :
         {frmBirthNumber, frmLuckyColors, frmLuckyDays, frmLuckyRocks, frmPeriod})
        setTextColour(caption, Colours::Blue);

    cmdClose->setToolTip(tr("Click Here To Close This Window"));

    // This order differs from the layout: txtPeriods comes last although it sits above
    // txtDOBPrediction.
    setFocusOrder({cmdClose, txtNamePrediction, txtLuckyColours, txtJewels, txtDOBPrediction,
                   txtLuckyDays, txtBirthNumber, txtPeriods});

    connect(cmdClose, &QPushButton::clicked, this, &frmPrediction::unload);
}

void frmPrediction::Load()
{
    // New opens the entry window, so that command stays out of reach until this window unloads.
    windows.mnuNew->setEnabled(false);
    lblHomePageAddress->setToolTip(lblHomePageAddress->text());
}

void frmPrediction::Unload()
{
    // The suggestion window also unloads this one as it loads, and relies on this line having run
    // before it switches New off itself.
    windows.mnuNew->setEnabled(true);
}
