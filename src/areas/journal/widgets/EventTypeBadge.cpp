/*
 * Shows a journal badge as a fixed square widget, or paints the same badge with a painter someone
 * else owns. Two constructors turn a code or an event into an EventBadge and hand it to the third,
 * which stores it. paintEvent() goes through the static paint(), so the widget and a row's drawing
 * look alike.
 */
#include "areas/journal/widgets/EventTypeBadge.h"

#include "areas/journal/widgets/JournalIconPixmap.h"
#include "kit/widgets/PaintRatio.h"

#include <QtGui/QPainter>

namespace zt {

EventTypeBadge::EventTypeBadge(const QString& code, int size, quint32 colour, QWidget* parent)
    : EventTypeBadge(badgeForCode(code, size, colour), parent)
{
}

EventTypeBadge::EventTypeBadge(const JournalEvent& event, quint32 rowColour, QWidget* parent)
    : EventTypeBadge(badgeForEvent(event, rowColour), parent)
{
}

EventTypeBadge::EventTypeBadge(EventBadge badge, QWidget* parent)
    : QWidget(parent), m_badge(std::move(badge))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void EventTypeBadge::setBadge(const EventBadge& badge)
{
    // An equal badge costs neither a repaint nor a new layout; a change of size alone reaches
    // updateGeometry(), since sizeHint() depends on nothing else.
    if (badge == m_badge)
        return;
    const bool resized = badge.size != m_badge.size;
    m_badge = badge;
    if (resized)
        updateGeometry();
    update();
}

QSize EventTypeBadge::sizeHint() const
{
    return {m_badge.size, m_badge.size};
}

void EventTypeBadge::paint(QPainter& painter, const QRectF& rect, const EventBadge& badge)
{
    if (badge.size <= 0)
        return;
    const QPixmap pixmap = journalIconPixmap(badge.icon, QColor::fromRgba(badge.colour), badge.size,
                                             paintPixelRatio(painter));
    if (pixmap.isNull())
        return;
    // The square is in logical units and the source rectangle in the pixmap's own pixels, so the
    // whole drawing fills the square at any ratio.
    const QSizeF side(badge.size, badge.size);
    QRectF square(QPointF(), side);
    square.moveCenter(rect.center());
    painter.drawPixmap(square, pixmap, QRectF(pixmap.rect()));
}

void EventTypeBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    paint(painter, rect(), m_badge);
}

} // namespace zt
