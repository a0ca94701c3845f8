/*
 * Drives the real windows with synthetic mouse, key, menu and clipboard input and compares them
 * with what a model predicted. For each event, step() first snapshots the text boxes and open
 * windows, then runs one randomly chosen action. The action records in the shared members what
 * should change (box texts, clipboard, counts of beeps, message boxes and program ends) before it
 * sends the input. Pending Qt events are then flushed and checkRules() compares the frame with the
 * model, so a change that was not predicted counts as a fault too. The first fault ends the walk,
 * and its text becomes the test's failure message.
 */
#include "frmentry.h"
#include "frmerror.h"
#include "frmprediction.h"
#include "multilinetextbox.h"
#include "namebox.h"
#include "reading.h"
#include "testsupport.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStyle>

#include <algorithm>
#include <limits>
#include <map>

// A seeded random walk over everything the user can do in the frame, with the program's rules
// checked against a small model of its own after every event.
//
// Each row walks from a fresh frame. A failure names the seed, the event and the events before
// it; the same walk runs again with
//   VELMORA_WALK_SEED=<seed> VELMORA_WALK_EVENTS=<events> build/tests/ui/tst_walk
// and a longer walk is the same command with more events (README, "Other commands").
class tst_walk : public QObject
{
    Q_OBJECT

public:
    tst_walk();

private slots:
    // Qt Test calls this after each row. The temporary Walk in walk() has been destroyed by then,
    // with everything it owns, so no window of the walk should remain.
    void cleanup() { verifyNoTopLevelWindowLeft(); }
    void walk_data();
    void walk();
};

namespace {

// Characters typed and pasted: Latin, Hebrew, Arabic, Devanagari and Han letters, combining and
// bidi marks, a joiner, look-alikes of ASCII letters, and characters beyond the BMP.
const QList<char32_t> Characters = {
    U'A',      U'n',          U'z',          U' ',          U'-',      U'\'',     U'7',
    U'\u00e9', U'\u00df',     U'\u0301',     U'\u0308',     U'\u200e', U'\u200f', U'\u202b',
    U'\u202c', U'\u200d',     U'\u05d0',     U'\u0627',     U'\u0928', U'\u4e2d', U'\u212a',
    U'\uff21', U'\U0001F600', U'\U00010348', U'\U0001D11E',
};

// What a text box shows: its text, split around its selection (or at the caret).
struct BoxView
{
    // With no selection, `selected` is empty and the caret lies between `before` and `after`.
    QString before;
    QString selected;
    QString after;
    // False for a read-only box. Typing and the box's own paste heed it; the Edit menu's
    // prediction does not.
    bool editable = false;

    QString text() const { return before + selected + after; }
    // The text after the selection gives way to `by`: with "abc" and "b" selected, replaced("xy")
    // is "axyc". An empty `by` gives the result of a cut, "ac".
    QString replaced(const QString &by) const { return before + by + after; }
};

// Whether a box can hold this text: a line edit has its length limit, a multi-line box its own.
bool fits(const QWidget *box, const QString &text)
{
    // Lengths are in UTF-16 units, so a character beyond the BMP counts as two and does not fit
    // where one unit is left. A widget that is not a line edit is taken to be a multi-line box.
    const auto *line = qobject_cast<const QLineEdit *>(box);
    return text.size() <= (line ? line->maxLength() : MultiLineTextBox::MaxLength);
}

// Whether Edit > Paste cuts a text to the box's room rather than refusing it: a line edit other
// than the name box, whose limit is the box's own.
bool cutsPasteToFit(const QWidget *box)
{
    return qobject_cast<const QLineEdit *>(box) && !qobject_cast<const NameBox *>(box);
}

// The whole characters of a text, from its start, that fit the box in place of its selection.
QString cutToFit(const QWidget *box, const BoxView &view, const QString &text)
{
    QString cut;
    // Goes by code points, so a surrogate pair is either taken whole or left out.
    for (const char32_t character : text.toUcs4()) {
        const QString longer = cut + QString::fromUcs4(&character, 1);
        // Stops at the first character that does not fit, even if a later one would. With room for
        // three units, "ab", an emoji and "c" give "ab": the emoji would make four units, and "c"
        // is not tried.
        if (!fits(box, view.replaced(longer)))
            break;
        cut = longer;
    }
    return cut;
}

// A text as a failure message shows it: long ones by their ends and their length.
QString shown(const QString &text)
{
    // A text of 100 characters becomes its first 20, "...", its last 20 and "(100 characters)".
    if (text.size() <= 60)
        return text;
    return QStringLiteral("%1...%2 (%3 characters)")
        .arg(text.left(20), text.right(20))
        .arg(text.size());
}

// Reads a line edit or a multi-line box into the same form. For another kind of widget, or for
// null, the result is empty, and callers use that as the test of whether a widget is a text box at
// all.
std::optional<BoxView> viewOf(const QWidget *widget)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(widget)) {
        const QString text = line->text();
        // selectionStart() is -1 when nothing is selected, so the caret's position stands in. The
        // length is then 0 and the text is split at the caret.
        const qsizetype start
            = line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
        const qsizetype length = line->selectedText().size();
        return BoxView {text.left(start), text.mid(start, length), text.mid(start + length),
                        !line->isReadOnly()};
    }
    if (const auto *box = qobject_cast<const MultiLineTextBox *>(widget)) {
        const QTextCursor cursor = box->textCursor();
        // characterCount() includes the document's final paragraph separator, so one less is the
        // last position a cursor can take. An empty document counts 1 and gives 0.
        const int end = box->document()->characterCount() - 1;
        return BoxView {box->textBetween(0, cursor.selectionStart()), box->selectedText(),
                        box->textBetween(cursor.selectionEnd(), end), !box->isReadOnly()};
    }
    return std::nullopt;
}

