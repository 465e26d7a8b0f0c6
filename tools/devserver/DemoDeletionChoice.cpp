/*
 * Reads a deletion request from its query and its body into two sides of optional values, so that
 * an absent key differs from one given as false. Malformed values end in a refusal text, and two
 * filled sides have to be equal. The side that is filled becomes the choice, with defaults for
 * what it leaves out.
 */
#include "devserver/DemoDeletionChoice.h"

#include "devserver/ReceivedRequest.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QUrl>

namespace zt::dev {

namespace {

// The three keys as one side of the request carries them; absent keys stay none.
struct DeletionSide
{
    std::optional<bool> hard;
    std::optional<bool> wipeDevice;
    std::optional<QString> reason;

    bool empty() const { return !hard && !wipeDevice && !reason; }
    bool operator==(const DeletionSide&) const = default;
};

// An absent key and a malformed value both return none; only the refusal text tells them apart.
// "hard=1" or "hard=True" sets it.
std::optional<bool> queryFlag(const QUrlQuery& query, const QString& key, QString& refusal)
{
    if (!query.hasQueryItem(key))
        return std::nullopt;
    const QString value = query.queryItemValue(key);
    if (value == u"true")
        return true;
    if (value == u"false")
        return false;
    refusal = QStringLiteral("Query parameter ") + key + QStringLiteral(" is not a flag");
    return std::nullopt;
}

std::optional<bool> bodyFlag(const QJsonObject& body, const QString& key, QString& refusal)
{
    if (!body.contains(key))
        return std::nullopt;
    if (!body.value(key).isBool()) {
        refusal = QStringLiteral("Field ") + key + QStringLiteral(" is not a boolean");
        return std::nullopt;
    }
    return body.value(key).toBool();
}

} // namespace

DemoDeletionReading readDemoDeletionChoice(const ReceivedRequest& request)
{
    DemoDeletionReading reading;
    // The helpers write through this reference, so their text lands in the reading that is
    // returned. When several values are malformed, the last one found is reported.
    QString& refusal = reading.refusal;
    const QString hardKey = QStringLiteral("hard");
    const QString wipeKey = QStringLiteral("wipeDevice");
    const QString reasonKey = QStringLiteral("reason");

    DeletionSide query;
    query.hard = queryFlag(request.query, hardKey, refusal);
    query.wipeDevice = queryFlag(request.query, wipeKey, refusal);
    if (request.query.hasQueryItem(reasonKey))
        query.reason = request.query.queryItemValue(reasonKey, QUrl::FullyDecoded);

    DeletionSide body;
    // A blank body leaves this side empty, just as {} does.
    if (!request.body.trimmed().isEmpty()) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(request.body, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            return {std::nullopt, QStringLiteral("The body is not a JSON object")};
        const QJsonObject fields = document.object();
        body.hard = bodyFlag(fields, hardKey, refusal);
        body.wipeDevice = bodyFlag(fields, wipeKey, refusal);
        if (fields.contains(reasonKey)) {
            if (!fields.value(reasonKey).isString())
                refusal = QStringLiteral("Field reason is not a text");
            body.reason = fields.value(reasonKey).toString();
        }
    }
    if (!refusal.isEmpty())
        return reading;
    if (!query.empty() && !body.empty() && !(query == body))
        return {std::nullopt, QStringLiteral("The query and the body disagree")};

    // Two filled sides are equal by now, so either would do. A query "hard=true" without a body
    // gives hard true, wipeDevice false and an empty reason.
    const DeletionSide& given = body.empty() ? query : body;
    reading.choice =
        DemoDeletionChoice{given.hard.value_or(false), given.wipeDevice.value_or(false),
                           given.reason.value_or(QString())};
    return reading;
}

} // namespace zt::dev
