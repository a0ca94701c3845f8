#include "controls.h"

#include "appearance.h"
#include "framecaption.h"
#include "informationtexts.h"
#include "pentagram.h"

#include <QAccessibleWidget>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr QChar ParagraphSeparator(0x2029);

// The formats that QMimeData::text() reads.
const QStringList TextFormats
    = {u"text/plain;charset=utf-8"_s, u"text/plain"_s, u"text/uri-list"_s};

template <class Control> Control *placed(Control *control, const char *name, QRect place)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
    return control;
}

// The document turns every line break into a paragraph break. Each paragraph keeps, as its user
// state, the index here of the break that opened it, so that the text comes out with the breaks
// it went in with. A paragraph the user opens with Enter has no state: the program's own CR LF.
const QString LineBreaks[] = {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r"),
                              QString(ParagraphSeparator)};

int lineBreakAt(const QString &text, qsizetype at)
{
    if (text[at] == u'\r')
        return at + 1 < text.size() && text[at + 1] == u'\n' ? 0 : 2;
    if (text[at] == u'\n')
        return 1;
    return text[at] == ParagraphSeparator ? 3 : -1;
}

const QString &lineBreakOpening(const QTextBlock &paragraph)
{
    const int state = paragraph.userState();
    return state > 0 && state < int(std::size(LineBreaks)) ? LineBreaks[state] : LineBreaks[0];
}

// Inserts at the cursor, each line break as a paragraph break that remembers it.
void insertWithLineBreaks(QTextCursor &cursor, const QString &text)
{
    qsizetype line = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const int lineBreak = lineBreakAt(text, at);
        if (lineBreak < 0)
            continue;
        cursor.insertText(text.mid(line, at - line));
        cursor.insertBlock();
        cursor.block().setUserState(lineBreak);
        at += LineBreaks[lineBreak].size() - 1;
        line = at + 1;
    }
    cursor.insertText(text.mid(line));
}

// The document's text from a paragraph on, each paragraph break back to the line break it was.
QString withLineBreaks(const QString &documentText, QTextBlock paragraph)
{
    QString text;
    text.reserve(documentText.size());
    for (const QChar character : documentText) {
        if (character == ParagraphSeparator) {
            paragraph = paragraph.next();
            text += lineBreakOpening(paragraph);
        } else {
            text += character;
        }
    }
    return text;
}

// What a screen reader is told about a single-line box the user cannot edit (read-only, or
// disabled): Qt's own account of a line edit says "editable" whatever the box allows. Everything
// else is told as Qt tells it: the text, the selection and the caret.
class FixedLineEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit FixedLineEditAccessible(QLineEdit *box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    { }

    // A box is told this way if it cannot be edited when it is first asked about, which Qt does
    // as soon as its text or caret first changes: makeLockedTextBox() locks it before that.
    static QAccessibleInterface *create(const QString &, QObject *object)
    {
        auto *box = qobject_cast<QLineEdit *>(object);
        if (box && (box->isReadOnly() || !box->isEnabled()))
            return new FixedLineEditAccessible(box);
        return nullptr;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = box()->isEnabled() && !box()->isReadOnly();
        state.readOnly = !state.editable;
        state.selectableText = box()->isEnabled();
        return state;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? box()->text() : QAccessibleWidget::text(t);
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        const bool selected = selectionIndex == 0 && box()->hasSelectedText();
        *startOffset = selected ? box()->selectionStart() : 0;
        *endOffset = selected ? box()->selectionEnd() : 0;
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        box()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override
    {
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // Laid out as the box draws a text that fits it: one line, aligned, vertically centred.
        const QFontMetrics metrics(box()->font());
        const QString text = box()->text();
        // Inside the frame's line and the line edit's own margin of 2 pixels.
        const int inset
            = box()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box()) + 2;
        const QRect area = box()->contentsRect().adjusted(inset, 0, -inset, 0);
        const int width = metrics.horizontalAdvance(text);
        const Qt::Alignment alignment = QStyle::visualAlignment(
            box()->layoutDirection(), box()->alignment() & Qt::AlignHorizontal_Mask);
        int left = area.left();
        if (alignment & Qt::AlignHCenter)
            left = area.center().x() - width / 2;
        else if (alignment & Qt::AlignRight)
            left = area.right() - width;
        const QPoint topLeft(left + metrics.horizontalAdvance(text.left(offset)),
                             area.center().y() - metrics.height() / 2);
        return QRect(box()->mapToGlobal(topLeft),
                     QSize(metrics.horizontalAdvance(text.mid(offset, 1)), metrics.height()));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QLineEdit *box() const { return static_cast<QLineEdit *>(widget()); }
};

} // namespace

MultiLineTextBox::MultiLineTextBox(QWidget *parent, ScrollBar scrollBar)
    : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(scrollBar == ScrollBar::Vertical ? Qt::ScrollBarAlwaysOn
                                                                : Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

QString MultiLineTextBox::text() const
{
    return withLineBreaks(document()->toRawText(), document()->firstBlock());
}

void MultiLineTextBox::setText(const QString &text)
{
    // The program's text, not an edit the user could undo.
    setPlainText(QString());
    const bool undo = document()->isUndoRedoEnabled();
    document()->setUndoRedoEnabled(false);
    QTextCursor cursor(document());
    insertWithLineBreaks(cursor, text);
    document()->setUndoRedoEnabled(undo);
    moveCursor(QTextCursor::Start);
}

QString MultiLineTextBox::selectedText() const
{
    const QTextCursor cursor = textCursor();
    return withLineBreaks(cursor.selectedText(), document()->findBlock(cursor.selectionStart()));
}

void MultiLineTextBox::insert(const QString &text)
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    insertWithLineBreaks(cursor, text);
    cursor.endEditBlock();
    setTextCursor(cursor);
}

