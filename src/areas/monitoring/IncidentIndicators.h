#pragma once

#include "areas/journal/EventIndicator.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace zt {

struct Incident;

// The indicator of an event code in the incident event-code table; absent for a code the table
// does not know. The code is looked up upper-cased.
std::optional<EventIndicator> incidentCodeIndicator(const QString& code);

// As incidentCodeIndicator, with the table's "UNKNOWN" row for a code it does not know.
EventIndicator eventIndicatorForCode(const QString& code);

// The codes of the event-code table in table order, "UNKNOWN" last: with the text rules, every
// indicator a card can show, so each of their drawings can be checked for.
QStringList incidentIndicatorCodes();

// The indicators an incident's cards show. An incident with events shows one per event, in
// order, duplicates included. Otherwise the codes and texts found anywhere in the incident
// (its own code, its code and alarm lists, its history, its description, cause and location)
// give each kind of indicator once, most urgent colour first; with none found, a red alarm for a
// high alarm level, else a plain notification.
QList<EventIndicator> incidentIndicators(const Incident& incident);

} // namespace zt
