#pragma once

#include "areas/journal/EventIndicator.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The indicators gathered for one card, each under its key, the first of a key kept. It remembers
// the order of adding, which the ranking keeps among indicators of one colour.
class EventIndicatorCollector
{
public:
    // False, and nothing stored, when the key is already taken.
    bool insert(const QString& key, const EventIndicator& indicator);
    bool contains(const QString& key) const { return m_keys.contains(key); }
    bool isEmpty() const { return m_indicators.isEmpty(); }
    qsizetype size() const { return m_indicators.size(); }

    // In the order they were added.
    const QList<EventIndicator>& indicators() const { return m_indicators; }
    // By indicatorColourRank; indicators of one rank in the order they were added.
    QList<EventIndicator> ranked() const;

private:
    QSet<QString> m_keys;
    QList<EventIndicator> m_indicators;
};

// Stores the indicator under its icon, "|" and its label in the current language, unless that
// key is taken; an absent indicator adds nothing. The label makes "Fire-M" for fire, for smoke
// and for gas three indicators.
void addIndicator(EventIndicatorCollector& collector,
                  const std::optional<EventIndicator>& indicator);

// Adds the indicator of every EventIconRules::shared() rule that matches the text.
void addIndicatorsFromText(EventIndicatorCollector& collector, const QString& text);

} // namespace zt
