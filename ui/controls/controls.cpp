#include "controls.h"

#include "appearance.h"
#include "framecaption.h"
#include "pentagram.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

template <class Control> Control *placed(Control *control, const char *name, QRect place)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
    return control;
}

// Rows as tall as the list's box holds a whole number of them, stretched to fill it exactly: a
// list that scrolls a row at a time then never shows part of a row at its foot.
class WholeRowsDelegate : public QStyledItemDelegate
{
public:
    explicit WholeRowsDelegate(QListWidget *owner)
        : QStyledItemDelegate(owner)
        , list(owner)
    { }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize row = QStyledItemDelegate::sizeHint(option, index);
        // The box's inside, less its frame: the list never scrolls sideways, so no scroll bar
        // takes from its height.
        const int boxHeight = list->contentsRect().height();
        const int rows = std::max(1, boxHeight / std::max(1, row.height()));
        row.setHeight(boxHeight / rows);
        return row;
    }

private:
    QListWidget *list;
};

} // namespace

QLabel *makeLabel(QWidget *parent, const char *name, const QString &caption, QRect place)
{
    return placed(new QLabel(caption, parent), name, place);
}

QGroupBox *makeFrame(QWidget *parent, const char *name, const QString &caption, QRect place)
{
    // Qt names a frame by its caption, but one inside a frame after the outer one. Each name
    // set is told to a screen reader, which takes time over it as a window opens.
    auto *frame = placed(new QGroupBox(caption, parent), name, place);
    if (qobject_cast<QGroupBox *>(parent))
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
    // Every row is one line in one face and is drawn the list's full width, so one row's
    // size serves them all: the list measures one row instead of laying out each one's text.
    list->setUniformItemSizes(true);
    // A row at a time, whatever the style prefers, so that the rows fill the box at every place.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setItemDelegate(new WholeRowsDelegate(list));
    return list;
}

void placeLineEdit(QLineEdit *box, const char *name, QRect place)
{
    placed(box, name, place);
    useDefaultTextColour(box);
}

QLineEdit *makeLockedTextBox(QWidget *parent, const char *name, QRect place)
{
    QLineEdit *box = placeTextBox(new QLineEdit(parent), name, place);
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

QLabel *makeHomePageLabel(QWidget *parent, const char *name, const char *address, QRect place)
{
    QLabel *label = makeLabel(parent, name, QString::fromLatin1(address), place);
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
        if (hasFocus()) {
            // The picture fills its box, so a keyboard user sees the focus on it by its border,
            // which turns the selection colour; the icon itself stays whole.
            painter.resetTransform();
            painter.setClipRegion(QRegion(rect()).subtracted(contentsRect()));
            painter.fillRect(rect(), palette().color(QPalette::Highlight));
        }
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
    picture->setAccessibleName(QCoreApplication::translate("Controls", "Program icon"));
    picture->setAccessibleDescription(
        QCoreApplication::translate("Controls", "A white pentagram on black"));
    return picture;
}
