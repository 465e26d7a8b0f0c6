#pragma once

#include "areas/journal/EventIndicator.h"

#include <QtCore/QList>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>

namespace zt {

// One text pattern and the indicator it stands for.
struct EventIconRule
{
    QRegularExpression pattern;
    EventIndicator indicator;
};

// The fourteen patterns that find indicators in an event's free text, Russian or English. The
// patterns are lower case and case-sensitive, and `\w` and `\b` count Cyrillic letters as word
// letters, so "\bзона\b" finds "зона 3" but not "зонах".
class EventIconRules
{
public:
    // The table with the given colour for water leaks; every other colour is fixed.
    explicit EventIconRules(quint32 leakColour);

    // The console's table: built on first use with the accent colour of that moment (red while
    // new incidents wait, blue otherwise) and kept as built, so a leak keeps the colour it had
    // when the first card was drawn however the accent changes later.
    static const EventIconRules& shared();

    const QList<EventIconRule>& rules() const { return m_rules; }

    // The indicator of every rule that matches anywhere in the lower-cased text, in rule order;
    // none for a blank text.
    QList<EventIndicator> indicatorsIn(const QString& text) const;

private:
    QList<EventIconRule> m_rules;
};

} // namespace zt
