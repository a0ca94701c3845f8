#include "framecaption.h"

#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QVarLengthArray>

#include <optional>

namespace {

// Room between a caption and the line on either side of it.
constexpr int CaptionGap = 2;
// Where the caption starts, leaving a piece of the line before it.
constexpr int CaptionIndent = 8;

class FrameCaptionStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override
    {
        const auto *frame = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (control != CC_GroupBox || !frame)
            return QProxyStyle::subControlRect(control, option, part, widget);
        if (const std::optional<QRect> known = places.find(*frame, part))
            return *known;
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (part == SC_GroupBoxLabel && !frame->text.isEmpty())
            rect.translate(frame->direction == Qt::RightToLeft ? -CaptionIndent : CaptionIndent, 0);
        places.keep(*frame, part, rect);
        return rect;
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override
    {
        const auto *frame = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (control != CC_GroupBox || !frame || frame->text.isEmpty()) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const Drawing drawing(places);
        QStyleOptionGroupBox title = *frame;
        title.subControls = frame->subControls & ~SC_GroupBoxFrame;
        // Where the caption is drawn, as the title is drawn below.
        const QRect caption = subControlRect(CC_GroupBox, &title, SC_GroupBoxLabel, widget);

        // The frame alone, its top edge raised to the caption's middle and kept out from
        // behind the caption; its bottom stays where it is.
        QStyleOptionGroupBox line = *frame;
        line.subControls = frame->subControls & ~(SC_GroupBoxLabel | SC_GroupBoxCheckBox);
        if (const std::optional<int> edge = topEdgeOffset(line, widget))
            line.rect.setTop(frame->rect.top()
                             - (*edge - (caption.center().y() - frame->rect.top())));
        painter->save();
        painter->setClipRegion(QRegion(frame->rect)
                                   - caption.adjusted(-CaptionGap, 0, CaptionGap, 0),
                               Qt::IntersectClip);
        QProxyStyle::drawComplexControl(control, &line, painter, widget);
        painter->restore();

        QProxyStyle::drawComplexControl(control, &title, painter, widget);
    }

private:
    // The places of a frame's parts found while it is drawn. Each place of the caption or of a
    // check box costs the style a measuring of the caption's text, and the same place is asked
    // for more than once in one drawing. A place is kept for the frame's rectangle, parts shown
    // and caption (the drawing asks for them with those changed, the rest of the frame as it
    // is), and only until the drawing ends.
    class Places
    {
    public:
        std::optional<QRect> find(const QStyleOptionGroupBox &frame, SubControl part) const
        {
            for (const Place &place : std::as_const(kept)) {
                if (place.part == part && place.rect == frame.rect
                    && place.subControls == frame.subControls && place.text == frame.text)
                    return place.found;
            }
            return std::nullopt;
        }
        void keep(const QStyleOptionGroupBox &frame, SubControl part, QRect found)
        {
            if (drawing)
                kept.append({part, frame.rect, frame.subControls, frame.text, found});
        }
        void start() { drawing = true; }
        void finish()
        {
            drawing = false;
            kept.clear();
        }

    private:
        struct Place
        {
            SubControl part;
            QRect rect;
            SubControls subControls;
            QString text;
            QRect found;
        };
        bool drawing = false;
        QVarLengthArray<Place, 8> kept;
    };

    // While a frame is drawn.
    class Drawing
    {
    public:
        explicit Drawing(Places &kept)
            : places(kept)
        {
            places.start();
        }
        ~Drawing() { places.finish(); }
        Drawing(const Drawing &) = delete;
        Drawing &operator=(const Drawing &) = delete;

    private:
        Places &places;
    };

    // How far below the top of its rectangle the style in use draws a frame's top edge, found
    // by drawing one: styles differ, and some leave room for a caption above the line.
    // Nothing when the style draws no frame line there.
    std::optional<int> topEdgeOffset(const QStyleOptionGroupBox &frame, const QWidget *widget) const
    {
        const int key = frame.fontMetrics.height();
        if (const auto known = offsets.constFind(key); known != offsets.cend())
            return *known;

        // A short caption keeps the line clear of it in the middle of the sample.
        QImage sample(96, 4 * key + 32, QImage::Format_ARGB32_Premultiplied);
        sample.fill(Qt::transparent);
        QStyleOptionGroupBox probe = frame;
        probe.rect = sample.rect();
        probe.text = QStringLiteral("x");
        {
            QPainter painter(&sample);
            QProxyStyle::drawComplexControl(CC_GroupBox, &probe, &painter, widget);
        }
        const int middle = sample.width() / 2;
        std::optional<int> offset;
        for (int row = 0; row < sample.height() && !offset; ++row) {
            if (qAlpha(sample.pixel(middle, row)) != 0)
                offset = row;
        }
        offsets.insert(key, offset);
        return offset;
    }

    mutable QHash<int, std::optional<int>> offsets;
    mutable Places places;
};

} // namespace

void drawCaptionOnLine(QGroupBox *frame)
{
    // One style for every frame, over a fresh instance of the style the application uses.
    static QPointer<QStyle> captionStyle;
    if (!captionStyle) {
        captionStyle = new FrameCaptionStyle(QStyleFactory::create(QApplication::style()->name()));
        captionStyle->setParent(qApp);
    }
    frame->setStyle(captionStyle);
}
