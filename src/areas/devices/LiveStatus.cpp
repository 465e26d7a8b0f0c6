/*
 * Decides what a reported status says about a device being online, and merges a live report into
 * the state already held. Both rest on normalised words, sorted into liveness words, offline words
 * and everything else, which counts as a particular status.
 */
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

// Every key of old is one of incoming's, so that incoming's keys over old's leave incoming: the
// merge then neither copies the kept state nor rewrites it key by key.
bool coversKeysOf(const QJsonObject& incoming, const QJsonObject& old)
{
    // With fewer keys incoming cannot cover old, so the lookups are skipped.
    if (incoming.size() < old.size())
        return false;
    for (auto it = old.begin(); it != old.end(); ++it) {
        if (!incoming.contains(it.key()))
            return false;
    }
    return true;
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
    const bool replaced = coversKeysOf(incoming, old);
    QJsonObject result = replaced ? incoming : old;
    if (!replaced) {
        for (auto it = incoming.begin(); it != incoming.end(); ++it)
            result.insert(it.key(), it.value());
    }
    // The two keys are judged separately, and from old and incoming, because result already holds
    // the new words. An old status "ARMED" with an incoming "online" stays "ARMED"; an old
    // "offline" becomes "online".
    for (const QLatin1String key : {QLatin1String("status"), QLatin1String("state")}) {
        if (!isLivenessWord(normaliseStatus(incoming.value(key))))
            continue;
        const QJsonValue kept = old.value(key);
        const QString before = normaliseStatus(kept);
        // An earlier word is restored only if it says more than liveness; an empty, liveness or
        // offline one gives way to the report.
        if (!before.isEmpty() && !isLivenessWord(before) && !isOfflineWord(before))
            result.insert(key, kept);
    }
    return result;
}

} // namespace zt
