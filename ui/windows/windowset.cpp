/*
 * Gives each window's holder the function that creates that window, passing on the set or the
 * platform where wanted.
 */
#include "windowset.h"

#include "frmabout.h"
#include "frmaboutnumero.h"
#include "frmcommentsbugs.h"
#include "frmentry.h"
#include "frmerror.h"
#include "frmprediction.h"

// The lambdas keep this set's address and a reference to the platform, so both must outlive their
// calls.
WindowSet::WindowSet(QMdiArea &area, QAction *newCommand, Platform &platform)
    : mnuNew(newCommand)
    , entry(area, [this, &platform] { return new frmEntry(*this, platform); })
    , prediction(area, [this] { return new frmPrediction(*this); })
    , suggestion(area, [this, &platform] { return new frmError(*this, platform); })
    , aboutNumero(area, [] { return new frmAboutNumero; })
    , about(area, [&platform] { return new frmAbout(platform); })
    , commentsBugs(area, [] { return new frmCommentsBugs; })
{ }
