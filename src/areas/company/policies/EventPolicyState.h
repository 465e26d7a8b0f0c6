#pragma once

#include "areas/company/policies/EventPolicyItem.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The company's whole event catalogue: the items of every source kind, the kinds in the order
// the service listed them and each in catalogue order.
struct EventPolicyState
{
    QList<EventPolicyItem> items;
    bool loading = true;
    // The text of the last failed load; the items of before stay beside it.
    std::optional<QString> error;

    ZT_VALUE(EventPolicyState, items, loading, error);
};

// One category as the monitoring page lists it: its items in state order.
struct EventPolicyGroup
{
    QString key;
    QList<EventPolicyItem> items;

    // The group label of its first item, which its title takes.
    QString label() const;
    // How many of its items create incidents.
    qsizetype incidentCount() const;

    ZT_VALUE(EventPolicyGroup, key, items);
};

// The items of the group sorted by label in plain character order, so capitals come first.
QList<EventPolicyItem> itemsOfGroup(const EventPolicyState& state, const QString& groupKey);
// The groups by their rank in the fixed category order (keys outside it last), then by title.
QList<EventPolicyGroup> groupEventPolicies(const EventPolicyState& state);
// The label when the service gave one, else the current language's title of the category,
// else the key itself.
QString eventGroupTitle(const QString& groupKey, const QString& groupLabel);
// The keys of the items that create incidents.
QSet<QString> incidentKeys(const QList<EventPolicyItem>& items);

} // namespace zt
