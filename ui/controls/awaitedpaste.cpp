#include "awaitedpaste.h"

#include "childwindow.h"
#include "platform.h"

#include <QDropEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>

#include <limits>
#include <memory>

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

// The text as the callers take it: empty for no text, nothing for a read that failed. The callers
// apply their boxes' bounds themselves, to the whole text.
std::optional<QString> offeredOrNothing(OfferedText offered)
{
    switch (offered.outcome) {
    case OfferedText::Outcome::Text:
        return std::move(offered.text);
    case OfferedText::Outcome::NoText:
        return QString();
    case OfferedText::Outcome::Failed:
    case OfferedText::Outcome::TooLong:
        break;
    }
    return std::nullopt;
}

constexpr TextBound Unbounded {std::numeric_limits<qsizetype>::max()};

class BusyPointer
{
public:
    BusyPointer() { QGuiApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(BusyPointer)
};

} // namespace

void pasteWhenRead(Platform &platform, QClipboard::Mode mode, QWidget *control,
                   std::function<void(const QString &)> land)
{
    auto busy = std::make_shared<BusyPointer>();
    platform.readClipboardText(
        mode, Unbounded,
        [&platform, target = QPointer<QWidget>(control), before = editStateOf(*control),
         land = std::move(land), busy](OfferedText offered) mutable {
            busy.reset();
            const std::optional<QString> text = offeredOrNothing(std::move(offered));
            if (text && target && focusedInActiveWindow(*target) && editStateOf(*target) == before)
                land(*text);
            else
                platform.beep();
        });
}

std::optional<QString> awaitDroppedText(Platform &platform, QDropEvent &drop, QWidget *box)
{
    struct Wait
    {
        std::optional<std::optional<QString>> answer;
        QPointer<QEventLoop> loop;
    };
    const auto wait = std::make_shared<Wait>();
    const QPointer<QWidget> target(box);
    const EditState before = editStateOf(*box);
    platform.readDroppedText(drop, Unbounded, [wait](OfferedText offered) {
        wait->answer = offeredOrNothing(std::move(offered));
        if (wait->loop)
            wait->loop->quit();
    });
    if (!wait->answer) {
        // Ends early only when the program does.
        QEventLoop loop;
        wait->loop = &loop;
        const BusyPointer busy;
        loop.exec();
    }
    if (!target) {
        drop.setDropAction(Qt::CopyAction);
        drop.accept();
    }
    if (!target || !wait->answer || !*wait->answer || editStateOf(*target) != before) {
        platform.beep();
        return std::nullopt;
    }
    return **wait->answer;
}
