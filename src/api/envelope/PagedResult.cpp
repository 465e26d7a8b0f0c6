#include "api/envelope/PagedResult.h"

#include "api/envelope/JsonValues.h"
#include "base/TextForm.h"

#include <QtCore/QHashFunctions>

namespace zt {

QString PagedResult::toString() const
{
    return TextForm("PagedResult")
        .field("items", items)
        .field("hasNext", hasNext)
        .field("totalPage", totalPage)
        .str();
}

size_t qHash(const PagedResult& page, size_t seed)
{
    return qHashMulti(seed, page.items, page.hasNext, page.totalPage);
}

PagedResult parsePagedResult(const QJsonValue& body)
{
    if (!body.isObject())
        return {};
    const QJsonObject envelope = body.toObject();
    PagedResult page;
    page.items = asMapList(envelope.value(QStringLiteral("data")));
    page.hasNext = envelope.value(QStringLiteral("hasNext")) == QJsonValue(true);
    page.totalPage = looseInt(envelope.value(QStringLiteral("totalPage"))).value_or(0);
    return page;
}

} // namespace zt
