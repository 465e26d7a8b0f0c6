#pragma once

#include <QtCore/QProcess>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtDBus/QDBusConnection>

namespace zt::testing {

// A session bus of the test's own, so that no test reaches the user's: a dbus-daemon on a
// socket in a temporary folder that can start no service on demand, so that a service is there
// only when the test registers one. It ends with the object, and every connection made through
// connect() with it.
class PrivateSessionBus
{
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // Empty when the daemon did not start; error() says why.
    const QString& address() const { return m_address; }
    const QString& error() const { return m_error; }

    // A new connection to the bus, under a name of its own.
    QDBusConnection connect();

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
    QString m_error;
    QStringList m_connections;
};

} // namespace zt::testing
