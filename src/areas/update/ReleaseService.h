#pragma once

#include "api/config/ServiceConfig.h"
#include "app/state/Provider.h"
#include "areas/update/InstallerDownload.h"
#include "areas/update/ReleaseInfo.h"

#include <QtCore/QFuture>

#include <functional>
#include <optional>

namespace zt {

// What the update banner asks of the release host; tests put their own in the root scope.
struct ReleaseService
{
    // A newer release than the installed one, or none; never fails.
    std::function<QFuture<std::optional<ReleaseInfo>>()> fetchNewerRelease;
    std::function<QFuture<QString>(const ReleaseInfo& release, const QString& installerPath,
                                   std::shared_ptr<DownloadCancelToken> token,
                                   DownloadProgress progress)>
        downloadInstaller;
    std::function<std::optional<UpdateFailure>(const QString& installerPath,
                                               const ReleaseInfo& release)>
        verifyInstaller;
    // The folder of the update's files, made ready; fails with UpdateFailure (folder).
    std::function<QString()> prepareFolder;
};

// Over the release host of the configuration and this console's version, with the update's files
// in the folder given.
ReleaseService releaseServiceFor(const ServiceConfig& config, const QString& folder);

// Over the release host of the build (serviceConfigProvider), with the files in updateFolderPath().
extern const Provider<ReleaseService> releaseServiceProvider;

} // namespace zt
