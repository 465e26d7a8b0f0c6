#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusContext>

namespace zt::testing {

// A desktop notification service ("org.freedesktop.Notifications") on a test's own bus, as a
// record of what it was asked. It numbers notifications from 1, answers a close as the real ones
// do (NotificationClosed, reason 3), and plays the user's clicks and closes as its signals.
class FakeNotificationService : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Received
    {
        QString appName;
        uint replacesId = 0;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
        int timeout = -1;
        // What the service answered.
        uint id = 0;
    };

    // Takes the service's name on the bus; registered() says whether it could.
    explicit FakeNotificationService(QDBusConnection bus,
                                     QStringList capabilities = {QStringLiteral("body"),
                                                                 QStringLiteral("actions")});
    ~FakeNotificationService() override;

    bool registered() const { return m_registered; }

    // The user clicks a notification's action ("default": its body).
    void invokeAction(uint id, const QString& actionKey);
    // The user (reason 2) or the service (1: expired) closes a notification.
    void closeByUser(uint id, uint reason = 2);

    QList<Received> notified;
    QList<uint> closeRequests;
    int capabilityQueries = 0;
    // Set: Notify is answered with this error.
    QString refusal;

public Q_SLOTS:
    QStringList GetCapabilities();
    uint Notify(const QString& appName, uint replacesId, const QString& icon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int timeout);
    void CloseNotification(uint id);

private:
    void emitSignal(const QString& name, const QVariantList& arguments);

    QDBusConnection m_bus;
    QStringList m_capabilities;
    bool m_registered = false;
    uint m_lastId = 0;
};

} // namespace zt::testing
