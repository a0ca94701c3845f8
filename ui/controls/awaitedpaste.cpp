#include "awaitedpaste.h"

#include "accessibility/notice.h"
#include "childwindow.h"
#include "language.h"
#include "typing.h"

#include <QAccessible>
#include <QApplication>
#include <QDropEvent>
#include <QEventLoop>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

// What must be as it was when the text arrives.
struct EditState
{
    bool focused = false;
    QString lineText;
    int documentRevision = 0;
    int anchor = 0;
    int position = 0;

    bool operator==(const EditState &) const = default;
};

// Whether the control is the focused one of its child window, and that window the active one
// of the active frame. The focus may be visiting the frame's menu bar, as it does while a
// command is chosen from it by keys.
bool focusedInActiveWindow(const QWidget &control)
{
    const QWidget *window = control.parentWidget();
    while (window && !qobject_cast<const ChildWindow *>(window) && !window->isWindow())
        window = window->parentWidget();
    // focusWidget() keeps naming the window's last focused control while the focus is in the menu
    // bar, where hasFocus() would be false.
    if (!window || window->focusWidget() != &control || !control.isActiveWindow())
        return false;
    const auto *child = qobject_cast<const ChildWindow *>(window);
    const QMdiSubWindow *sub = child ? child->subWindow() : nullptr;
    return !sub || (sub->mdiArea() && sub->mdiArea()->currentSubWindow() == sub);
}

EditState editStateOf(const QWidget &control)
{
    EditState state;
    state.focused = focusedInActiveWindow(control);
    if (const auto *line = qobject_cast<const QLineEdit *>(&control)) {
        state.lineText = line->text();
        state.position = line->cursorPosition();
        // The anchor is the end of the selection away from the caret: with 2 to 5 selected and the
        // caret at 2, it is 5. With no selection, selectionStart() gives -1.
        state.anchor = line->hasSelectedText() && line->selectionStart() == state.position
            ? line->selectionEnd()
            : line->selectionStart();
    } else if (const auto *box = qobject_cast<const QPlainTextEdit *>(&control)) {
        state.documentRevision = box->document()->revision();
        state.anchor = box->textCursor().anchor();
        state.position = box->textCursor().position();
    }
    return state;
}

// The pointer shows the program busy, and a screen reader hears the box busy, while this lives.
class Waiting
{
public:
    explicit Waiting(QWidget &control)
        : box(&control)
    {
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        tellBusy(true);
    }
    ~Waiting()
    {
        QGuiApplication::restoreOverrideCursor();
        tellBusy(false);
    }
    Q_DISABLE_COPY_MOVE(Waiting)

    static bool busy(const QWidget &control) { return busyBoxes().contains(&control); }
    // The box is being destroyed: a screen reader must not ask it anything more.
    void goWithTheBox() { boxLives = false; }

private:
    static QSet<const QWidget *> &busyBoxes()
    {
        static QSet<const QWidget *> boxes;
        return boxes;
    }

    void tellBusy(bool busy)
    {
        if (busy)
            busyBoxes().insert(box);
        else
            busyBoxes().remove(box);
        if (!boxLives)
            return;
        QAccessible::State changed;
        changed.busy = true;
        QAccessibleStateChangeEvent event(box, changed);
        QAccessible::updateAccessibility(&event);
    }

    QWidget *const box;
    bool boxLives = true;
};

// Tells a screen reader, where the box has the focus, that a paste or drop changed nothing.
void tellNothingChanged(QWidget *box)
{
    if (box && box->hasFocus())
        tellNotice(*box, QCoreApplication::translate("AwaitedPaste", "Nothing was changed."));
}

void refuse(Platform &platform, QWidget *box)
{
    platform.beep();
    tellNothingChanged(box);
}

bool isModifierOnly(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_unknown:
        return true;
    default:
        return false;
    }
}

// What a key pressed while a paste waits does to it.
enum class KeyWhileWaiting {
    Passes, // a modifier on its own: nothing yet
    Held, // types or edits text in the box: held, and typed after the paste
    HeldPaste, // a paste of its own: held, and dropped if the paste before it is given up
    Abandons, // anything else
};

