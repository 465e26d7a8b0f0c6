/*
 * Turns a paged answer's JSON into a page, with an empty value for each field that is missing or
 * misshapen.
 */
#include "api/envelope/PagedResult.h"

#include "api/envelope/JsonValues.h"

namespace zt {

JsonPage parsePagedResult(const QJsonValue& body)
{
    if (!body.isObject())
        return {};
    const QJsonObject envelope = body.toObject();
    JsonPage page;
    page.items = asMapList(envelope.value(QStringLiteral("data")));
    page.hasNext = envelope.value(QStringLiteral("hasNext")) == QJsonValue(true);
    // A text "3" gives 3, a null gives 0.
    page.totalPage = looseInt(envelope.value(QStringLiteral("totalPage"))).value_or(0);
    return page;
}

} // namespace zt
