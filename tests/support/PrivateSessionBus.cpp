/*
 * Runs a dbus-daemon as a child process and hands out connections to it. The constructor writes
 * the configuration, starts the daemon and reads the bus address from its output; a step that
 * fails leaves m_address empty and a message in m_error. connect() uses that address and records
 * the connection's name, which the destructor needs to close it before ending the daemon.
 */
#include "support/PrivateSessionBus.h"

#include <QtCore/QFile>

namespace zt::testing {

namespace {

// No <servicedir>: nothing is activated on demand, whatever the machine has installed.
QByteArray configuration(const QString& folder)
{
    // With unix:tmpdir= the daemon picks the socket's name inside the folder, so the address is
    // known only once it prints it.
    return QByteArrayLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
                             "Configuration 1.0//EN\"\n"
                             " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                             "<busconfig>\n"
                             "  <type>session</type>\n"
                             "  <listen>unix:tmpdir=") +
           folder.toUtf8() +
           QByteArrayLiteral("</listen>\n"
                             "  <auth>EXTERNAL</auth>\n"
                             "  <policy context=\"default\">\n"
                             "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                             "    <allow eavesdrop=\"true\"/>\n"
                             "    <allow own=\"*\"/>\n"
                             "  </policy>\n"
                             "</busconfig>\n");
}

} // namespace

PrivateSessionBus::PrivateSessionBus()
{
    if (!m_folder.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    const QString config = m_folder.filePath(QStringLiteral("session.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(configuration(m_folder.path())) < 0) {
        m_error = QStringLiteral("cannot write ") + config;
        return;
    }
    // Flushes the buffered text, which the daemon, a separate process, could otherwise find
    // missing.
    file.close();
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                    QStringLiteral("--nopidfile"), QStringLiteral("--print-address")});
    if (!m_daemon.waitForStarted(5000)) {
        m_error = QStringLiteral("dbus-daemon did not start: ") + m_daemon.errorString();
        return;
    }
    // Output may arrive in pieces, so this waits for a whole line; five seconds without output, or
    // the daemon's exit, ends the wait.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(5000)) {
    }
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    if (m_address.isEmpty())
        m_error = QStringLiteral("dbus-daemon gave no address: ") +
                  QString::fromUtf8(m_daemon.readAllStandardError());
}

PrivateSessionBus::~PrivateSessionBus()
{
    // Qt keeps named connections open until they are disconnected by name, even when the
    // QDBusConnection objects are gone.
    for (const QString& name : std::as_const(m_connections))
        QDBusConnection::disconnectFromBus(name);
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(5000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }
}

QDBusConnection PrivateSessionBus::connect()
{
    // Static, so names differ across all buses of the process: connectToBus() returns the existing
    // connection when a name is already taken.
    static int made = 0;
    const QString name = QStringLiteral("zt-private-bus-%1").arg(++made);
    m_connections << name;
    return QDBusConnection::connectToBus(m_address, name);
}

} // namespace zt::testing
