/*
 * Builds the suggestion window and ties its opening and closing to the other windows. Loading it
 * unloads the predictions window and switches the New command off, and unloading it brings up the
 * entry window. The window set is the state it shares with the others.
 */
#include "frmerror.h"

#include "appearance.h"
#include "awaitedpaste.h"
#include "controls.h"
#include "informationtexts.h"
#include "platform.h"
#include "twips.h"
#include "windowset.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// Members are built in the order the header declares them, so frmSuggestion must stay declared
// before txtError, which takes it as its parent.
frmError::frmError(WindowSet &windowSet, Platform &platform)
    : ChildWindow(QStringLiteral("Velmora 2.0 - Kestrane"), Twips::size(4815, 3015), Border::Fixed)
    , frmSuggestion(
          makeFrame(this, "frmSuggestion", tr("Suggestion"), Twips::rect(120, 0, 4575, 1935)))
    , txtError(makeMultiLineTextBox(frmSuggestion, "txtError", Twips::rect(240, 360, 4095, 1335),
                                    MultiLineTextBox::ScrollBar::None))
    , Command1(makeButton(this, "Command1", tr("&Enter Name"), Twips::rect(3240, 2160, 1455, 615)))
    , lblHomePageAddress(makeHomePageLabel(this, "lblHomePageAddress",
                                           InformationTexts::HomePageAddress,
                                           Twips::rect(120, 2280, 3015, 495)))
    , windows(windowSet)
    , services(platform)
{
    setObjectName(QStringLiteral("frmError"));

    for (QWidget *control : std::initializer_list<QWidget *> {frmSuggestion, txtError, Command1})
        control->setFont(msSansSerif(9.75));
    setTextColour(frmSuggestion, highlightColour());

    // The button the window opens with tells a screen reader why it opened: the message, as it
    // stands at each moment.
    connect(txtError, &QPlainTextEdit::textChanged, this,
            [this] { Command1->setAccessibleDescription(txtError->text()); });
    setFocusOrder({Command1, txtError});

    connect(Command1, &QPushButton::clicked, this, &frmError::unload);
    txtError->readClipboardThrough(services);
    connect(txtError, &MultiLineTextBox::textTooLong, this,
            [this] { tellTextTooLong(services, this, MultiLineTextBox::MaxLength); });
}

void frmError::Load()
{
    // The predictions window switches New on as it unloads, so it has to go first; in the other
    // order New would end up enabled while this window is open.
    windows.prediction.unload();
    windows.mnuNew->setEnabled(false);
    lblHomePageAddress->setToolTip(lblHomePageAddress->text());
}

void frmError::Unload()
{
    // This also runs while the main frame is closing, so the frame's closing loop then finds the
    // entry window open and closes it too.
    windows.entry.show();
}
