/*
 * Turns the journal's filter state into the query for one page and writes that query as JSON. The
 * state is first copied into a plain request, and both JSON forms are then built from one member
 * list, so they carry the same members and values. They differ only in order: the object sorts its
 * keys, while the bytes keep the list's order.
 */
#include "areas/journal/JournalFilterRequest.h"

#include "areas/journal/JournalState.h"
#include "base/TextForm.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

namespace zt {

namespace {

// An empty date means no bound, whatever the time says.
QString bound(const QString& date, const QString& time)
{
    return date.isEmpty() ? QString() : date + u'T' + time;
}

// A value as a JSON document would write it: a one-element list, without its brackets.
QByteArray encoded(const QJsonValue& value)
{
    // QJsonDocument holds only an object or an array, so a bare value needs the list: 20 is
    // written as [20] and then loses its first and last byte.
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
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
    // endDate is used instead of state.toDate, which can lag behind when the end follows today.
    request.to = bound(endDate, state.toTime);
    request.typeId = state.typeId;
    request.hubNumber = state.objectNumber;
    request.eventCodes = state.eventCodes;
    request.page = page;
    return request;
}

QList<QPair<QString, QJsonValue>> JournalFilterRequest::members(Paging paging) const
{
    QList<QPair<QString, QJsonValue>> listed{
        {QStringLiteral("from"), from},           {QStringLiteral("to"), to},
        {QStringLiteral("typeId"), typeId},       {QStringLiteral("user"), QString()},
        {QStringLiteral("hubIds"), QJsonArray()}, {QStringLiteral("hubNumber"), hubNumber}};
    if (!eventCodes.isEmpty())
        listed.append({QStringLiteral("eventCodes"), QJsonArray::fromStringList(eventCodes)});
    if (paging == Paging::included) {
        listed.append({QStringLiteral("page"), page});
        listed.append({QStringLiteral("size"), size});
    }
    return listed;
}

QJsonObject JournalFilterRequest::toJson(Paging paging) const
{
    QJsonObject json;
    for (const auto& [key, value] : members(paging))
        json.insert(key, value);
    return json;
}

QByteArray JournalFilterRequest::toJsonBytes(Paging paging) const
{
    QByteArray bytes("{");
    for (const auto& [key, value] : members(paging)) {
        // Longer than the opening brace means that a member is already there and a comma is due.
        if (bytes.size() > 1)
            bytes.append(',');
        bytes.append(encoded(key)).append(':').append(encoded(value));
    }
    return bytes.append('}');
}

} // namespace zt
