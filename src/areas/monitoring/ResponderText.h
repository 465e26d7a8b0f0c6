#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <initializer_list>

namespace zt {

// The title or details of a contact person or a response team: the values of the keys, in
// order, joined with " · ". An absent value adds nothing; a list adds each element that is not
// blank; an object adds its own "name", "title" and "description" joined the same way; any
// other value adds its text form when that is not blank. Every part is trimmed.
QString joinedResponderText(const QJsonObject& record, std::initializer_list<const char*> keys);

} // namespace zt
