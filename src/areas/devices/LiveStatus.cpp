#include "areas/devices/LiveStatus.h"

#include "api/envelope/JsonValues.h"

#include <QtCore/QStringList>

namespace zt {

namespace {

bool isLivenessWord(const QString& normalised)
{
    static const QStringList words{QStringLiteral("alive"), QStringLiteral("online"),
                                   QStringLiteral("boot"), QStringLiteral("booting"),
                                   QStringLiteral("startup")};
    return words.contains(normalised);
}

} // namespace

QString normaliseStatus(const QJsonValue& value)
{
    return jsonText(value).trimmed().toLower();
}

bool isOfflineWord(const QString& normalised)
{
    return normalised == u"offline_lost" || normalised == u"offline" || normalised == u"lost";
}

bool isOnlineStatus(const QString& status)
{
    return status.isEmpty() || !isOfflineWord(status.toLower());
}

bool deviceItemOnline(const QString& status, bool wasOnline)
{
    return status.isEmpty() ? wasOnline : !isOfflineWord(normaliseStatus(status));
}

QJsonObject mergeLiveState(const QJsonObject& old, const QJsonObject& incoming)
{
    QJsonObject result = old;
    for (auto it = incoming.begin(); it != incoming.end(); ++it)
        result.insert(it.key(), it.value());
    for (const char* name : {"status", "state"}) {
        const QString key = QLatin1String(name);
        const QString before = normaliseStatus(old.value(key));
        if (isLivenessWord(normaliseStatus(incoming.value(key))) && !before.isEmpty() &&
            !isLivenessWord(before) && !isOfflineWord(before))
            result.insert(key, old.value(key));
    }
    return result;
}

} // namespace zt
