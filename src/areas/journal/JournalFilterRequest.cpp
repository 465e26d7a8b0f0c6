#include "areas/journal/JournalFilterRequest.h"

#include "areas/journal/JournalState.h"
#include "base/TextForm.h"

#include <QtCore/QJsonArray>

namespace zt {

namespace {

QString bound(const QString& date, const QString& time)
{
    return date.isEmpty() ? QString() : date + u'T' + time;
}

} // namespace

QString JournalFilterRequest::toString() const
{
    return TextForm(*this).str();
}

JournalFilterRequest JournalFilterRequest::of(const JournalState& state, const QString& endDate,
                                              int page)
{
    JournalFilterRequest request;
    request.from = bound(state.fromDate, state.fromTime);
    request.to = bound(endDate, state.toTime);
    request.typeId = state.typeId;
    request.hubNumber = state.objectNumber;
    request.eventCodes = state.eventCodes;
    request.page = page;
    return request;
}

QJsonObject JournalFilterRequest::toJson() const
{
    QJsonObject json{
        {QStringLiteral("from"), from},           {QStringLiteral("to"), to},
        {QStringLiteral("typeId"), typeId},       {QStringLiteral("user"), QString()},
        {QStringLiteral("hubIds"), QJsonArray()}, {QStringLiteral("hubNumber"), hubNumber},
        {QStringLiteral("page"), page},           {QStringLiteral("size"), size}};
    if (!eventCodes.isEmpty())
        json.insert(QStringLiteral("eventCodes"), QJsonArray::fromStringList(eventCodes));
    return json;
}

} // namespace zt
