/*
 * Reads one dictionary entry from JSON, upper-casing its code and severity but not its label, and
 * gives the entry a text form.
 */
#include "areas/journal/EventCodeInfo.h"

#include "api/envelope/JsonReaders.h"
#include "base/TextForm.h"

namespace zt {

EventCodeInfo EventCodeInfo::fromJson(const QJsonObject& json)
{
    return EventCodeInfo{json::text(json, "code").toUpper(), json::text(json, "label"),
                         json::text(json, "severity").toUpper()};
}

QString EventCodeInfo::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
