#pragma once

#include "areas/journal/EventBadge.h"

#include <QtWidgets/QWidget>

class QPainter;

namespace zt {

struct JournalEvent;

// The tinted drawing of an event's kind ("assets/svg/journal/<icon>.svg"), square: the filter
// chips show one per chosen code, the journal rows one per entry. A row's delegate paints the
// badge with paint() rather than holding a widget per row.
class EventTypeBadge : public QWidget
{
public:
    // The badge of an event code in the caller's size and colour (0xAARRGGBB).
    EventTypeBadge(const QString& code, int size, quint32 colour, QWidget* parent = nullptr);
    // A journal row's badge: the entry's icon at the row size, in the row colour unless the
    // entry's code keeps a colour of its own.
    EventTypeBadge(const JournalEvent& event, quint32 rowColour, QWidget* parent = nullptr);
    explicit EventTypeBadge(EventBadge badge, QWidget* parent = nullptr);

    const EventBadge& badge() const { return m_badge; }
    void setBadge(const EventBadge& badge);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Draws the badge centred in the rectangle, at the painter's pixel ratio; nothing when its
    // icon has no drawing.
    static void paint(QPainter& painter, const QRectF& rect, const EventBadge& badge);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    EventBadge m_badge;
};

} // namespace zt
