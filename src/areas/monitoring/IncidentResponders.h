#pragma once

#include "areas/monitoring/ObjectContactsBundle.h"

#include <optional>

namespace zt {

struct Incident;

// The contact persons and teams an incident brings itself, for an object without contacts of
// its own to fetch (a hub): the "contacts" and "groups" lists of its first source object (hub,
// else noda, else virtual object), without backup teams; a value that is no list is empty.
// None when the incident has a contacts key: its object's lists come from
// incidentContactsProvider.
std::optional<ObjectContactsBundle> incidentOwnResponders(const Incident& incident);

} // namespace zt