KeyWhileWaiting keyWhileWaiting(const QKeyEvent &key, const QWidget &control)
{
    if (isModifierOnly(key.key()))
        return KeyWhileWaiting::Passes;
    const bool selectionPaste = key.key() == Qt::Key_Insert
        && key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
    if (key.matches(QKeySequence::Paste) || selectionPaste)
        return KeyWhileWaiting::HeldPaste;
    if (key.modifiers() & (Qt::AltModifier | Qt::MetaModifier))
        return KeyWhileWaiting::Abandons;
    const bool edits = key.matches(QKeySequence::Backspace) || key.key() == Qt::Key_Backspace
        || key.matches(QKeySequence::Delete) || key.matches(QKeySequence::DeleteStartOfWord)
        || key.matches(QKeySequence::DeleteEndOfWord);
    const bool lineBreak = qobject_cast<const QPlainTextEdit *>(&control)
        && (key.matches(QKeySequence::InsertParagraphSeparator)
            || key.matches(QKeySequence::InsertLineSeparator));
    if (edits || lineBreak || !typedBy(key).isEmpty())
        return KeyWhileWaiting::Held;
    return KeyWhileWaiting::Abandons;
}

// The pastes into one control, one at a time, with what is typed into it while one waits. It
// lives as long as the control, as its child.
class PasteQueue : public QObject
{
    Q_OBJECT

public:
    PasteQueue(Platform &platform, QWidget &control)
        : QObject(&control)
        , services(platform)
        , box(control)
    { }
    // Goes with the box, after the box's own part of it.
    ~PasteQueue() override
    {
        if (read)
            services.cancelRead(*read);
        if (waiting)
            waiting->goWithTheBox();
    }
    Q_DISABLE_COPY_MOVE(PasteQueue)

    static PasteQueue &of(Platform &platform, QWidget &control)
    {
        auto *queue = control.findChild<PasteQueue *>(QString(), Qt::FindDirectChildrenOnly);
        return queue ? *queue : *new PasteQueue(platform, control);
    }

    bool waits() const { return waiting != nullptr; }

    void start(QClipboard::Mode mode, TextBound bound,
               std::function<void(const OfferedText &)> landing)
    {
        if (waits())
            abandon();
        land = std::move(landing);
        before = editStateOf(box);
        waiting = std::make_unique<Waiting>(box);
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, &PasteQueue::focusChanged,
                Qt::UniqueConnection);
        const quint64 asked = ++reads;
        const ReadId id = services.readClipboardText(
            mode, bound, [self = QPointer<PasteQueue>(this), asked](OfferedText offered) {
                if (self && self->reads == asked && self->waits())
                    self->arrived(std::move(offered));
            });
        if (waits() && reads == asked)
            read = id;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!waits() || replaying)
            return false;
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            return watched == &box && keyPressed(*static_cast<QKeyEvent *>(event));
        case QEvent::InputMethod:
            return watched == &box && inputMethod(*static_cast<QInputMethodEvent *>(event));
        case QEvent::FocusAboutToChange:
            // Before the box reacts to losing the focus: a line edit drops its selection.
            if (watched == &box)
                abandon();
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TabletPress:
        case QEvent::TouchBegin:
            abandon();
            return false;
        default:
            return false;
        }
    }

private:
    bool keyPressed(QKeyEvent &key)
    {
        const KeyWhileWaiting what = keyWhileWaiting(key, box);
        if (what == KeyWhileWaiting::Abandons) {
            abandon();
            return false;
        }
        // A key the box takes is not a shortcut; once pressed, it waits its turn.
        if (what == KeyWhileWaiting::Passes || key.type() == QEvent::ShortcutOverride)
            return false;
        hold(key, what == KeyWhileWaiting::HeldPaste);
        return true;
    }

    bool inputMethod(QInputMethodEvent &event)
    {
        // The composing goes on in view; only what it commits waits its turn.
        if (event.commitString().isEmpty() && event.replacementLength() == 0)
            return false;
        hold(event, false);
        return true;
    }

    void hold(const QEvent &event, bool paste)
    {
        held.push_back({std::unique_ptr<QEvent>(event.clone()), paste});
    }

    void focusChanged(QWidget *old, QWidget *now)
    {
        if (waits() && !replaying && (old == &box || now != &box))
            abandon();
    }

    void arrived(OfferedText offered)
    {
        read.reset();
        stopWaiting();
        const bool landable = focusedInActiveWindow(box) && editStateOf(box) == before;
        const bool lands = offered.outcome == OfferedText::Outcome::TooLong
            || (landable
                && (offered.outcome == OfferedText::Outcome::Text
                    || offered.outcome == OfferedText::Outcome::NoText));
        const auto landing = std::move(land);
        if (lands)
            landing(offered);
        else
            refuse(services, &box);
        typeHeld(lands);
    }

    // Ends the paste waiting, unread, with a beep.
    void abandon()
    {
        if (read)
            services.cancelRead(*std::exchange(read, std::nullopt));
        stopWaiting();
        land = nullptr;
        refuse(services, &box);
        typeHeld(false);
    }

    void stopWaiting()
    {
        waiting.reset();
        qApp->removeEventFilter(this);
    }

    // Types the keys held, in order, as the box takes typed keys, up to a paste that waits in
    // its turn; the pastes go too when the paste before them was given up.
    void typeHeld(bool pastesKept)
    {
        replaying = true;
        while (!held.empty() && !waits()) {
            HeldEvent next = std::move(held.front());
            held.erase(held.begin());
            if (next.paste && !pastesKept)
                continue;
            QApplication::sendEvent(&box, next.event.get());
        }
        replaying = false;
    }

    struct HeldEvent
    {
        std::unique_ptr<QEvent> event;
        bool paste = false;
    };

    Platform &services;
    QWidget &box;
    std::function<void(const OfferedText &)> land;
    EditState before;
    std::unique_ptr<Waiting> waiting;
    std::optional<ReadId> read;
    quint64 reads = 0;
    std::vector<HeldEvent> held;
    bool replaying = false;
};

