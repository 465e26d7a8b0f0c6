#pragma once

#include "areas/journal/EventIndicator.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

#include <optional>

class QPainter;

namespace zt {

// The source cell of an incident: its indicators as small tinted tiles in a row, as many as the
// width holds, at least one. The queue's table paints it into its cells; the incident panel
// shows it as a widget.
namespace indicatorstrip {

inline constexpr int kTile = 34;
inline constexpr int kGap = 4;
// One tile with the gap before it.
inline constexpr int kSlot = kTile + kGap;
inline constexpr int kIcon = 20;

// How many tiles a width shows; every one when it is unbounded.
int shownCount(std::optional<qreal> width, int indicators);
// The tiles' boxes in the area, the row pushed to its right edge or left at its left edge.
QList<QRect> tileRects(const QRect& area, int indicators, Qt::Alignment alignment);
void paint(QPainter& painter, const QRect& area, const QList<EventIndicator>& indicators,
           Qt::Alignment alignment, qreal devicePixelRatio);
// The indicator whose tile is under the point, or -1.
int indicatorAt(const QPoint& point, const QRect& area, int indicators, Qt::Alignment alignment);

} // namespace indicatorstrip

class IncidentIndicatorStrip : public QWidget
{
public:
    explicit IncidentIndicatorStrip(QList<EventIndicator> indicators, QWidget* parent = nullptr);

    const QList<EventIndicator>& indicators() const { return m_indicators; }
    void setIndicators(QList<EventIndicator> indicators);
    int shownCount() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QList<EventIndicator> m_indicators;
};

} // namespace zt
