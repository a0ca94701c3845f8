/*
 * Gives the tests a frame to work on, ways to act on it as a user does, and checks that answer
 * with a description of what is wrong, or with an empty text. TestPlatform stands between the
 * program and the desktop: it records message boxes, and fails or holds back reads on request,
 * passing the others on to DesktopPlatform. Windows are opened by triggering menu commands and
 * clicking buttons, then looked up among the frame's children by type and loaded state. Deletions
 * can be deferred, so flushEvents() runs before the windows left over are listed.
 */
#include "testsupport.h"

#include "childwindow.h"
#include "frmabout.h"
#include "frmaboutnumero.h"
#include "frmcommentsbugs.h"
#include "frmentry.h"
#include "frmerror.h"
#include "frmprediction.h"
#include "multilinetextbox.h"
#include "twips.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDebug>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <cstdlib>

ReadId TestPlatform::readClipboardText(QClipboard::Mode mode, TextBound bound, TextArrival arrived)
{
    // The failure is told before this returns, under the id 0, which holdRead() never gives out
    // since its ids begin at 1. A broken clipboard wins over readsHeld when both are set.
    if (clipboardBroken) {
        arrived({OfferedText::Outcome::Failed, {}});
        return 0;
    }
    if (readsHeld)
        return holdRead(std::move(arrived));
    return DesktopPlatform::readClipboardText(mode, bound, std::move(arrived));
}

ReadId TestPlatform::readDroppedText(const QDropEvent &drop, TextBound bound, TextArrival arrived)
{
    // A drop can be held back like a paste, but clipboardBroken has no effect on it.
    if (readsHeld)
        return holdRead(std::move(arrived));
    return DesktopPlatform::readDroppedText(drop, bound, std::move(arrived));
}

ReadId TestPlatform::holdRead(TextArrival arrived)
{
    // The counter is shared by all platforms of the test program, so an id held in one test does
    // not come up again for a held read in the next.
    static ReadId lastRead = 0;
    readsWaiting.append({++lastRead, std::move(arrived)});
    return lastRead;
}

void TestPlatform::cancelRead(ReadId id)
{
    // A held read is forgotten without its callback being called. An id that is not in the list is
    // left to the desktop platform to cancel.
    const auto held = std::ranges::find(readsWaiting, id, &std::pair<ReadId, TextArrival>::first);
    if (held != readsWaiting.end())
        readsWaiting.erase(held);
    else
        DesktopPlatform::cancelRead(id);
}

bool TestPlatform::answerRead(const OfferedText &offered)
{
    if (readsWaiting.isEmpty())
        return false;
    // The read leaves the list before its callback runs, so a callback that starts or cancels
    // another read finds the list already up to date.
    const TextArrival arrived = readsWaiting.takeFirst().second;
    arrived(offered);
    return true;
}

bool TestPlatform::setClipboardText(const QString &text)
{
    // While broken, this reports failure without touching the real clipboard, whose content stays
    // as it was.
    return !clipboardBroken && DesktopPlatform::setClipboardText(text);
}

void TestPlatform::runModal(QMessageBox &box)
{
    const QList<QAbstractButton *> buttons = box.buttons();
    const bool buttonIcons = std::ranges::any_of(
        buttons, [](const QAbstractButton *button) { return !button->icon().isNull(); });
    // The box is only read, not executed, so the caller gets it back with no button pressed. The
    // record is added first, so whileMessageBoxShown already finds this box last in messageBoxes.
    messageBoxes.append({box.windowTitle(), box.text(), box.icon(), box.standardButtons(),
                         static_cast<int>(buttons.size()), buttonIcons});
    if (whileMessageBoxShown)
        whileMessageBoxShown(box);
}

// The frame is given a platform that already exists, because `platform` is declared before `frame`
// in the struct.
FrameFixture::FrameFixture()
    : frame(std::make_unique<MDIForm1>(platform))
{
    frame->show();
    frame->activateWindow();
    // The test goes on after this warning. The application may then have no focus widget, which
    // focusedControl() gives as "(nothing)".
    if (!QTest::qWaitForWindowActive(frame.get()))
        qWarning("the frame did not become active");
}

