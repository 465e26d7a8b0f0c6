/*
 * Gathers indicators from several sources without repeats and hands them out by colour rank. The
 * key set decides what is new and the list keeps the order; insert changes both together, so they
 * stay in step.
 */
#include "areas/journal/EventIndicatorCollector.h"

#include "areas/journal/EventIconRules.h"

#include <algorithm>

namespace zt {

bool EventIndicatorCollector::insert(const QString& key, const EventIndicator& indicator)
{
    if (m_keys.contains(key))
        return false;
    m_keys.insert(key);
    m_indicators.append(indicator);
    return true;
}

QList<EventIndicator> EventIndicatorCollector::ranked() const
{
    // Sorts a copy, so indicators() still gives the order of adding and more may be inserted
    // afterwards.
    QList<EventIndicator> out = m_indicators;
    std::stable_sort(out.begin(), out.end(), indicatorRankedBefore);
    return out;
}

void addIndicator(EventIndicatorCollector& collector,
                  const std::optional<EventIndicator>& indicator)
{
    if (!indicator)
        return;
    collector.insert(indicator->icon + u'|' + eventIndicatorLabel(*indicator), *indicator);
}

void addIndicatorsFromText(EventIndicatorCollector& collector, const QString& text)
{
    for (const EventIndicator& indicator : EventIconRules::shared().indicatorsIn(text))
        addIndicator(collector, indicator);
}

} // namespace zt