void MultiLineTextBox::keyPressEvent(QKeyEvent *event)
{
    const QString typed = typedBy(*event);
    if (!typed.isEmpty() && !isReadOnly()
        && text().size() - selectedText().size() + typed.size() > MaxLength) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MultiLineTextBox::insertFromMimeData(const QMimeData *source)
{
    // Only the plain text goes in: the box shows nothing else. Qt 6.4's own insertion also
    // reads the first of the offered formats without checking that there is one, and so dies
    // on data that offers none, as a clipboard that no program owns does. The formats are asked
    // for once: hasText() asks twice, and each time waits for an owner that does not answer.
    if (!source || !(textInteractionFlags() & Qt::TextEditable))
        return;
    const QStringList formats = source->formats();
    const auto offers = [&formats](const QString &format) { return formats.contains(format); };
    if (!std::ranges::any_of(TextFormats, offers))
        return;
    const QString text = source->text();
    if (this->text().size() - selectedText().size() + text.size() > MaxLength) {
        emit textTooLong(text.size());
        return;
    }
    insert(text);
    ensureCursorVisible();
}

void MultiLineTextBox::setLocked(bool locked)
{
    setReadOnly(locked);
    if (locked)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

QString typedBy(const QKeyEvent &event)
{
    const QString typed = event.text();
    const bool typing = !typed.isEmpty() && typed.front().category() != QChar::Other_Control
        && !(event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    return typing ? typed : QString();
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption, QRect place)
{
    return placed(new QLabel(caption, parent), name, place);
}

QGroupBox *makeFrame(QWidget *parent, const char *name, const QString &caption, QRect place)
{
    // Named by its own caption: Qt would name a frame inside a frame after the outer one.
    auto *frame = placed(new QGroupBox(caption, parent), name, place);
    frame->setAccessibleName(caption);
    drawCaptionOnLine(frame);
    return frame;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, QRect place)
{
    return placed(new QPushButton(caption, parent), name, place);
}

QListWidget *makeList(QWidget *parent, const char *name, QRect place)
{
    auto *list = placed(new QListWidget(parent), name, place);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

QLineEdit *makeTextBox(QWidget *parent, const char *name, QRect place)
{
    return placeTextBox(new QLineEdit(parent), name, place);
}

void placeLineEdit(QLineEdit *box, const char *name, QRect place)
{
    static const bool toldRight
        = (QAccessible::installFactory(&FixedLineEditAccessible::create), true);
    Q_UNUSED(toldRight);
    placed(box, name, place);
    useDefaultTextColour(box);
}

QLineEdit *makeLockedTextBox(QWidget *parent, const char *name, QRect place)
{
    QLineEdit *box = makeTextBox(parent, name, place);
    box->setReadOnly(true);
    return box;
}

MultiLineTextBox *makeMultiLineTextBox(QWidget *parent, const char *name, QRect place,
                                       MultiLineTextBox::ScrollBar scrollBar)
{
    auto *box = placed(new MultiLineTextBox(parent, scrollBar), name, place);
    useDefaultTextColour(box);
    return box;
}

QLabel *makeHomePageLabel(QWidget *parent, const char *name, QRect place)
{
    QLabel *label
        = makeLabel(parent, name, QString::fromLatin1(InformationTexts::HomePageAddress), place);
    label->setFont(arial(14.25));
    setTextColour(label, Colours::Blue);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

namespace {

constexpr QSize IconOwnSize(32, 32);

// A label, so that it reads as a picture to assistive technology, that paints the icon itself:
// the device pixel ratio is known only while painting, and may change with the screen.
class IconPicture : public QLabel
{
public:
    IconPicture(QWidget *parent, IconFit iconFit)
        : QLabel(parent)
        , fit(iconFit)
    {
        setPixmap(programIcon().pixmap(IconOwnSize));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        drawFrame(&painter);
        const QRect shown = fit == IconFit::Stretched
            ? contentsRect()
            : QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, IconOwnSize, contentsRect());
        // Drawn in whole device pixels of the surface painted on (the screen's backing store, or
        // the image of a grab), so that nothing is resampled on the way.
        const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
        const QRect pixels(QPoint(qRound(shown.left() * ratio), qRound(shown.top() * ratio)),
                           QPoint(qRound((shown.right() + 1) * ratio) - 1,
                                  qRound((shown.bottom() + 1) * ratio) - 1));
        painter.scale(1 / ratio, 1 / ratio);
        painter.drawImage(pixels.topLeft(), Pentagram::image(pixels.size()));
    }

private:
    const IconFit fit;
};

} // namespace

QLabel *makeIconPicture(QWidget *parent, const char *name, QRect place, IconFit fit)
{
    auto *picture = placed(new IconPicture(parent, fit), name, place);
    if (fit == IconFit::Stretched) {
        picture->setFrameStyle(QFrame::Box | QFrame::Plain);
        picture->setLineWidth(1);
    } else {
        picture->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        picture->setLineWidth(2);
    }
    picture->setAccessibleName(QStringLiteral("Program icon"));
    picture->setAccessibleDescription(QStringLiteral("A white pentagram on black"));
    return picture;
}

void drawInFrontOf(QWidget *control, QWidget *frame)
{
    // Of two controls in one container, the later one is drawn in front.
    const QObjectList &controls = control->parent()->children();
    if (controls.indexOf(control) < controls.indexOf(frame))
        frame->stackUnder(control);
}