// What the clipboard holds, as the walk put it there or as a command left it.
struct Clipboard
{
    // NoFormat is clipboard data whose list of formats is empty. NoText covers both no data at all
    // and data in some format that is neither text nor image.
    enum class Kind { Text, NoText, NoFormat, Image };
    Kind kind = Kind::NoText;
    QString text;

    // Compares the kind and the text together, so the kinds other than Text must keep `text` empty
    // or equal states would look different.
    bool operator==(const Clipboard &) const = default;
    QString describe() const
    {
        switch (kind) {
        case Kind::Text:
            return u'"' + shown(text) + u'"';
        case Kind::NoText:
            return QStringLiteral("no text");
        case Kind::NoFormat:
            return QStringLiteral("no format");
        case Kind::Image:
            return QStringLiteral("an image");
        }
        return {};
    }
};

// Reads the system clipboard itself, not through the test platform, so it still sees the contents
// while clipboardBroken is set.
Clipboard clipboardNow()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return {Clipboard::Kind::NoText, {}};
    // Text is asked for first, so data that offers both text and an image counts as Text, as it
    // does in the model.
    if (data->hasText())
        return {Clipboard::Kind::Text, data->text()};
    if (data->hasImage())
        return {Clipboard::Kind::Image, {}};
    return {data->formats().isEmpty() ? Clipboard::Kind::NoFormat : Clipboard::Kind::NoText, {}};
}

// One walk from one seed, meant to be run once. Each random choice is drawn through below() from
// the walk's own generator, so the same seed makes the same choices as long as the windows respond
// in the same way. Adding, removing or reordering a draw changes what the existing seeds do.
class Walk
{
public:
    Walk(quint32 walkSeed, int eventCount)
        : seed(walkSeed)
        , events(eventCount)
        , random(walkSeed)
    { }

    // Empty when every rule held, else what broke, where, and after what.
    QString run()
    {
        // Brings the system clipboard to the model's starting state, Kind::NoText. Without it,
        // text left by an earlier row would fail the clipboard rule at the first event.
        QGuiApplication::clipboard()->clear();
        for (index = 0; index < events; ++index) {
            step();
            // Stops at once, because after a fault the model and the frame disagree and later
            // events would report only consequences.
            if (!fault.isEmpty())
                return report();
        }
        // Closing the frame is a last check of its own and may set `fault`, which is why it is
        // tested again below.
        closeFrame();
        return fault.isEmpty() ? QString() : report();
    }

private:
    // Each box by its address, with a guard that tells when it has gone.
    using Boxes = std::map<QWidget *, std::pair<QPointer<QWidget>, BoxView>>;

    const quint32 seed;
    const int events;
    QRandomGenerator random;
    FrameFixture f;
    // The number of the current event, from 0. It is a member so that note() and report() can name
    // the event.
    int index = 0;
    // The latest events, at most 40, of which report() prints the last 12.
    QStringList history;
    // Empty while the rules hold; fail() fills it once.
    QString fault;

    // The model.
    Clipboard clipboard;
    // By class name, the size a window had when first seen unminimised in this walk. Later
    // sightings must match it.
    std::map<QString, QSize> fixedSizes;
    // By class name, the box texts of the first window of that class opened in this walk, as the
    // reference for later ones.
    std::map<QString, QStringList> initialTexts;
    // These three are running totals since the walk began. An action raises them before its input
    // is sent, and checkRules() compares them with the test platform's totals after the event.
    int beeps = 0;
    int messageBoxes = 0;
    int exits = 0;
    // Set once keys were sent to open a menu, and cleared by reactivateFrame().
    bool menuOpened = false;

    // What the current event is expected to do to the boxes that were there before it.
    Boxes before;
    // The whole text a box should end with. A box with no entry here must keep the text it had in
    // `before`.
    std::map<QWidget *, QString> expectedText;
    // Instance names from openWindowNames(). A window not among them after the event was opened by
    // it.
    QSet<QString> windowsBefore;

    MDIForm1 &frame() { return *f.frame; }
    WindowSet &windows() { return f.frame->windows(); }

    // Draws from 0 to bound - 1.
    int below(int bound) { return int(random.bounded(quint32(bound))); }
    // chance(25) holds for the draws 0 to 24 out of 0 to 99.
    bool chance(int percent) { return below(100) < percent; }
    // The list must not be empty, as there would be no element to return. Callers with a list that
    // can be empty test it first.
    template <class T> T pick(const QList<T> &list) { return list.at(below(int(list.size()))); }

    QString report() const
    {
        // Events count from 0, so a fault in event 37 needs a replay of 38 events to reach it
        // again.
        return QStringLiteral("seed %1, event %2: %3\nlast events:\n  %4\nreplay: "
                              "VELMORA_WALK_SEED=%1 VELMORA_WALK_EVENTS=%5")
            .arg(seed)
            .arg(index)
            .arg(fault, history.mid(std::max<qsizetype>(0, history.size() - 12)).join(u"\n  "))
            .arg(index + 1);
    }

    void fail(const QString &what)
    {
        // Keeps the first fault. One broken rule often breaks others, and the first is nearest to
        // the cause.
        if (fault.isEmpty())
            fault = what;
    }

    void note(const QString &event)
    {
        history << QStringLiteral("%1 %2").arg(index).arg(event);
        if (history.size() > 40)
            history.removeFirst();
    }

    // ---- the state of the frame ---------------------------------------------------------------

    QList<ChildWindow *> loadedWindows() const
    {
        QList<ChildWindow *> loaded;
        for (QMdiSubWindow *sub : f.frame->mdiArea()->subWindowList()) {
            // A sub-window may hold no ChildWindow, or one that is no longer loaded. Both are left
            // out, so the rules look at open windows alone.
            auto *window = qobject_cast<ChildWindow *>(sub->widget());
            if (window && window->isLoaded())
                loaded << window;
        }
        return loaded;
    }

