#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>
#include <utility>

namespace zt {

// The readable names of the monitoring service's event types, for event codes that the
// event-code catalogue does not name. Russian in every UI language: the table has no other
// forms.
//
// The key is matched whole and exactly: alarm_fire or " ALARM_FIRE" name nothing.
std::optional<QString> eventTypeLabels(const QString& key);

// Every key with its label, in the table's order.
const QList<std::pair<QString, QString>>& eventTypeLabelTable();

} // namespace zt