// While a drop waits inside its event: ends the wait when a window closes, holds the frame's
// closing until the drop event has returned, and the deletion of the box's own window.
class DropWait : public QObject
{
public:
    DropWait(QWidget &box, std::function<void()> closing)
        : dropTarget(&box)
        , frame(box.window())
        , ended(std::move(closing))
    {
        qApp->installEventFilter(this);
    }
    ~DropWait() override
    {
        qApp->removeEventFilter(this);
        // Deleted by hand: the deletion held has left the object marked as deleted later.
        for (const QPointer<QObject> &object : heldDeletions)
            QTimer::singleShot(0, qApp, [object] { delete object.data(); });
        if (frameClosing)
            QTimer::singleShot(0, frameClosing, [frame = frameClosing] { frame->close(); });
    }
    Q_DISABLE_COPY_MOVE(DropWait)

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close && watched == frame) {
            frameClosing = frame;
            event->ignore();
            ended();
            return true;
        }
        if (event->type() == QEvent::Close && qobject_cast<QMdiSubWindow *>(watched))
            ended();
        if (event->type() == QEvent::DeferredDelete && watched->isWidgetType() && dropTarget
            && (watched == dropTarget
                || static_cast<QWidget *>(watched)->isAncestorOf(dropTarget))) {
            heldDeletions.append(watched);
            return true;
        }
        return false;
    }

private:
    const QPointer<QWidget> dropTarget;
    QWidget *const frame;
    const std::function<void()> ended;
    QPointer<QWidget> frameClosing;
    QList<QPointer<QObject>> heldDeletions;
};

} // namespace

void tellTextTooLong(Platform &platform, QWidget *parent, qsizetype limit)
{
    showMessage(platform, parent,
                QCoreApplication::translate("AwaitedPaste",
                                            "This text is longer than the box can hold, at most "
                                            "%1 characters. Nothing was changed.")
                    .arg(messageLocale().toString(limit)),
                QStringLiteral("textTooLongBox"));
}

void pasteWhenRead(Platform &platform, QClipboard::Mode mode, QWidget *control, TextBound bound,
                   std::function<void(const OfferedText &)> land)
{
    PasteQueue::of(platform, *control).start(mode, bound, std::move(land));
}

bool pasteAwaited(const QWidget &control)
{
    return Waiting::busy(control);
}

std::optional<OfferedText> awaitDroppedText(Platform &platform, QDropEvent &drop, QWidget *box,
                                            TextBound bound)
{
    struct Wait
    {
        std::optional<OfferedText> answer;
        bool over = false;
        QPointer<QEventLoop> loop;
        void end()
        {
            over = true;
            if (loop)
                loop->quit();
        }
    };
    const auto wait = std::make_shared<Wait>();
    const EditState before = editStateOf(*box);
    const ReadId id = platform.readDroppedText(drop, bound, [wait](OfferedText offered) {
        wait->answer = std::move(offered);
        wait->end();
    });
    if (!wait->over) {
        const DropWait closings(*box, [&platform, id, wait] {
            if (!wait->over)
                platform.cancelRead(id);
            wait->end();
        });
        const Waiting busy(*box);
        QEventLoop loop;
        wait->loop = &loop;
        // Ends early when a window closes, or when the program ends.
        loop.exec();
        if (!wait->over) // the program is ending
            platform.cancelRead(id);
    }
    using Outcome = OfferedText::Outcome;
    const std::optional<OfferedText> &answer = wait->answer;
    const bool readable = answer
        && (answer->outcome == Outcome::TooLong
            || (answer->outcome == Outcome::Text && !answer->text.isEmpty()));
    if (!readable || !box->isVisible() || editStateOf(*box) != before) {
        refuse(platform, box);
        return std::nullopt;
    }
    return answer;
}

#include "awaitedpaste.moc"