    // Null when no sub-window is active, or when the active one holds no loaded ChildWindow.
    ChildWindow *activeWindow() const
    {
        QMdiSubWindow *sub = f.frame->mdiArea()->activeSubWindow();
        auto *window = sub ? qobject_cast<ChildWindow *>(sub->widget()) : nullptr;
        return window && window->isLoaded() ? window : nullptr;
    }

    static QString className(const QObject *object)
    {
        return QString::fromLatin1(object->metaObject()->className());
    }

    static QList<QWidget *> boxesOf(const QWidget *window)
    {
        QList<QWidget *> boxes;
        for (QWidget *child : window->findChildren<QWidget *>()) {
            if (viewOf(child))
                boxes << child;
        }
        return boxes;
    }

    // Takes the state that checkBoxes() later compares with a second call. The address is only a
    // key; the QPointer beside it becomes null when the box is destroyed.
    Boxes allBoxes() const
    {
        Boxes boxes;
        for (ChildWindow *window : loadedWindows()) {
            for (QWidget *box : boxesOf(window))
                boxes[box] = {box, *viewOf(box)};
        }
        return boxes;
    }

    QSet<QString> openWindowNames() const
    {
        QSet<QString> names;
        // The address is part of the name so that a window replaced by another of its class within
        // one event still counts as new. checkWindows() builds the same form, and the two must
        // stay alike.
        for (ChildWindow *window : loadedWindows())
            names << className(window) + u'@'
                    + QString::number(reinterpret_cast<quintptr>(window), 16);
        return names;
    }

    // The box the active window holds as its focus widget. That can differ from
    // QApplication::focusWidget(), for instance while the focus lies outside the window, so
    // actions that send keys compare the two before they predict a change.
    QWidget *focusedBox() const
    {
        ChildWindow *window = activeWindow();
        QWidget *focused = window ? window->focusWidget() : nullptr;
        return focused && viewOf(focused) ? focused : nullptr;
    }

    // ---- one event ----------------------------------------------------------------------------

    void step()
    {
        // The snapshots must be taken before the action, which reads them as the state it starts
        // from and may close or open windows.
        before = allBoxes();
        expectedText.clear();
        windowsBefore = openWindowNames();
        // What the user does, each with its share of the events.
        struct Action
        {
            int share;
            void (Walk::*run)();
        };
        // The shares add up to 100, the range of the draw below. If they added up to less, some
        // events would do nothing; beyond 100, the last actions would be cut short or never
        // chosen.
        static constexpr Action actions[] = {
            {8, &Walk::chooseMenuCommand},
            {16, &Walk::editCommand},
            {12, &Walk::clickButton},
            {5, &Walk::closeWindow},
            {5, &Walk::minimiseOrRestore},
            {5, &Walk::activateWindow},
            {10, &Walk::chooseInList},
            {10, &Walk::selectInBox},
            {10, &Walk::type},
            {4, &Walk::keyPaste},
            {2, &Walk::contextMenuPaste},
            {3, &Walk::tab},
            {10, &Walk::changeClipboard},
        };
        // Walks down the table, taking off each share until the draw falls within one. A draw of
        // 30 leaves 22 after the menu commands and 6 after the edit commands, which is under 12,
        // so a button is clicked.
        int choice = below(100);
        for (const Action &action : actions) {
            if (choice < action.share) {
                (this->*action.run)();
                break;
            }
            choice -= action.share;
        }
        // Must come before the rules, since it also flushes the events through which the action
        // takes effect.
        reactivateFrame();
        checkRules();
    }

    void chooseMenuCommand()
    {
        // Repeated names weight the draw: New comes up three times in eight, so that closed
        // reading windows are soon open again.
        static const QList<const char *> commands
            = {"mnuNew",         "mnuNew", "mnuAbout", "mnuExit",
               "mnuAboutNumero", "mnuNew", "mnuAbout", "mnuCommentsBugs"};
        const char *name = pick(commands);
        QAction *command = ::menuCommand(frame(), name);
        // Counted here because choosing Exit should make the program ask its platform to end
        // exactly once.
        if (qstrcmp(name, "mnuExit") == 0)
            ++exits;
        give(command); // a disabled item does nothing
    }

    // Gives a menu command by mouse or by keys: Alt and the menu's letter, then the command's.
    // Where a button of the active window has the menu's letter, Alt and it press the button.
    void give(QAction *command)
    {
        // The command's parent must be its menu, since the menu's title supplies the first key.
        auto *menu = qobject_cast<QMenu *>(command->parent());
        const QKeySequence title = QKeySequence::mnemonic(menu->title());
        const QKeySequence item = QKeySequence::mnemonic(command->text());
        if (chance(50) || buttonClaims(title)) {
            note(QStringLiteral("%1 by mouse").arg(command->objectName()));
            // trigger() does nothing on a disabled action, just as a click on a disabled item does
            // nothing.
            command->trigger();
            return;
        }
        note(QStringLiteral("%1 by keys %2, %3")
                 .arg(command->objectName(), title.toString(), item.toString()));
        // Keys go to the widget with the focus, as they would from a keyboard, or to the frame
        // when nothing has it.
        QWidget *focused = QApplication::focusWidget();
        QTest::keyClick(focused ? focused : f.frame.get(), title[0].key(), Qt::AltModifier);
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        menuOpened = true;
        if (popup != menu)
            return fail(QStringLiteral("%1 opened no menu").arg(title.toString()));
        QTest::keyClick(popup, item[0].key());
        // An enabled command closes its menu. A disabled one may leave it open, so Escape closes
        // it before the next event, whose keys would otherwise go to the menu.
        if (QApplication::activePopupWidget()) {
            if (command->isEnabled())
                fail(QStringLiteral("%1 left its menu open").arg(item.toString()));
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        }
    }