FrameFixture::~FrameFixture()
{
    // The frame goes while its platform still lives, and so do the deletions it deferred. Left to
    // the members' own destruction, the flush would come too early to catch them.
    frame.reset();
    flushEvents();
}

int FrameFixture::openWindowCount() const
{
    int open = 0;
    for (const QMdiSubWindow *sub : frame->mdiArea()->subWindowList()) {
        const auto *window = qobject_cast<const ChildWindow *>(sub->widget());
        if (window && window->isLoaded())
            ++open;
    }
    return open;
}

QAction *menuCommand(const MDIForm1 &frame, const char *name)
{
    auto *command = frame.findChild<QAction *>(QString::fromLatin1(name));
    // qFatal() ends the whole test program, so callers can trigger the result without checking for
    // null.
    if (!command)
        qFatal("the frame has no menu command %s", name);
    return command;
}

QMenu *openContextMenuByKey(QWidget *box)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(4, 4),
                            box->mapToGlobal(QPoint(4, 4)));
    // The event is handled before sendEvent() returns, so a menu that it popped up is already the
    // active popup on the next line.
    QApplication::sendEvent(box, &event);
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

void pasteFromContextMenu(QWidget *box)
{
    QMenu *menu = openContextMenuByKey(box);
    // A failure leaves only this function; the calling test runs on unless it checks for the
    // failure itself.
    QVERIFY(menu);
    for (QAction *action : menu->actions()) {
        // Only the start is compared, since a shortcut may follow the name in the text. Triggering
        // the action from code does not close the menu, so that is done below.
        if (action->text().startsWith(QStringLiteral("&Paste")))
            action->trigger();
    }
    menu->close();
}

namespace {

// Child windows that are not loaded can still be children of the frame, so finding one by type is
// not enough. With several loaded, the first one found is given.
template <class Window> Window *loadedWindow(const MDIForm1 &frame)
{
    for (Window *window : frame.findChildren<Window *>()) {
        if (window->isLoaded())
            return window;
    }
    return nullptr;
}

} // namespace

ChildWindow *openWindowAsUser(MDIForm1 &frame, const QString &window)
{
    if (window == u"About") {
        menuCommand(frame, "mnuAbout")->trigger();
        return loadedWindow<frmAbout>(frame);
    }
    if (window == u"AboutNumero") {
        menuCommand(frame, "mnuAboutNumero")->trigger();
        return loadedWindow<frmAboutNumero>(frame);
    }
    if (window == u"CommentsBugs") {
        menuCommand(frame, "mnuCommentsBugs")->trigger();
        return loadedWindow<frmCommentsBugs>(frame);
    }
    // The remaining windows are reached through an entry window, which stays the starting point
    // for both kinds of Predict.
    menuCommand(frame, "mnuNew")->trigger();
    frmEntry *entry = loadedWindow<frmEntry>(frame);
    if (window == u"Entry")
        return entry;
    if (window == u"Prediction") {
        QTest::keyClicks(entry->txtName, "Ann");
        entry->cmdPredict->click();
        return loadedWindow<frmPrediction>(frame);
    }
    entry->cmdPredict->click();
    return loadedWindow<frmError>(frame);
}

QWidget *controlOpenedAsUser(MDIForm1 &frame, const QString &window, const QString &control)
{
    ChildWindow *opened = openWindowAsUser(frame, window);
    return opened ? opened->findChild<QWidget *>(control) : nullptr;
}

