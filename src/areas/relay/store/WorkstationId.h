#pragma once

#include <QtCore/QString>

namespace zt {

// "ws-" and the first 24 hexadecimal digits of SHA-1 over host + "|" + user + "|windows". The
// server knows workstations by this text, so it stays exactly so on every platform.
QString workstationIdFor(const QString& host, const QString& user);

// The first of USERNAME, USER and LOGNAME that is set; "unknown-user" when none is.
QString workstationUser();
// Read once per process; "unknown" when the system gives none. Registration sends it too.
QString machineHostname();

QString workstationId();

} // namespace zt
