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
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        const auto *frame = qstyleoption_cast<const QStyleOptionGroupBox *>(option);
        if (control == CC_GroupBox && part == SC_GroupBoxLabel && frame && !frame->text.isEmpty())
            rect.translate(frame->direction == Qt::RightToLeft ? -CaptionIndent : CaptionIndent, 0);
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