void flushEvents()
{
    // processEvents() does not carry out deferred deletions by itself, so they are sent
    // explicitly, and first, so that events they queue are handled below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void verifyNoTopLevelWindowLeft()
{
    flushEvents();
    QStringList left;
    for (const QWidget *window : QApplication::topLevelWidgets())
        left << window->objectName() + u':'
                + QString::fromLatin1(window->metaObject()->className());
    QVERIFY2(left.isEmpty(), qPrintable(left.join(u' ')));
}

QString focusedControl()
{
    const QWidget *focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QStringLiteral("(nothing)");
}

QString textOf(const QWidget *field)
{
    if (const auto *box = qobject_cast<const MultiLineTextBox *>(field))
        return box->text();
    if (const auto *line = qobject_cast<const QLineEdit *>(field))
        return line->text();
    return {};
}

QStringList selectedIn(const QListWidget *list)
{
    QStringList selected;
    for (const QListWidgetItem *item : list->selectedItems())
        selected << item->text();
    return selected;
}

QStringList entryState(frmEntry &entry)
{
    // Each part carries its label, so a failed comparison shows which one differs. Several
    // selected items would be joined by commas.
    return {QStringLiteral("name=") + entry.txtName->text(),
            QStringLiteral("month=") + selectedIn(entry.lstMonth).join(u','),
            QStringLiteral("days=") + QString::number(entry.lstDate->count()),
            QStringLiteral("day=") + selectedIn(entry.lstDate).join(u',')};
}

// Has to match the labels and the order of entryState() exactly; the 31 days are January's.
const QStringList FreshEntry = {"name=", "month=January", "days=31", "day=1"};

const QString FullNameWanted
    = QStringLiteral("Please Enter Your Full Name For Better Calculations");
const QString ShortNameWanted
    = QStringLiteral("Please Enter Your Short Name For Better Calculations");

void tryToEnlarge(QMdiSubWindow *sub)
{
    // Two pixels inside the corner, to grip the resize border. In a sub-window of 300 by 200 the
    // press is at 298, 198 and the release at 338, 228.
    const QPoint corner(sub->width() - 2, sub->height() - 2);
    QTest::mouseMove(sub, corner);
    QTest::mousePress(sub, Qt::LeftButton, {}, corner);
    QTest::mouseMove(sub, corner + QPoint(40, 30));
    QTest::mouseRelease(sub, Qt::LeftButton, {}, corner + QPoint(40, 30));

    doubleClickTitleBar(sub);
}

QString sizeGivesWay(QMdiSubWindow *sub)
{
    // The checks run from the limits to code to the mouse, and the first that fails is reported.
    // The sub-window is left as that step made it.
    if (sub->minimumSize() != sub->maximumSize())
        return QStringLiteral("its minimum and maximum sizes differ");
    const QSize size = sub->size();
    sub->resize(size + QSize(60, 40));
    if (sub->size() != size)
        return QStringLiteral("resize() enlarged it");
    tryToEnlarge(sub);
    if (sub->size() != size)
        return QStringLiteral("the mouse enlarged it");
    // Reached only when the size is unchanged, so a maximising that also enlarged the sub-window
    // is reported by the check above.
    if (sub->isMaximized())
        return QStringLiteral("the mouse maximised it");
    return {};
}

QString controlPlaceMismatch(const QWidget *window, const QString &container, QRect place)
{
    // The row's tag serves as the control's object name, as addControlPlaceRow() sets it, so this
    // works only within such a data row.
    return controlPlaceMismatch(window, QString::fromLatin1(QTest::currentDataTag()), container,
                                place);
}

QString controlPlaceMismatch(const QWidget *window, const QString &name, const QString &container,
                             QRect place)
{
    const QWidget *control = window->findChild<QWidget *>(name);
    if (!control)
        return name + QStringLiteral(" is missing");
    // isVisible() is also false when a parent is hidden, so the window itself has to be on the
    // screen.
    if (!control->isVisible())
        return name + QStringLiteral(" is hidden");
    const QString actualContainer = control->parentWidget()->objectName();
    // A geometry is relative to the parent, so the same rectangle in another container is another
    // place; both have to match.
    if (actualContainer == container && control->geometry() == place)
        return {};
    QString mismatch;
    // The temporary QDebug is gone at the end of this statement, so the text is complete when it
    // is returned.
    QDebug(&mismatch).nospace().noquote()
        << name << " is in " << actualContainer << " at " << control->geometry() << ", not in "
        << container << " at " << place;
    return mismatch;
}

void hover(QMdiSubWindow *sub, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, sub->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(sub, &move);
}

void doubleClickTitleBar(QMdiSubWindow *sub)
{
    const int titleBar = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
    // A third of the way along keeps clear of the icon and buttons at the ends: 300 wide with a
    // bar of 24 gives 100, 12.
    const QPoint title(sub->width() / 3, titleBar / 2);
    hover(sub, title);
    QTest::mousePress(sub, Qt::LeftButton, {}, title);
    QTest::mouseRelease(sub, Qt::LeftButton, {}, title);
    QTest::mouseDClick(sub, Qt::LeftButton, {}, title);
    QTest::mouseRelease(sub, Qt::LeftButton, {}, title);
}

namespace {

// The sum of the three channel differences, from 0 to 765, with alpha ignored: black and
// rgb(0,128,0) are 128 apart.
int colourDistance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
        + std::abs(qBlue(a) - qBlue(b));
}

// Of the colours in a picture of text, the one farthest from the commonest (the background).
QRgb textColourIn(const QImage &picture)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    }
    const QList<QRgb> colours = counts.keys();
    // The picture needs at least one pixel, as the result is dereferenced. If it holds a single
    // colour, that colour is both background and answer.
    const QRgb background
        = *std::ranges::max_element(colours, {}, [&](QRgb c) { return counts[c]; });
    // Smoothed edges lie between the two colours: on white, a grey of 128 is 381 away and black
    // 765, so black is taken.
    return *std::ranges::max_element(
        colours, {}, [background](QRgb c) { return colourDistance(c, background); });
}

