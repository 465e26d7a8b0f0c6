#pragma once

#include "areas/objects/contacts/ObjectContact.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The id selected after a load: the wanted one while the list still holds it, else the first
// contact's, else none.
std::optional<QString> contactSelectedAfterLoad(const QList<ObjectContact>& contacts,
                                                const std::optional<QString>& wanted);

// The first contact with that id; null when none has it.
const ObjectContact* selectedContact(const QList<ObjectContact>& contacts,
                                     const std::optional<QString>& selectedId);

} // namespace zt
