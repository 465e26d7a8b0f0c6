#include "areas/journal/EventCodeInfo.h"

#include "api/envelope/JsonValues.h"
#include "base/TextForm.h"

namespace zt {

EventCodeInfo EventCodeInfo::fromJson(const QJsonObject& json)
{
    return EventCodeInfo{jsonText(json.value(QStringLiteral("code"))).toUpper(),
                         jsonText(json.value(QStringLiteral("label"))),
                         jsonText(json.value(QStringLiteral("severity"))).toUpper()};
}

QString EventCodeInfo::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
