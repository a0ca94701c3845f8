#include "controls.h"

#include "appearance.h"
#include "informationtexts.h"
#include "pentagram.h"

#include <QGroupBox>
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
const QString LineBreak = QStringLiteral("\r\n");

// The formats that QMimeData::text() reads.
const QStringList TextFormats
    = {u"text/plain;charset=utf-8"_s, u"text/plain"_s, u"text/uri-list"_s};

template <class Control> Control *placed(Control *control, const char *name, QRect place)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
    return control;
}

// The document turns every CR LF, lone CR and lone LF into a paragraph break.
QString fromDocument(QString text)
{
    return text.replace(ParagraphSeparator, LineBreak);
}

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
    return fromDocument(document()->toRawText());
}

void MultiLineTextBox::setText(const QString &text)
{
    setPlainText(text);
}

QString MultiLineTextBox::selectedText() const
{
    return fromDocument(textCursor().selectedText());
}

void MultiLineTextBox::insert(const QString &text)
{
    QTextCursor cursor = textCursor();
    cursor.insertText(text);
    setTextCursor(cursor);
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
    QTextCursor cursor = textCursor();
    cursor.insertText(source->text());
    setTextCursor(cursor);
    ensureCursorVisible();
}

void MultiLineTextBox::setLocked(bool locked)
{
    setReadOnly(locked);
    if (locked)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption, QRect place)
{
    return placed(new QLabel(caption, parent), name, place);
}

QGroupBox *makeFrame(QWidget *parent, const char *name, const QString &caption, QRect place)
{
    return placed(new QGroupBox(caption, parent), name, place);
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
    placed(box, name, place);
    useDefaultTextColour(box);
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
