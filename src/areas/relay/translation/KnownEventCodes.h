#pragma once

#include "areas/relay/model/CidCatalogEntry.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zt {

struct RelayState;

// Every event code the console has heard of: the catalogue's, the built-in tables' keys, the
// codes routing has counted and the override keys of every receiver's table, so that a code
// made for one receiver shows for the others too. Without repeats or the empty code, sorted by
// character codes: ALARM_FIRE, E100, R110.
QStringList allKnownEventCodes(const RelayState& state);

// The severity of the code's first catalogue entry, matched exactly; empty when it has none.
QString catalogueSeverityOf(const QList<CidCatalogEntry>& catalogue, const QString& eventCode);

// The same for every code at once, for a pass over all known codes: the catalogue is read once
// rather than once a code, which for a catalogue of thousands held the event loop for a second.
QHash<QString, QString> catalogueSeverities(const QList<CidCatalogEntry>& catalogue);

} // namespace zt
