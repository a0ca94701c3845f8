#include "platform.h"

#include "appearance.h"
#include "language.h"
#include "selectionreader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QStringDecoder>

#include <functional>

namespace {

// Qt reports no error when the owner of the clipboard does not answer: after a wait of its own
// (5 s a request on X11, 1 s a read on Wayland) the request comes back empty, as from a
// clipboard that holds nothing. One that holds nothing says so at once, so an empty answer that
// took this long is one that never came.
constexpr qint64 UnansweredAfterMs = 500;

template <class Answer> std::optional<Answer> answered(const std::function<Answer()> &request)
{
    QElapsedTimer waited;
    waited.start();
    Answer answer = request();
    if (answer.isEmpty() && waited.elapsed() >= UnansweredAfterMs)
        return std::nullopt;
    return answer;
}

// What a text read whole, or not read, gives a box with that bound.
OfferedText outcomeWithin(std::optional<QString> text, TextBound bound)
{
    using Outcome = OfferedText::Outcome;
    if (!text)
        return {Outcome::Failed, {}};
    if (text->isEmpty())
        return {Outcome::NoText, {}};
    if (text->size() <= bound.units)
        return {Outcome::Text, *std::move(text)};
    if (!bound.firstCharacterOnly)
        return {Outcome::TooLong, {}};
    const qsizetype first = text->at(0).isHighSurrogate() && text->size() > 1 ? 2 : 1;
    return {Outcome::Text, text->left(first)};
}

// UTF-8 bytes as the box takes them. No character takes more than three bytes a UTF-16 unit, so
// bytes beyond three times the bound are too long without being decoded.
OfferedText utf8Within(const QByteArray &bytes, TextBound bound)
{
    if (!bound.firstCharacterOnly && bytes.size() / 3 > bound.units)
        return {OfferedText::Outcome::TooLong, {}};
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    return outcomeWithin(decoder.hasError() ? std::nullopt : std::optional(std::move(text)), bound);
}

// The plain text of data offered by another program, asked for once in one form.
OfferedText offeredPlainText(const QMimeData *data, TextBound bound)
{
    // An emptied clipboard gives no data at all: it holds no text, as one with only a picture.
    if (!data)
        return {OfferedText::Outcome::NoText, {}};
    // Every request waits for the owner afresh, so each is made once: the formats first, then the
    // text in one form. (QMimeData::text() asks for UTF-8 text and then for plain text, which
    // waits twice on an owner that offers both and answers neither.)
    const std::optional<QStringList> formats
        = answered<QStringList>([data] { return data->formats(); });
    if (!formats)
        return {};
    // An owner may offer UTF-8 text alone, which hasText() does not count as text.
    const QString utf8Text = QStringLiteral("text/plain;charset=utf-8");
    if (formats->contains(utf8Text)) {
        const std::optional<QByteArray> bytes
            = answered<QByteArray>([&] { return data->data(utf8Text); });
        return bytes ? utf8Within(*bytes, bound) : OfferedText();
    }
    if (formats->isEmpty() || !data->hasText())
        return {OfferedText::Outcome::NoText, {}};
    return outcomeWithin(answered<QString>([data] { return data->text(); }), bound);
}

} // namespace

bool offersReadableText(const QMimeData &data)
{
    const QStringList formats = data.formats();
    return formats.contains(QStringLiteral("text/plain"))
        || formats.contains(QStringLiteral("text/plain;charset=utf-8"));
}

void showMessage(Platform &platform, QWidget *parent, const QString &text,
                 const QString &objectName)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, parent);
    box.setObjectName(objectName);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    platform.runModal(box);
}

void DesktopPlatform::endProgram()
{
    // Leaving the event loop ends main(), which destroys the windows without closing them.
    QCoreApplication::exit(0);
}

DesktopPlatform::DesktopPlatform()
{
    if (QGuiApplication::platformName() == u"xcb")
        selectionReader = std::make_unique<SelectionReader>();
    else
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, &clipboardWatch,
                         [this](QClipboard::Mode mode) { unreadable[mode] = false; });
}

DesktopPlatform::~DesktopPlatform() = default;

ReadId DesktopPlatform::readClipboardText(QClipboard::Mode mode, TextBound bound,
                                          TextArrival arrived)
{
    if (selectionReader)
        return selectionReader->read(mode == QClipboard::Selection
                                         ? SelectionReader::Selection::Primary
                                         : SelectionReader::Selection::Clipboard,
                                     bound, std::move(arrived));
    // Qt keeps a read that was not answered as an empty text, until the clipboard changes.
    OfferedText offered = unreadable[mode]
        ? OfferedText()
        : offeredPlainText(QGuiApplication::clipboard()->mimeData(mode), bound);
    unreadable[mode] = offered.outcome == OfferedText::Outcome::Failed;
    arrived(std::move(offered));
    return 0;
}

ReadId DesktopPlatform::readDroppedText(const QDropEvent &drop, TextBound bound,
                                        TextArrival arrived)
{
    // A drag within the program hands over its own data, which answers at once.
    if (selectionReader && !drop.source())
        return selectionReader->read(SelectionReader::Selection::Drop, bound, std::move(arrived));
    arrived(offeredPlainText(drop.mimeData(), bound));
    return 0;
}

void DesktopPlatform::cancelRead(ReadId id)
{
    if (selectionReader)
        selectionReader->cancel(id);
}

bool DesktopPlatform::setClipboardText(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    return clipboard->text() == text;
}

void DesktopPlatform::runModal(QMessageBox &box)
{
    box.exec();
}

void DesktopPlatform::beep()
{
    QApplication::beep();
}
