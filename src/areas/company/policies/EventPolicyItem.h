#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt {

// One event type of one source kind with the company's decision on it.
struct EventPolicyItem
{
    // The kind the catalogue was asked for; not part of the catalogue's entry.
    QString sourceKind;
    QString eventCode;
    QString description;
    // The service's own category word, from which the group is derived when none is given.
    QString category;
    QString groupKey;
    // The group's title when the service gives one.
    QString groupLabel;
    // Held and copied only.
    QString defaultLevel;
    QString effectiveLevel;
    bool createAlarm = true;
    bool createIncident = true;
    // The company has a rule of its own for the event.
    bool configured = false;

    // Identifies the item in selections and when saved copies replace it.
    QString key() const;
    // The description, or the code when it has none.
    QString label() const;
    // Whether the editor's search shows it: the lower-cased query, not trimmed, found in the
    // lower-cased label or code; an empty query shows every item.
    bool matchesSearch(const QString& loweredQuery) const;

    ZT_VALUE(EventPolicyItem, sourceKind, eventCode, description, category, groupKey, groupLabel,
             defaultLevel, effectiveLevel, createAlarm, createIncident, configured);
};

// An entry of "event-policies/catalog" read for the source kind. Throws JsonShapeFailure when a
// flag is present but neither a boolean nor null, so that a malformed catalogue never passes for
// a choice the company did not make. The code comes from "code", else "eventCode"; the caller
// drops an item whose code is empty.
EventPolicyItem readEventPolicyItem(const QJsonObject& entry, const QString& sourceKind);

// The group of an entry that names none: by the upper-cased event code, else by the lower-cased
// category word, else "OTHER_ALARM".
QString deriveEventCategory(const QString& eventCode, const QString& category);

} // namespace zt