    // The offscreen platform leaves a closed menu the active window, where a desktop gives the
    // frame back its activation.
    void reactivateFrame()
    {
        // Flushed whether or not a menu was opened, because checkRules() follows each time.
        flushEvents();
        if (!menuOpened)
            return;
        menuOpened = false;
        f.frame->activateWindow();
        // Waits up to 100 times 2 ms for the frame to become active. Going on too early would send
        // the next event's keys while the menu is still the active window.
        for (int wait = 0; wait < 100 && QApplication::activeWindow() != f.frame.get(); ++wait)
            QTest::qWait(2); // the platform's activation of the menu comes late
        if (QApplication::activeWindow() != f.frame.get())
            fail(QStringLiteral("the frame did not become active again"));
    }

    bool buttonClaims(const QKeySequence &keys) const
    {
        ChildWindow *window = activeWindow();
        if (!window)
            return false;
        const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
        // Visibility is the sole condition, so a disabled button with the letter also sends the
        // command by mouse.
        return std::ranges::any_of(buttons, [&keys](const QPushButton *button) {
            return button->isVisible() && QKeySequence::mnemonic(button->text()) == keys;
        });
    }

    void editCommand()
    {
        const QString command = pick<QString>({"Cut", "Copy", "Paste"});
        note(
            QStringLiteral("Edit > %1, focus on %2, clipboard %3%4")
                .arg(command, focusedControl(), clipboard.describe(),
                     f.platform.clipboardBroken ? QStringLiteral(" (cannot be read)") : QString()));
        // The view is taken before the command is given, because the prediction starts from the
        // selection as it is now.
        QWidget *box = focusedBox();
        const std::optional<BoxView> view = box ? viewOf(box) : std::nullopt;
        const bool broken = f.platform.clipboardBroken;
        // Whether the box is read-only is not asked here: the model expects Cut and Paste from the
        // Edit menu to change a locked box too, unlike typing and the box's own paste.
        if (!view || broken) {
            ++beeps; // nothing to work on, or a clipboard that cannot be used
        } else if (command == u"Paste") {
            // A clipboard without text is pasted as an empty text, which deletes the selection:
            // "abc" with "b" selected becomes "ac".
            const QString text
                = clipboard.kind == Clipboard::Kind::Text ? clipboard.text : QString();
            // Paste has three outcomes. A text that fits replaces the selection; one too long for
            // the name box or a multi-line box brings a message box and changes nothing; any other
            // line edit takes as many whole characters as fit. If not even one fits, no change is
            // expected and the selection stays.
            if (fits(box, view->replaced(text)))
                expectedText[box] = view->replaced(text);
            else if (!cutsPasteToFit(box))
                ++messageBoxes; // refused, not cut short
            else if (const QString cut = cutToFit(box, *view, text); !cut.isEmpty())
                expectedText[box] = view->replaced(cut);
        } else {
            // Cut and Copy put the selection on the clipboard even when it is empty, which makes
            // it an empty text rather than NoText.
            clipboard = {Clipboard::Kind::Text, view->selected};
            if (command == u"Cut")
                expectedText[box] = view->replaced({});
        }
        give(::menuCommand(frame(), qPrintable(QStringLiteral("mnu") + command)));
    }

