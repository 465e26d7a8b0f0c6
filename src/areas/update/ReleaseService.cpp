#include "areas/update/ReleaseService.h"

#include "api/config/ServiceConfig.h"
#include "areas/update/ReleaseCheck.h"
#include "areas/update/UpdateFolder.h"

namespace zt {

const Provider<ReleaseService> releaseServiceProvider{
    "releaseServiceProvider", [](Ref& ref) {
        const ServiceConfig config = ref.read(serviceConfigProvider);
        auto service = std::make_shared<ReleaseService>();
        service->fetchNewerRelease = [config] {
            return fetchReleaseManifest(config, installedVersion());
        };
        service->downloadInstaller = [config](const ReleaseInfo& release, const QString& path,
                                              std::shared_ptr<DownloadCancelToken> token,
                                              DownloadProgress progress) {
            return zt::downloadInstaller(config, release, path, std::move(token),
                                         std::move(progress));
        };
        service->verifyInstaller = [](const QString& path, const ReleaseInfo& release) {
            return zt::verifyInstaller(path, release);
        };
        service->prepareFolder = [] {
            const QString folder = updateFolderPath();
            if (const auto refused = prepareUpdateFolder(folder))
                throw *refused;
            return folder;
        };
        return service;
    }};

} // namespace zt
