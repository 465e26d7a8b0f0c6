/*
 * Reads one cause from its JSON entry.
 */
#include "areas/monitoring/IncidentCause.h"

#include "api/envelope/JsonReaders.h"
#include "base/TextForm.h"

namespace zt {

QString IncidentCause::toString() const
{
    return TextForm(*this).str();
}

IncidentCause IncidentCause::fromJson(const QJsonObject& json)
{
    // Filled by position in the order the fields are declared. All three are strings, so swapped
    // values would still compile.
    return {json::text(json, "id"), json::text(json, "name"), json::text(json, "description")};
}

} // namespace zt
