/*
 * Reads a journal filter from a JSON body and tests entries against it. fromBody always returns a
 * query and leaves a text in problem when the body is unusable, so a caller has to check problem
 * before relying on the rest. matches applies the conditions one after another, and an empty
 * condition lets entries through; cutting the result into pages is left to the caller.
 */
#include "devserver/DemoJournalQuery.h"

#include <QtCore/QJsonArray>

namespace zt::dev {

namespace {

const QString kMinuteForm = QStringLiteral("yyyy-MM-ddTHH:mm");

// A bound as the console writes it; an empty or missing one is no bound.
bool readBound(const QJsonObject& body, const char* key, std::optional<QDateTime>& bound)
{
    const QJsonValue value = body.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return true;
    // Returning false makes fromBody report a problem; bound is written only after a successful
    // read.
    if (!value.isString())
        return false;
    const QString text = value.toString().trimmed();
    if (text.isEmpty())
        return true;
    QDateTime at = QDateTime::fromString(text, kMinuteForm);
    if (!at.isValid())
        at = QDateTime::fromString(text, Qt::ISODate);
    if (!at.isValid())
        return false;
    bound = at;
    return true;
}

QString textOf(const QJsonValue& value)
{
    return value.isString() ? value.toString().trimmed() : QString();
}

} // namespace

DemoJournalQuery DemoJournalQuery::fromBody(const QJsonObject& body)
{
    // Later checks overwrite problem, so the last one that fails is reported.
    DemoJournalQuery query;
    if (!readBound(body, "from", query.from))
        query.problem = QStringLiteral("from is not a time");
    if (!readBound(body, "to", query.to))
        query.problem = QStringLiteral("to is not a time");
    // 12:30 becomes 12:30:59.999, which lets in the whole last minute.
    if (query.to)
        query.to = query.to->addSecs(59).addMSecs(999);
    query.typeId = textOf(body.value(QStringLiteral("typeId")));
    query.hubNumber = textOf(body.value(QStringLiteral("hubNumber")));
    for (const QJsonValue& code : body.value(QStringLiteral("eventCodes")).toArray()) {
        // A blank code is dropped, or it would match entries that have no code.
        if (!textOf(code).isEmpty())
            query.eventCodes.append(textOf(code).toUpper());
    }
    const QJsonValue page = body.value(QStringLiteral("page"));
    const QJsonValue size = body.value(QStringLiteral("size"));
    // A fraction such as 1.5 is no int, so toInt returns -1 and the check below rejects it. A page
    // that is not a number leaves the default.
    if (page.isDouble())
        query.page = page.toInt(-1);
    if (size.isDouble())
        query.size = size.toInt(0);
    if (query.page < 0)
        query.problem = QStringLiteral("page must be 0 or more");
    if (query.size < 1 || query.size > 1000)
        query.problem = QStringLiteral("size must be 1..1000");
    return query;
}

bool DemoJournalQuery::matches(const QJsonObject& entry, const QString& typeName) const
{
    if (!typeId.isEmpty() && (typeName.isEmpty() || demoJournalEntryType(entry) != typeName))
        return false;
    // As the console's own test of live entries: a part of the number finds it.
    if (!hubNumber.isEmpty() &&
        !entry.value(QStringLiteral("hubNumber")).toString().contains(hubNumber))
        return false;
    // Both sides are in upper case, since fromBody has already raised the codes.
    if (!eventCodes.isEmpty() &&
        !eventCodes.contains(entry.value(QStringLiteral("eventCode")).toString().toUpper()))
        return false;
    if (from || to) {
        // The service bounds by the time it stored, which an entry that lost its dates on the
        // way no longer shows: such entries pass any range, and the console lists them last.
        const QDateTime at = QDateTime::fromString(
            entry.value(QStringLiteral("createDate")).toString(), Qt::ISODateWithMs);
        if (at.isValid() && ((from && at < *from) || (to && at > *to)))
            return false;
    }
    return true;
}

std::optional<QDateTime> demoJournalEntryTime(const QJsonObject& entry)
{
    for (const char* key : {"eventDate", "createDate"}) {
        const QDateTime at =
            QDateTime::fromString(entry.value(QLatin1String(key)).toString(), Qt::ISODateWithMs);
        if (at.isValid())
            return at;
    }
    return std::nullopt;
}

QString demoJournalEntryType(const QJsonObject& entry)
{
    const QJsonValue type = entry.value(QStringLiteral("type"));
    if (type.isString())
        return type.toString();
    // A value that is neither text nor object ends as an empty name.
    return type.toObject().value(QStringLiteral("name")).toString();
}

} // namespace zt::dev
