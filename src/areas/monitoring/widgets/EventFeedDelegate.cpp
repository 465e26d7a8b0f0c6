/*
 * Measures and paints the rows of an event feed. sizeHint and paint take their insets, fonts and
 * time height from the same helpers, and these must stay shared: if one measured differently, text
 * would be cut or leave gaps. Both read the row from the model by its number instead of through
 * data(), which gives just the text, so the delegate works only with indexes of the model it was
 * built with.
 */
#include "areas/monitoring/widgets/EventFeedDelegate.h"

#include "areas/monitoring/widgets/EventFeedModel.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/AppIconData.h"
#include "kit/components/Surface.h"
#include "kit/widgets/SvgDrawing.h"

#include <QtGui/QPainter>

#include <cmath>

namespace zt {

namespace {

constexpr quint32 kFeedDivider = 0xFF10202E;
constexpr int kFeedIconGap = 8;
constexpr int kFeedTimeGap = 4;
constexpr int kFeedTimeLines = 4;

// The pixel sizes that differ between compact and normal rows: the padding, the icon's side and
// the two font sizes.
struct FeedMetrics
{
    int inset;
    int icon;
    int textPixels;
    int timePixels;
};

FeedMetrics feedMetrics(bool compact)
{
    return compact ? FeedMetrics{8, 16, 12, 10} : FeedMetrics{10, 19, 13, 11};
}

QFont feedFont(const QFont& base, int pixels, int weight)
{
    QFont font = base;
    font.setPixelSize(pixels);
    font.setWeight(QFont::Weight(weight));
    return font;
}

// The space the time takes when wrapped to the width, at most kFeedTimeLines lines high.
QRect timeBounds(const QString& time, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    QRect bounds = metrics.boundingRect(QRect(0, 0, width, metrics.lineSpacing() * kFeedTimeLines),
                                        Qt::TextWordWrap, time);
    // The rectangle passed to boundingRect guides the wrapping but does not limit the result, so
    // the height is capped here.
    bounds.setHeight(std::min(bounds.height(), metrics.lineSpacing() * kFeedTimeLines));
    return bounds;
}

QPixmap feedIconPixmap(const QString& icon, const QColor& colour, int size, qreal ratio)
{
    // Rendered in device pixels and rounded up to stay sharp: 19 px at a ratio of 1.25 is 23.75,
    // so 24. The ratio set on the pixmap below brings it back to its logical size.
    const int side = int(std::ceil(size * ratio));
    QImage image =
        svg::render(svg::assetBytes(AppIconData{icon}.file()), QSize(side, side), BoxFit::contain);
    // An icon that cannot be rendered gives an empty pixmap, and the row is drawn without it.
    if (image.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(svg::tinted(std::move(image), colour));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

} // namespace

// The model is held by reference and must outlive the delegate's last use.
EventFeedDelegate::EventFeedDelegate(const EventFeedModel& model, bool compact, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model), m_compact(compact)
{
}

QSize EventFeedDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    const FeedMetrics m = feedMetrics(m_compact);
    const EventFeedRow& row = m_model.rows().at(index.row());
    // The option may come without a width, for instance before the view is laid out; 320 then
    // stands in so that the time can still be wrapped.
    const int width = option.rect.width() > 0 ? option.rect.width() : 320;
    // The same width that paint works out: a normal row of 320 leaves 320 - 20 - 19 - 8 = 273 for
    // the text. At least 1 keeps a very narrow view from giving zero or less.
    const int textWidth = std::max(1, width - 2 * m.inset - m.icon - kFeedIconGap);
    int text = QFontMetrics(feedFont(option.font, m.textPixels, QFont::DemiBold)).height();
    if (!row.time.isEmpty())
        text += kFeedTimeGap +
                timeBounds(row.time, feedFont(option.font, m.timePixels, QFont::Normal), textWidth)
                    .height();
    // One line of divider under every row.
    return {width, 2 * m.inset + std::max(text, m.icon) + 1};
}

void EventFeedDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    const FeedMetrics m = feedMetrics(m_compact);
    const EventFeedRow& row = m_model.rows().at(index.row());
    painter->save();
    // Leaves the lowest pixel line to the divider, the extra 1 that sizeHint adds.
    const QRect box = option.rect.adjusted(0, 0, 0, -1);
    painter->fillRect(box, colourAt(palette::cardSurface));
    painter->setPen(QPen(colourAt(palette::border), 1));
    // A 1 px outline reaches one pixel past the rectangle's width and height, so it is drawn one
    // smaller to stay inside the box.
    painter->drawRect(box.adjusted(0, 0, -1, -1));
    painter->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1),
                      colourAt(kFeedDivider));

    const QRect inner = box.adjusted(m.inset, m.inset, -m.inset, -m.inset);
    painter->drawPixmap(QRect(inner.left(), inner.top(), m.icon, m.icon),
                        feedIconPixmap(row.icon, colourAt(accentColour()), m.icon,
                                       painter->device()->devicePixelRatioF()));
    const int left = inner.left() + m.icon + kFeedIconGap;
    // QRect::right() is the last pixel inside, hence the + 1: from 37 to 309 makes 273 px.
    const int width = std::max(1, inner.right() + 1 - left);
    const QFont text = feedFont(option.font, m.textPixels, QFont::DemiBold);
    painter->setFont(text);
    painter->setPen(colourAt(palette::white));
    const QFontMetrics textMetrics(text);
    // A dash keeps an event without text from looking like a broken row; its line is counted in
    // the height either way.
    const QString shown = row.text.isEmpty() ? QStringLiteral("—") : row.text;
    painter->drawText(QRect(left, inner.top(), width, textMetrics.height()),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      textMetrics.elidedText(shown, Qt::ElideRight, width));
    if (!row.time.isEmpty()) {
        const QFont time = feedFont(option.font, m.timePixels, QFont::Normal);
        painter->setFont(time);
        painter->setPen(colourAt(palette::secondaryText));
        const QRect bounds = timeBounds(row.time, time, width);
        painter->drawText(
            QRect(left, inner.top() + textMetrics.height() + kFeedTimeGap, width, bounds.height()),
            Qt::TextWordWrap, row.time);
    }
    painter->restore();
}

} // namespace zt
