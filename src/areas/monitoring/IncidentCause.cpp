#include "areas/monitoring/IncidentCause.h"

#include "api/envelope/JsonValues.h"
#include "base/TextForm.h"

namespace zt {

QString IncidentCause::toString() const
{
    return TextForm(*this).str();
}

IncidentCause IncidentCause::fromJson(const QJsonObject& json)
{
    return {jsonText(json.value(QStringLiteral("id"))),
            jsonText(json.value(QStringLiteral("name"))),
            jsonText(json.value(QStringLiteral("description")))};
}

} // namespace zt
