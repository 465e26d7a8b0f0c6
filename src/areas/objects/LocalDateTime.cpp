#include "areas/objects/LocalDateTime.h"

#include "api/envelope/JsonValues.h"
#include "base/TimeTexts.h"

namespace zt {

std::optional<QDateTime> parseLocalDateTime(const QJsonValue& value)
{
    const QString text = jsonText(value);
    if (text.isEmpty())
        return std::nullopt;
    if (auto parsed = parseIsoDateTime(text))
        return parsed->toLocalTime();
    return std::nullopt;
}

} // namespace zt
