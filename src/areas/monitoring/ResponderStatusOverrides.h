#pragma once

#include <QtCore/QFuture>
#include <QtCore/QHash>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>
#include <optional>

namespace zt {

class IncidentsApi;
struct Incident;

// The responder statuses an operator chose on the in-work page, shown at once while the service
// stores them. The page owns one and hands it to its side panel, so the choices last as long as
// the page and no longer; the incident's own statuses show where there is none.
class ResponderStatusOverrides : public QObject
{
public:
    // "<incident id>:<kind>:<entity id>".
    static QString key(const QString& incidentId, const QString& kind, const QString& entityId);

    std::optional<QString> value(const QString& key) const;
    // Notifies the listeners when the value changes; none removes the key.
    void set(const QString& key, const std::optional<QString>& status);
    const QMap<QString, QString>& values() const { return m_values; }

    // The status a responder shows: the page's choice, else the one the incident carries.
    QString statusOf(const Incident& incident, const QString& kind, const QString& entityId) const;

    int subscribe(std::function<void()> onChange);
    void unsubscribe(int id);

private:
    QMap<QString, QString> m_values;
    QHash<int, std::function<void()>> m_listeners;
    int m_lastId = 0;
};

// Shows the new status at once and sends it; when the service does not store it, the status
// shown before comes back (the page's earlier choice, else the incident's own) and the result
// is false. Nothing is reloaded on success.
QFuture<bool> saveResponderStatus(ResponderStatusOverrides& overrides, IncidentsApi& api,
                                  const QString& incidentId, const QString& kind,
                                  const QString& entityId, const QString& status);

} // namespace zt
