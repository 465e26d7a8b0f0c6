#pragma once

#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QString>

#include <utility>

namespace zt {

// An outgoing alerts message: its keys in the order they are written.
using AlertsMessage = QList<std::pair<QString, QJsonValue>>;

// The message as one compact JSON object, keys in the given order (QJsonObject would sort them,
// and the service's other clients write "type" first).
QString alertsMessageText(const AlertsMessage& message);

} // namespace zt
