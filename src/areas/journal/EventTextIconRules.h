#pragma once

#include "areas/journal/EventTextIcon.h"

#include <QtCore/QList>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>

#include <optional>

namespace zt {

// One text pattern of the timeline and the icon it stands for.
struct EventTextIconRule
{
    QRegularExpression pattern;
    EventTextIcon icon;
};

// The ten patterns that give an event of the timeline its icon and tone from its text, Russian
// or English. Unlike EventIconRules, which collects every kind it finds for a card, one row
// shows one icon: the first rule that matches wins, so the order of the table is the rule
// (a connection restored is "online" before it is "connection lost").
class EventTextIconRules
{
public:
    EventTextIconRules();

    static const EventTextIconRules& shared();

    const QList<EventTextIconRule>& rules() const { return m_rules; }

    // The icon of the first rule that matches anywhere in the lower-cased text; none when no
    // rule does.
    std::optional<EventTextIcon> firstMatch(const QString& text) const;

private:
    QList<EventTextIconRule> m_rules;
};

} // namespace zt