// The widget's own drawing: a frame's caption without the texts of the controls inside it. A
// text box draws its text in its viewport, a child of its own.
QImage ownPicture(QWidget *widget)
{
    // grab() draws the children too, and with them the viewport. Format_RGB32 makes each pixel
    // opaque, so equal colours are counted together.
    if (qobject_cast<QAbstractScrollArea *>(widget))
        return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage picture(widget->size(), QImage::Format_RGB32);
    // Leaving out DrawChildren from the flags is what keeps the inner controls' texts out of the
    // picture.
    widget->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return picture;
}

} // namespace

QString drawnColourMismatch(QWidget *widget, const QColor &colour)
{
    const QRgb drawn = textColourIn(ownPicture(widget));
    // Four steps off in each channel still pass: rgb(4,132,4) is 12 away from rgb(0,128,0).
    if (colourDistance(drawn, colour.rgb()) <= 12)
        return {};
    return widget->objectName() + QStringLiteral(" is drawn in ") + QColor(drawn).name()
        + QStringLiteral(", not in ") + colour.name();
}

void addControlPlaceRow(const char *control, const char *container, int left, int top, int width,
                        int height)
{
    // The values are streamed in the order of the columns, container before place, which the test
    // has to declare the same way.
    QTest::newRow(control) << QString::fromLatin1(container)
                           << Twips::rect(left, top, width, height);
}

namespace {

class WithButtonIcons : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        // Only this hint is answered here; the rest go on to the wrapped style, so the look is
        // otherwise unchanged.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

ButtonIconsStyle::ButtonIconsStyle()
    : styleBefore(QApplication::style()->name())
{
    // The application takes ownership of the proxy, and the proxy of the style it wraps, so
    // nothing is deleted here.
    QApplication::setStyle(new WithButtonIcons(QStyleFactory::create(styleBefore)));
}

ButtonIconsStyle::~ButtonIconsStyle()
{
    // This puts back a newly made style of the same name, and the proxy is deleted with the
    // switch.
    QApplication::setStyle(QStyleFactory::create(styleBefore));
}

void addRowPerWindow()
{
    QTest::addColumn<QString>("window");
    // These have to be spelt as openWindowAsUser() compares them; each serves both as the row's
    // tag and as its value.
    for (const char *window :
         {"Entry", "Prediction", "Suggestion", "About", "AboutNumero", "CommentsBugs"})
        QTest::newRow(window) << QString::fromLatin1(window);
}
