#pragma once

#include "api/config/ServiceConfig.h"
#include "areas/update/ReleaseInfo.h"

#include <QtCore/QFuture>

#include <optional>

namespace zt {

// The console's own version text, read once: the application's version, with any build suffix
// after "+".
QString installedVersion();

// The release of the manifest when it is newer than the installed version; none otherwise and
// on every failure (no connection, a status outside 200 to 299, a refused manifest), which is
// logged as a warning. Never fails.
QFuture<std::optional<ReleaseInfo>> fetchReleaseManifest(const ServiceConfig& config,
                                                         const QString& installedVersion);

} // namespace zt
