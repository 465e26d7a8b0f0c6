/*
 * Keeps the operator's chosen statuses in a map laid over those the incident carries, and tells
 * listeners when one changes. saveResponderStatus writes the choice first, then sends it, and puts
 * the earlier value back if the request fails.
 */
#include "areas/monitoring/ResponderStatusOverrides.h"

#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "areas/monitoring/Incident.h"
#include "areas/monitoring/IncidentsApi.h"

#include <QtCore/QPointer>

namespace zt {

// Contact "5" of incident "12" gets "12:contact:5".
QString ResponderStatusOverrides::key(const QString& incidentId, const QString& kind,
                                      const QString& entityId)
{
    return incidentId + u':' + kind + u':' + entityId;
}

std::optional<QString> ResponderStatusOverrides::value(const QString& key) const
{
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd())
        return std::nullopt;
    return *found;
}

void ResponderStatusOverrides::set(const QString& key, const std::optional<QString>& status)
{
    // Setting the same status again, or removing a key that is not there, tells nobody.
    if (value(key) == status)
        return;
    if (status)
        m_values.insert(key, *status);
    else
        m_values.remove(key);
    // A listener may unsubscribe while it is told.
    const QHash<int, std::function<void()>> listeners = m_listeners;
    // The map is already updated, so a listener that reads it sees the new status. One
    // unsubscribed during this round may still be called from the copy.
    for (const auto& listener : listeners)
        listener();
}

QString ResponderStatusOverrides::statusOf(const Incident& incident, const QString& kind,
                                           const QString& entityId) const
{
    if (auto chosen = value(key(incident.id, kind, entityId)))
        return *chosen;
    return incident.responderStatuses.value(Incident::responderKey(kind, entityId));
}

int ResponderStatusOverrides::subscribe(std::function<void()> onChange)
{
    // Ids start at 1 and are not handed out again after unsubscribe, so an old id cannot remove a
    // newer listener.
    m_listeners.insert(++m_lastId, std::move(onChange));
    return m_lastId;
}

void ResponderStatusOverrides::unsubscribe(int id)
{
    m_listeners.remove(id);
}

QFuture<bool> saveResponderStatus(ResponderStatusOverrides& overrides, IncidentsApi& api,
                                  const QString& incidentId, const QString& kind,
                                  const QString& entityId, const QString& status)
{
    const QString key = ResponderStatusOverrides::key(incidentId, kind, entityId);
    // Must be read before the set below, or the rollback would restore the new status.
    const std::optional<QString> before = overrides.value(key);
    overrides.set(key, status);
    QFuture<void> request;
    try {
        request = api.setResponderStatus(incidentId, kind, entityId, status);
    } catch (...) {
        // An exception thrown by the call itself becomes a failed future, so that both ways of
        // failing reach the same rollback.
        request = failedFuture<void>(std::current_exception());
    }
    QPointer<ResponderStatusOverrides> alive(&overrides);
    // Taking the future instead of its result lets this step run after a failure too;
    // waitForFinished then rethrows the error into the catch.
    return request.then([alive, key, before](QFuture<void> done) {
        try {
            done.waitForFinished();
            return true;
        } catch (...) {
            appLogger().warning(QStringLiteral("The responder status of ") + key +
                                QStringLiteral(" was not saved"));
        }
        // The page that chose it is gone: there is nothing left to put back.
        if (alive)
            alive->set(key, before);
        return false;
    });
}

} // namespace zt
