/*
 * Turns the raw text of one channel frame into one of three typed messages, or into none. The text
 * is trimmed, keep-alive answers are dropped, the rest is parsed as a JSON object, and its type
 * picks the branch. Snapshots and updates both build positions through TeamLocation::fromJson with
 * the same arrival time, so one rule decides what a valid position is. Nothing is kept between
 * calls.
 */
#include "areas/dispatch/TeamLocationsFrame.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonValues.h"
#include "base/TextForm.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace zt {

namespace {

const QString kSnapshot = QStringLiteral("GBR_LOCATIONS_SNAPSHOT");
const QString kUpdate = QStringLiteral("GBR_LOCATION_UPDATE");
const QString kTasks = QStringLiteral("GBR_TASKS_SNAPSHOT");

// Expects trimmed text. The bare form is not valid JSON and the quoted one is no object, so both
// are settled before the parser runs.
bool isPong(const QString& text)
{
    return text == u"PONG" || text == u"\"PONG\"";
}

std::optional<TeamLocationsFrame> readSnapshot(const QJsonObject& message, qint64 receivedAtMs)
{
    const QJsonValue items = message.value(QLatin1String("items"));
    // A missing list passes this test, and toArray() then gives the loop an empty array.
    if (isPresent(items) && !items.isArray())
        return std::nullopt;
    TeamLocationsSnapshot snapshot;
    for (const QJsonValue& item : items.toArray()) {
        // A bad item costs only itself; the rest of the snapshot is still used.
        if (!item.isObject())
            continue;
        if (std::optional<TeamLocation> location =
                TeamLocation::fromJson(item.toObject(), receivedAtMs))
            snapshot.locations.insert(location->userId, std::move(*location));
    }
    const QString companyId = json::text(message, "companyId");
    if (!companyId.isEmpty())
        snapshot.companyId = companyId;
    return snapshot;
}

} // namespace

QString TeamLocationsSnapshot::toString() const
{
    return TextForm(*this).str();
}

QString TeamLocationUpdate::toString() const
{
    return TextForm(*this).str();
}

std::optional<TeamLocationsFrame> readTeamLocationsFrame(const QString& frame, qint64 receivedAtMs)
{
    const QString text = frame.trimmed();
    if (text.isEmpty() || isPong(text))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject message = document.object();
    // When no type can be read, the empty string stands in, matches none of the three names and
    // falls through to the last return.
    const QString type = json::stringOrNone(message, "type").value_or(QString());
    if (type == kSnapshot)
        return readSnapshot(message, receivedAtMs);
    if (type == kUpdate) {
        const QJsonValue coords = message.value(QLatin1String("coords"));
        if (!coords.isObject())
            return std::nullopt;
        if (std::optional<TeamLocation> location =
                TeamLocation::fromJson(coords.toObject(), receivedAtMs))
            return TeamLocationUpdate{std::move(*location)};
        // Unlike a snapshot, an update has a single position, so an invalid one drops the whole
        // frame.
        return std::nullopt;
    }
    if (type == kTasks)
        return TeamTasksChanged{};
    return std::nullopt;
}

} // namespace zt