    void clickButton()
    {
        // One time in five, or when no window is active, the button may belong to a window in the
        // background.
        ChildWindow *window = chance(80) ? activeWindow() : nullptr;
        if (!window && !loadedWindows().isEmpty())
            window = pick(loadedWindows());
        // With no window open, a menu command takes this event's place, which can open one.
        // closeWindow(), activateWindow() and chooseInList() fall back in the same way.
        if (!window)
            return chooseMenuCommand();
        QList<QPushButton *> buttons;
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (button->isVisible() && button->isEnabled())
                buttons << button;
        }
        // Leaves without a note, so this event's number is absent from the history.
        if (buttons.isEmpty())
            return;
        QPushButton *button = pick(buttons);
        if (window->subWindow()->isMinimized()) {
            note(QStringLiteral("click %1 of minimised %2")
                     .arg(button->objectName(), className(window)));
            return; // its buttons cannot be reached
        }
        // Pressing this button is expected to bring one message box. It is counted after the
        // minimised case has returned, since no press is sent there.
        if (button == window->findChild<QPushButton *>(QStringLiteral("cmdHomepage")))
            ++messageBoxes;
        const bool predict
            = qobject_cast<frmEntry *>(window) && button->objectName() == u"cmdPredict";
        if (predict)
            return clickPredict(static_cast<frmEntry *>(window), button);
        press(window, button);
    }

    // Presses a button by mouse, or by its access key where it has one and the focus is in its
    // window.
    void press(ChildWindow *window, QPushButton *button)
    {
        const QKeySequence key = QKeySequence::mnemonic(button->text());
        QWidget *focused = QApplication::focusWidget();
        // The chance is tested last, so it is drawn only where the access key could be used at
        // all.
        const bool byKey = !key.isEmpty() && window == activeWindow() && focused
            && window->isAncestorOf(focused) && chance(50);
        note(QStringLiteral("%1 %2 of %3")
                 .arg(byKey ? key.toString() + QStringLiteral(" for") : QStringLiteral("click"),
                      button->objectName(), className(window)));
        if (byKey)
            QTest::keyClick(focused, key[0].key(), Qt::AltModifier);
        else
            QTest::mouseClick(button, Qt::LeftButton);
    }

    void clickPredict(frmEntry *entry, QPushButton *button)
    {
        // The name and the rows are read before the press, because Predict is expected to close
        // the entry window and its controls must not be read afterwards.
        const QString name = entry->txtName->text();
        engine::DateSelection date;
        // Where no row is selected, the index keeps the default that DateSelection gives it.
        if (const auto month = selectedRowOf(entry->lstMonth))
            date.monthIndex = engine::Int16(*month);
        if (const auto day = selectedRowOf(entry->lstDate))
            date.dayIndex = engine::Int16(*day);
        press(entry, button);
        // Lets the old window close and the new one open before checkPrediction() looks at them.
        flushEvents();
        checkPrediction(name, date);
    }

    static std::optional<int> selectedRowOf(const QListWidget *list)
    {
        // Asks for the selection and not the current row, because a row can stay current with
        // nothing selected, as after Ctrl+click on the selected row.
        const QList<QListWidgetItem *> selected = list->selectedItems();
        return selected.isEmpty() ? std::nullopt : std::optional<int>(list->row(selected.first()));
    }

    void closeWindow()
    {
        const QList<ChildWindow *> loaded = loadedWindows();
        if (loaded.isEmpty())
            return chooseMenuCommand();
        ChildWindow *window = pick(loaded);
        note(QStringLiteral("close box of %1").arg(className(window)));
        window->subWindow()->close();
    }

    void minimiseOrRestore()
    {
        QList<QMdiSubWindow *> subs;
        for (ChildWindow *window : loadedWindows()) {
            // Windows without a minimise button are left out, as the user has no way to minimise
            // them.
            if (window->subWindow()->windowFlags() & Qt::WindowMinimizeButtonHint)
                subs << window->subWindow();
        }
        if (subs.isEmpty())
            return activateWindow();
        QMdiSubWindow *sub = pick(subs);
        const bool minimised = sub->isMinimized();
        note(QStringLiteral("%1 %2").arg(minimised ? u"restore" : u"minimise",
                                         className(sub->widget())));
        if (minimised)
            sub->showNormal();
        else
            sub->showMinimized();
    }

    void activateWindow()
    {
        const QList<ChildWindow *> loaded = loadedWindows();
        if (loaded.isEmpty())
            return chooseMenuCommand();
        ChildWindow *window = pick(loaded);
        note(QStringLiteral("activate %1").arg(className(window)));
        f.frame->mdiArea()->setActiveSubWindow(window->subWindow());
    }

    void chooseInList()
    {
        if (!windows().entry.isLoaded())
            return chooseMenuCommand();
        frmEntry &entry = *windows().entry;
        // A list in a minimised or hidden window cannot be reached, so the event passes without a
        // note.
        if (entry.subWindow()->isMinimized() || !entry.isVisible())
            return;
        QListWidget *list = chance(50) ? entry.lstMonth : entry.lstDate;
        // The entry window may lie behind another; it is activated first so that the list can take
        // the focus and the keys.
        f.frame->mdiArea()->setActiveSubWindow(entry.subWindow());
        if (chance(60)) {
            const int row = below(list->count());
            // Scrolls before the row's rectangle is read. For a row out of sight the rectangle
            // lies outside the viewport and the click would miss it.
            list->scrollToItem(list->item(row));
            const QPoint at = list->visualItemRect(list->item(row)).center();
            const bool control = chance(25);
            note(QStringLiteral("%1click %2 row %3")
                     .arg(control ? u"Ctrl+" : u"", list->objectName())
                     .arg(row));
            // The click goes to the viewport, because the item's rectangle is in the viewport's
            // coordinates.
            QTest::mouseClick(list->viewport(), Qt::LeftButton,
                              control ? Qt::ControlModifier : Qt::NoModifier, at);
        } else {
            const Qt::Key key = pick<Qt::Key>(
                {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown});
            note(QStringLiteral("key %1 in %2")
                     .arg(QKeySequence(key).toString(), list->objectName()));
            list->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(list, key);
        }
    }

    void selectInBox()
    {
        ChildWindow *window = activeWindow();
        // A window without text boxes gives an empty list, and the event then activates some
        // window instead.
        const QList<QWidget *> boxes = window ? boxesOf(window) : QList<QWidget *>();
        if (boxes.isEmpty())
            return activateWindow();
        QWidget *box = pick(boxes);
        // Sets the focus as well as the selection, so that later Edit commands, typing and pastes
        // find this box.
        box->setFocus(Qt::MouseFocusReason);
        if (chance(20)) {
            note(QStringLiteral("Ctrl+A in %1").arg(box->objectName()));
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            return;
        }
        if (auto *line = qobject_cast<QLineEdit *>(box)) {
            const int length = int(line->text().size());
            // The added 1 lets the selection start at the very end, and lets it be empty. For five
            // characters the start is 0 to 5, and from start 3 the count is 0 to 2.
            const int start = below(length + 1);
            const int count = below(length - start + 1);
            note(QStringLiteral("select %1+%2 in %3").arg(start).arg(count).arg(box->objectName()));
            line->setSelection(start, count);
        } else {
            // boxesOf() returns line edits and multi-line boxes only, so a box that is not the
            // first is the second.
            auto *multi = static_cast<MultiLineTextBox *>(box);
            QTextCursor cursor = multi->textCursor();
            const int end = multi->document()->characterCount() - 1;
            const int start = below(end + 1);
            cursor.setPosition(start);
            // The first setPosition() places the anchor and this one moves the caret on from it,
            // so the caret is never before the anchor.
            cursor.setPosition(start + below(end - start + 1), QTextCursor::KeepAnchor);
            note(QStringLiteral("select %1-%2 in %3")
                     .arg(cursor.anchor())
                     .arg(cursor.position())
                     .arg(box->objectName()));
            multi->setTextCursor(cursor);
        }
    }

    // Gives 0 to 6 picks from Characters, so the result can be empty, and it can exceed 6 UTF-16
    // units, as some characters take two. With lineBreaks, one pick in ten is a CR LF pair.
    QString randomText(bool lineBreaks)
    {
        QString text;
        const int length = below(7);
        for (int i = 0; i < length; ++i) {
            if (lineBreaks && chance(10))
                text += QStringLiteral("\r\n");
            else
                text += QString::fromUcs4(&Characters[below(int(Characters.size()))], 1);
        }
        return text;
    }

    void type()
    {
        QWidget *target = QApplication::focusWidget();
        QString text;
        // Draws again until there is something to type. Line breaks are left out here and come in
        // through the clipboard.
        while (text.isEmpty())
            text = randomText(false);
        note(QStringLiteral("type \"%1\" into %2").arg(text, focusedControl()));
        if (!target)
            return;
        // Predicts a change only when the keys really go to the box and it is editable. Otherwise
        // nothing is recorded, and checkBoxes() requires the text to stay as it was.
        if (QWidget *box = focusedBox(); box == target && viewOf(box)->editable) {
            // Each character goes in if the box has room for the whole of it.
            BoxView view = *viewOf(box);
            // Unlike cutToFit(), this goes on after a character that does not fit: with one unit
            // free, an emoji followed by "a" leaves just the "a". The first character that fits
            // replaces the selection, and the next go in behind it.
            for (const char32_t character : text.toUcs4()) {
                const QString typed = QString::fromUcs4(&character, 1);
                if (fits(box, view.replaced(typed)))
                    view = {view.before + typed, {}, view.after, true};
            }
            expectedText[box] = view.text();
        }
        for (const char32_t character : text.toUcs4()) {
            // The character travels as the event's text under Key_unknown, so a character beyond
            // the BMP arrives whole in a single key press.
            QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown,
                                QString::fromUcs4(&character, 1), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown,
                                QString::fromUcs4(&character, 1), Qt::NoModifier);
        }
    }

    void keyPaste()
    {
        QWidget *target = QApplication::focusWidget();
        note(QStringLiteral("Ctrl+V into %1, clipboard %2")
                 .arg(focusedControl(), clipboard.describe()));
        if (!target)
            return;
        // If the focus is elsewhere, no box is expected to change.
        if (QWidget *box = focusedBox(); box == target)
            expectOwnPaste(box);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    }

    // What a box's own paste (its keys or its menu) leaves in it. It reads the clipboard as
    // Edit > Paste does.
    void expectOwnPaste(QWidget *box)
    {
        // The box must come from focusedBox(), which ensures that viewOf() has a value.
        const BoxView view = *viewOf(box);
        // A locked box ignores its own paste entirely: no change, no beep and no message box, even
        // with a clipboard that cannot be read.
        if (!view.editable)
            return;
        // The unreadable clipboard comes first, since its contents then do not matter. A text too
        // long is refused here for line edits as well, where Edit > Paste cuts it for those other
        // than the name box. Without text on the clipboard, a line edit loses its selection while
        // a multi-line box keeps it.
        if (f.platform.clipboardBroken)
            ++beeps;
        else if (clipboard.kind == Clipboard::Kind::Text
                 && !fits(box, view.replaced(clipboard.text)))
            ++messageBoxes; // refused, not cut short
        else if (clipboard.kind == Clipboard::Kind::Text)
            expectedText[box] = view.replaced(clipboard.text);
        else if (qobject_cast<QLineEdit *>(box)) // a line edit takes "no text" as empty
            expectedText[box] = view.replaced({});
    }

    // Paste from the box's right-click menu, opened and chosen by keys: the Menu key, then P. It
    // does what Ctrl+V does.
    void contextMenuPaste()
    {
        QWidget *box = focusedBox();
        note(QStringLiteral("context menu Paste into %1, clipboard %2")
                 .arg(focusedControl(), clipboard.describe()));
        if (!box)
            return;
        // Predicted before the menu opens, from the selection as it is when the user asks for it.
        expectOwnPaste(box);
        QMenu *menu = openContextMenuByKey(box);
        menuOpened = true;
        if (!menu)
            return fail(QStringLiteral("the Menu key opened no menu in %1").arg(focusedControl()));
        QTest::keyClick(menu, Qt::Key_P);
        if (QApplication::activePopupWidget() == menu)
            QTest::keyClick(menu, Qt::Key_Escape); // a locked box's menu has no Paste
    }

    void tab()
    {
        // No text change is predicted, so Tab in a box must leave its text alone.
        QWidget *target = QApplication::focusWidget();
        note(QStringLiteral("Tab from %1").arg(focusedControl()));
        if (target)
            QTest::keyClick(target, Qt::Key_Tab);
    }

    void changeClipboard()
    {
        QClipboard *system = QGuiApplication::clipboard();
        // Text comes up in two draws of six, and each other case in one.
        switch (below(6)) {
        case 0:
        case 1: {
            // Now and then a text about as long as the longest name.
            const qsizetype filler = chance(10) ? NameBox::MaxLength - 30 + below(40) : 0;
            // When present, the filler is from 30 below the name box's limit to 9 above it, so the
            // pasted text falls on both sides of the limit.
            clipboard = {Clipboard::Kind::Text, QString(filler, u'e') + randomText(true)};
            system->setText(clipboard.text);
            break;
        }
        case 2:
            clipboard = {Clipboard::Kind::NoText, {}};
            system->clear();
            break;
        case 3: {
            clipboard = {Clipboard::Kind::Image, {}};
            // The clipboard takes ownership of the data, so it is not deleted here.
            auto *data = new QMimeData;
            data->setImageData(QImage(2, 2, QImage::Format_RGB32));
            system->setMimeData(data);
            break;
        }
        case 4:
            clipboard = {Clipboard::Kind::NoFormat, {}}; // as no program owned it
            system->setMimeData(new QMimeData);
            break;
        default:
            // Switches between readable and unreadable and leaves the contents and their model
            // alone, so an earlier text can be pasted again once the clipboard is readable.
            f.platform.clipboardBroken = !f.platform.clipboardBroken;
            break;
        }
        note(
            QStringLiteral("another program: clipboard %1%2")
                .arg(clipboard.describe(),
                     f.platform.clipboardBroken ? QStringLiteral(" (cannot be read)") : QString()));
    }

    void closeFrame()
    {
        note(QStringLiteral("close box of the frame"));
        f.frame->close();
        // Flushed before the count, so that windows still in the middle of closing are not counted
        // as left open.
        flushEvents();
        if (f.openWindowCount() != 0)
            fail(QStringLiteral("closing the frame left %1 windows open").arg(f.openWindowCount()));
    }

    // ---- the rules ----------------------------------------------------------------------------

    void checkRules()
    {
        // Since fail() keeps the first fault, the order here decides which one is reported when an
        // event breaks several rules.
        checkNewCommand();
        checkWindows();
        checkBoxes();
        // Compared after each event, so an action that should leave the clipboard alone is caught
        // if it changes it.
        if (clipboardNow() != clipboard)
            fail(QStringLiteral("the clipboard holds %1, not %2")
                     .arg(clipboardNow().describe(), clipboard.describe()));
        if (f.platform.beeps != beeps)
            fail(QStringLiteral("%1 beeps, not %2").arg(f.platform.beeps).arg(beeps));
        if (f.platform.messageBoxes.size() != messageBoxes)
            fail(QStringLiteral("%1 message boxes, not %2")
                     .arg(f.platform.messageBoxes.size())
                     .arg(messageBoxes));
        if (f.platform.endProgramCalls != exits)
            fail(QStringLiteral("the program was ended %1 times, not %2")
                     .arg(f.platform.endProgramCalls)
                     .arg(exits));
    }

    void checkNewCommand()
    {
        const bool reading = windows().entry.isLoaded() || windows().prediction.isLoaded()
            || windows().suggestion.isLoaded();
        // Equality is the fault: New must be enabled exactly when none of the entry, prediction
        // and suggestion windows is open.
        if (::menuCommand(frame(), "mnuNew")->isEnabled() == reading)
            fail(QStringLiteral("New is %1 while a reading window is %2")
                     .arg(reading ? u"enabled" : u"disabled", reading ? u"open" : u"not open"));
    }

    void checkWindows()
    {
        std::map<QString, int> count;
        for (ChildWindow *window : loadedWindows()) {
            const QString name = className(window);
            QMdiSubWindow *sub = window->subWindow();
            // No class may have two windows open at once. This is also why the class name alone
            // serves as the key of fixedSizes and initialTexts.
            if (++count[name] > 1)
                fail(QStringLiteral("two %1 windows are open").arg(name));
            if (!sub->isVisible())
                fail(QStringLiteral("%1 is open but hidden").arg(name));
            if (sub->isMinimized()) {
                // The minimised bar shows the caption and the buttons that bring it back.
                const int titleBar
                    = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
                // With a title bar 24 pixels high, the bar must be at least 96 wide and 24 high.
                if (sub->width() < 4 * titleBar || sub->height() < titleBar)
                    fail(QStringLiteral("minimised %1 is %2 x %3, too small for its title bar")
                             .arg(name)
                             .arg(sub->width())
                             .arg(sub->height()));
            } else {
                // try_emplace() stores the size at the first sighting and afterwards returns the
                // stored one unchanged. Equal minimum and maximum sizes mean that the user cannot
                // resize the window.
                auto [fixed, first] = fixedSizes.try_emplace(name, sub->size());
                if (sub->size() != fixed->second || sub->minimumSize() != sub->maximumSize())
                    fail(QStringLiteral("%1 is %2 x %3, not its fixed %4 x %5")
                             .arg(name)
                             .arg(sub->width())
                             .arg(sub->height())
                             .arg(fixed->second.width())
                             .arg(fixed->second.height()));
            }
            const QString instance
                = name + u'@' + QString::number(reinterpret_cast<quintptr>(window), 16);
            // A window that was open before the event may have been edited since, so its initial
            // values are checked just once, on the event that opened it.
            if (!windowsBefore.contains(instance))
                checkOpenedAnew(window);
        }
    }

    // A window opened anew shows its controls' initial values; the reading windows get theirs
    // from Predict, which checkPrediction() follows.
    void checkOpenedAnew(ChildWindow *window)
    {
        if (qobject_cast<frmPrediction *>(window) || qobject_cast<frmError *>(window))
            return;
        if (auto *entry = qobject_cast<frmEntry *>(window)) {
            if (entryState(*entry) != FreshEntry)
                fail(QStringLiteral("a new entry window shows %1")
                         .arg(entryState(*entry).join(u' ')));
            return;
        }
        QStringList texts;
        for (QWidget *box : boxesOf(window))
            texts << viewOf(box)->text();
        // The first window of a class sets the reference and cannot fail here; each later one must
        // show the same texts in the same order.
        auto [initial, first] = initialTexts.try_emplace(className(window), texts);
        if (initial->second != texts)
            fail(QStringLiteral("a new %1 does not show its initial texts").arg(className(window)));
    }

    void checkBoxes()
    {
        const Boxes now = allBoxes();
        for (const auto &[box, seen] : before) {
            const auto &[guard, view] = seen;
            const auto after = now.find(box);
            // The guard matters beside the address: a new box can be created where a destroyed one
            // was, and comparing it with the old box's text would report a false fault.
            if (!guard || after == now.end())
                continue; // its window has gone
            const auto expected = expectedText.find(box);
            const QString wanted = expected != expectedText.end() ? expected->second : view.text();
            // Only the text is compared; the caret and the selection may move freely.
            if (after->second.second.text() != wanted)
                fail(
                    QStringLiteral("%1 holds \"%2\", not \"%3\"")
                        .arg(box->objectName(), shown(after->second.second.text()), shown(wanted)));
        }
        // Boxes that vanished were passed over above, so a box with a predicted change needs this
        // second look to show that it is still there.
        for (const auto &[box, text] : expectedText) {
            if (now.find(box) == now.end())
                fail(QStringLiteral("a box that was to change has gone"));
        }
    }

    // Works out from the engine what Predict should show for these inputs and compares the opened
    // window with it. It must run after the events are flushed, while the new window still shows
    // what Predict put there.
    void checkPrediction(const QString &name, engine::DateSelection date)
    {
        const engine::NameVerdict verdict = engine::ClassifyNameTotal(engine::NameTotal(
            std::u16string_view(QStringView(name).utf16(), std::size_t(name.size()))));
        if (windows().entry.isLoaded())
            fail(QStringLiteral("Predict left the entry window open"));
        const auto text = [](std::string_view view) {
            return QString::fromLatin1(view.data(), qsizetype(view.size()));
        };
        // A name that yields a characteristic must leave the prediction window open and the
        // suggestion window closed; any other verdict must do the reverse.
        if (const auto *key = std::get_if<engine::CharacteristicKey>(&verdict)) {
            if (!windows().prediction.isLoaded() || windows().suggestion.isLoaded())
                return fail(QStringLiteral("Predict of \"%1\" did not leave only the predictions "
                                           "window")
                                .arg(shown(name)));
            const engine::BirthReading &reading
                = engine::BirthReadingFor(engine::BirthNumber(date));
            frmPrediction &predictions = *windows().prediction;
            // The two lists are compared by position, so a field added to one must be added at the
            // same place in the other.
            const QStringList expected {text(engine::CharacteristicText(*key)),
                                        text(reading.birthNumber),
                                        text(reading.periods),
                                        text(reading.luckyColours),
                                        text(reading.luckyDays),
                                        text(reading.jewels),
                                        text(reading.dobPrediction)};
            const QStringList actual {
                predictions.txtNamePrediction->text(), predictions.txtBirthNumber->text(),
                predictions.txtPeriods->text(),        predictions.txtLuckyColours->text(),
                predictions.txtLuckyDays->text(),      predictions.txtJewels->text(),
                predictions.txtDOBPrediction->text()};
            if (actual != expected)
                fail(QStringLiteral("the predictions for \"%1\" are not its readings")
                         .arg(shown(name)));
        } else {
            if (!windows().suggestion.isLoaded() || windows().prediction.isLoaded())
                return fail(QStringLiteral("Predict of \"%1\" did not leave only the suggestion "
                                           "window")
                                .arg(shown(name)));
            // A verdict that is neither a characteristic nor FullNameWanted is taken to ask for a
            // short name.
            const QString message = std::holds_alternative<engine::FullNameWanted>(verdict)
                ? FullNameWanted
                : ShortNameWanted;
            if (windows().suggestion->txtError->text() != message)
                fail(QStringLiteral("the suggestion for \"%1\" is not its message")
                         .arg(shown(name)));
        }
    }
};

