#pragma once

#include "api/envelope/JsonValues.h"

#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QList>
#include <QtCore/QString>

#include <initializer_list>
#include <optional>

namespace zt::incident_json {

// The value's text form, absent when the value is.
std::optional<QString> optionalText(const QJsonValue& value);

// The objects of a list member; absent gives an empty list. Anything but a list, or an element
// that is not an object, throws IncidentFormatException naming the member.
QList<QJsonObject> objectList(const QJsonObject& object, const QString& key);

} // namespace zt::incident_json
