/*
 * Keeps the latest location item of each crew, grouped by company, and writes it out as JSON text
 * frames on one websocket channel. The same store feeds the lookups, the snapshot a new stream
 * gets and the snapshots sent on request. The channel learns at install how to find a stream's
 * company, and that answer decides which pushes the stream receives. A move is stored before it is
 * pushed, so a stream opened later starts from the new place.
 */
#include "devserver/DemoTeamLocations.h"

#include "devserver/CannedReply.h"
#include "devserver/DevServer.h"

#include <QtCore/QUrlQuery>

namespace zt::dev {

namespace {

QString frameText(const QJsonObject& frame)
{
    return QString::fromUtf8(jsonBytes(frame));
}

QString tokenOf(const QUrl& address)
{
    // Full decoding turns percent escapes back into characters; the admission check in install
    // decodes the same way, so both ask the token rule about the same text.
    return QUrlQuery(address).queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
}

} // namespace

DemoTeamLocations::DemoTeamLocations()
{
    // The channel is sender and context at once and a member of this object, so the connection
    // ends with it.
    QObject::connect(&m_channel, &AlertsChannel::opened, &m_channel,
                     [this](int stream) { opened(stream); });
}

void DemoTeamLocations::addDemoData()
{
    for (const QString& company : {demo_dispatcher::companyId, demo_dispatcher::secondCompanyId}) {
        for (const DemoTeam& team : demo_dispatcher::teams(company))
            setLocation(company, demo_dispatcher::locationItem(team, team.patrol.value(0)));
    }
}

void DemoTeamLocations::install(DevServer& server, TokenCompany tokenCompany)
{
    if (tokenCompany) {
        // Admission only asks whether the rule knows a company for the token; which company it is
        // gets asked separately for the stream.
        m_channel.setAdmission([tokenCompany](const ReceivedRequest& request) {
            return tokenCompany(
                       request.query.queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded))
                .has_value();
        });
        m_channel.setStreamCompany([tokenCompany](const QUrl& address) {
            // The rule is asked anew here, so a token it no longer knows gives an empty company id
            // instead of an access to an empty optional.
            return tokenCompany(tokenOf(address)).value_or(QString());
        });
    } else {
        m_channel.setStreamCompany([](const QUrl&) { return demo_dispatcher::companyId; });
    }
    m_channel.install(server, path);
}

void DemoTeamLocations::setLocation(const QString& companyId, const QJsonObject& item)
{
    QList<QJsonObject>& known = m_locations[companyId];
    const QString userId = demo_dispatcher::idText(item.value(QStringLiteral("userId")));
    for (QJsonObject& location : known) {
        if (demo_dispatcher::idText(location.value(QStringLiteral("userId"))) == userId) {
            // Replaced in place, so the order holds: A, B and then A again leaves the new A before
            // B.
            location = item;
            return;
        }
    }
    known.append(item);
}

void DemoTeamLocations::moveTeam(const QString& companyId, const QJsonObject& item)
{
    setLocation(companyId, item);
    m_channel.pushToCompany(companyId, updateFrame(item));
}

QList<QJsonObject> DemoTeamLocations::locations(const QString& companyId) const
{
    // An unknown company gives an empty list and is not added to the hash, so its snapshot has
    // empty "items".
    return m_locations.value(companyId);
}

std::optional<QJsonObject> DemoTeamLocations::location(const QString& companyId,
                                                       const QString& userId) const
{
    for (const QJsonObject& item : m_locations.value(companyId)) {
        if (demo_dispatcher::idText(item.value(QStringLiteral("userId"))) == userId)
            return item;
    }
    return std::nullopt;
}

std::optional<DemoPlace> DemoTeamLocations::placeOf(const QString& companyId,
                                                    const QString& userId) const
{
    const auto item = location(companyId, userId);
    if (!item)
        return std::nullopt;
    // The same reading as an alarm's place: numbers or numeric text.
    return demo_dispatcher::alarmPlace(
        QJsonObject{{QStringLiteral("alarmLat"), item->value(QStringLiteral("latitude"))},
                    {QStringLiteral("alarmLon"), item->value(QStringLiteral("longitude"))}});
}

void DemoTeamLocations::sendSnapshot(const QString& companyId)
{
    m_channel.pushToCompany(companyId, snapshotFrame(companyId, locations(companyId)));
}

void DemoTeamLocations::sendTasks(const QString& companyId, const QJsonArray& tasks)
{
    m_channel.pushToCompany(companyId, tasksFrame(companyId, tasks));
}

QString DemoTeamLocations::snapshotFrame(const QString& companyId, const QList<QJsonObject>& items)
{
    QJsonArray list;
    for (const QJsonObject& item : items)
        list.append(item);
    return frameText({{QStringLiteral("type"), snapshotType},
                      {QStringLiteral("companyId"), companyId},
                      {QStringLiteral("items"), list}});
}

QString DemoTeamLocations::updateFrame(const QJsonObject& item)
{
    return frameText({{QStringLiteral("type"), updateType}, {QStringLiteral("coords"), item}});
}

QString DemoTeamLocations::tasksFrame(const QString& companyId, const QJsonArray& tasks)
{
    return frameText({{QStringLiteral("type"), tasksType},
                      {QStringLiteral("companyId"), companyId},
                      {QStringLiteral("items"), tasks}});
}

void DemoTeamLocations::opened(int stream)
{
    if (!m_snapshotOnOpen)
        return;
    const QString companyId = m_channel.companyOf(stream);
    // Sent to the new stream alone; the company's other streams get no repeat.
    m_channel.sendTo(stream, snapshotFrame(companyId, locations(companyId)));
}

} // namespace zt::dev
