#pragma once

#include "areas/journal/IncidentEventKind.h"
#include "base/ValueType.h"

#include <QtCore/QString>

namespace zt {

// One small tinted icon on an incident card that says what happened there: fire, a tamper, a
// lost connection. Found in event texts (EventIconRules) or in event codes.
struct EventIndicator
{
    // A drawing of the journal icon set, such as "Alarm-M".
    QString icon;
    // 0xAARRGGBB.
    quint32 colour = 0;
    IncidentEventKind kind = IncidentEventKind::generic;

    ZT_VALUE(EventIndicator, icon, colour, kind);
};

// The indicator's kind in the current language: the tooltip of its tile, and what tells two
// indicators with one icon apart.
QString eventIndicatorLabel(const EventIndicator& indicator);

// 0 for fire orange, 1 for red, 2 for amber, 3 for any other colour: the cards show the most
// urgent colours first.
int indicatorColourRank(const EventIndicator& indicator);

// Orders by indicatorColourRank only, so that a stable sort keeps equal ranks as added.
bool indicatorRankedBefore(const EventIndicator& left, const EventIndicator& right);

} // namespace zt
