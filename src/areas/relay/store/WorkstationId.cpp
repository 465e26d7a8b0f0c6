/*
 * Derives the workstation's id from the host and user names, so the same pair gives the same id
 * with nothing stored.
 */
#include "areas/relay/store/WorkstationId.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QSysInfo>
#include <QtCore/QtGlobal>

namespace zt {

QString workstationIdFor(const QString& host, const QString& user)
{
    const QByteArray text = (host + u'|' + user + QStringLiteral("|windows")).toUtf8();
    const QByteArray digest = QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex();
    // SHA-1 gives 40 hexadecimal digits, of which 24 are kept; with the prefix the id is 27
    // characters long.
    return QStringLiteral("ws-") + QString::fromLatin1(digest.left(24));
}

QString workstationUser()
{
    for (const char* name : {"USERNAME", "USER", "LOGNAME"}) {
        // A variable that is set but empty also ends the search.
        if (qEnvironmentVariableIsSet(name))
            return qEnvironmentVariable(name);
    }
    return QStringLiteral("unknown-user");
}

QString machineHostname()
{
    static const QString host = [] {
        const QString name = QSysInfo::machineHostName();
        return name.isEmpty() ? QStringLiteral("unknown") : name;
    }();
    return host;
}

QString workstationId()
{
    return workstationIdFor(machineHostname(), workstationUser());
}

} // namespace zt
