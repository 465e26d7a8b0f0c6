/*
 * Binds the release functions to one configuration and one folder as a set of callables, through
 * which the banner's notifier reaches the release host and the update folder.
 */
#include "areas/update/ReleaseService.h"

#include "areas/update/ReleaseCheck.h"
#include "areas/update/UpdateFolder.h"

namespace zt {

ReleaseService releaseServiceFor(const ServiceConfig& config, const QString& folder)
{
    ReleaseService service;
    // The configuration is captured by copy, since the callables outlive the reference given here.
    service.fetchNewerRelease = [config] {
        return fetchReleaseManifest(config, installedVersion());
    };
    service.downloadInstaller = [config](const ReleaseInfo& release, const QString& path,
                                         std::shared_ptr<DownloadCancelToken> token,
                                         DownloadProgress progress) {
        return zt::downloadInstaller(config, release, path, std::move(token), std::move(progress));
    };
    service.verifyInstaller = [](const QString& path, const ReleaseInfo& release) {
        return zt::verifyInstaller(path, release);
    };
    service.prepareFolder = [folder] {
        // The refusal comes back as a value and is thrown here, so that the notifier's catch turns
        // it into a failed download.
        if (const auto refused = prepareUpdateFolder(folder))
            throw *refused;
        return folder;
    };
    return service;
}

const Provider<ReleaseService> releaseServiceProvider{
    "releaseServiceProvider", [](Ref& ref) {
        return std::make_shared<ReleaseService>(
            releaseServiceFor(ref.read(serviceConfigProvider), updateFolderPath()));
    }};

} // namespace zt
