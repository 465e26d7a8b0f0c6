#pragma once

#include "kit/map/GeoPosition.h"

#include <QtCore/QPointF>
#include <QtCore/QSizeF>
#include <QtGui/QPixmap>

class QPainter;

namespace zt {

// A marker that the map paints itself, for layers of many markers that take no clicks: it has
// no widget, so a pan or a zoom moves nothing but the numbers, and it is drawn from a picture
// made once per look and screen ratio. A layer keeps its markers between builds and changes
// their place and look; a new look draws the picture again on the next paint.
class MapMarker
{
public:
    virtual ~MapMarker() = default;

    const GeoPosition& position() const { return m_position; }
    void setPosition(const GeoPosition& position) { m_position = position; }
    // The box in logical pixels and its point that stands on the place, as a fraction of the
    // box ({0.5, 1} is its bottom centre).
    const QSizeF& size() const { return m_size; }
    const QPointF& anchor() const { return m_anchor; }

    // The box drawn at that many device pixels per logical one; made again after lookChanged().
    const QPixmap& picture(qreal ratio) const;
    // How often the picture was made: a marker reused with the same look is not drawn again.
    int picturesMade() const { return m_picturesMade; }

protected:
    MapMarker(const QSizeF& size, const QPointF& anchor) : m_size(size), m_anchor(anchor) {}

    // What the marker draws changed: the next paint makes its picture again.
    void lookChanged() { m_picture = {}; }
    // Draws the look into the box at (0, 0) of size(), in logical pixels.
    virtual void draw(QPainter& painter) const = 0;

private:
    GeoPosition m_position;
    QSizeF m_size;
    QPointF m_anchor;
    mutable QPixmap m_picture;
    mutable int m_picturesMade = 0;
};

} // namespace zt