// Returns `otherwise` both when the variable is unset and when its value is not an integer.
int fromEnvironment(const char *name, int otherwise)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : otherwise;
}

} // namespace

tst_walk::tst_walk()
{
    // Qt Test ends any test function after five minutes, which a long walk under the sanitizers
    // outlasts (about 3 ms an event there). Allow a generous 30 ms an event instead, unless the
    // one running the walk has set the limit. Qt Test reads it when the first function starts.
    constexpr qint64 AllowedMsPerEvent = 30;
    constexpr qint64 QtTestDefaultMs = 5 * 60 * 1000;
    // The default of 800 events gives 24,000 ms, well under the 300,000 ms default, so nothing is
    // set. Only walks of more than 10,000 events raise the limit: 20,000 events get 600,000 ms.
    const qint64 allowedMs = AllowedMsPerEvent * fromEnvironment("VELMORA_WALK_EVENTS", 800);
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT") && allowedMs > QtTestDefaultMs) {
        // Keeps the limit within the range of an int, which a walk of more than about 71 million
        // events would pass.
        const qint64 limitMs = std::min<qint64>(allowedMs, std::numeric_limits<int>::max());
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(limitMs));
    }
}

void tst_walk::walk_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("events");
    const int events = fromEnvironment("VELMORA_WALK_EVENTS", 800);
    // A given seed makes a single row, for replaying one walk; otherwise four fixed seeds make a
    // row each, so an ordinary run repeats the same walks.
    if (qEnvironmentVariableIsSet("VELMORA_WALK_SEED")) {
        const auto seed = quint32(fromEnvironment("VELMORA_WALK_SEED", 1));
        QTest::addRow("seed %u", seed) << seed << events;
        return;
    }
    for (quint32 seed : {1u, 2u, 3u, 4u})
        QTest::addRow("seed %u", seed) << seed << events;
}

void tst_walk::walk()
{
    QFETCH(quint32, seed);
    QFETCH(int, events);
    // The Walk is a temporary that is destroyed at the end of this statement, windows included,
    // before the result is judged. The returned text is a copy that outlives it.
    const QString fault = Walk(seed, events).run();
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

VELMORA_TEST_MAIN(tst_walk)
#include "tst_walk.moc"
