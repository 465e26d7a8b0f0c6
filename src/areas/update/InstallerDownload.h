#pragma once

#include "api/config/ServiceConfig.h"
#include "areas/update/ReleaseInfo.h"
#include "areas/update/UpdateFailure.h"

#include <QtCore/QFuture>

#include <functional>
#include <memory>
#include <optional>

namespace zt {

// Cancels one download run; cancelling it fails the download with UpdateFailureKind::cancelled.
class DownloadCancelToken
{
public:
    void cancel();
    bool isCancelled() const { return m_cancelled; }
    // Runs at once when cancelled already.
    void onCancel(std::function<void()> hook);

private:
    bool m_cancelled = false;
    std::vector<std::function<void()>> m_hooks;
};

// The completed fraction of a download, or none while it cannot be told.
using DownloadProgress = std::function<void(std::optional<double> fraction)>;

// None when the total is below 1, else received / total.
std::optional<double> downloadProgressFraction(qint64 received, qint64 total);

// The largest installer the console downloads.
inline constexpr qint64 kMaxInstallerBytes = 1024LL * 1024 * 1024;

// Downloads the release's installer to installerPath (deleting a file there first) and verifies
// it; gives the path of the verified file, or fails with UpdateFailure: cancelled, transfer, an
// empty file (left in place), a digest that differs or no digest at all (the file deleted).
QFuture<QString> downloadInstaller(const ServiceConfig& config, const ReleaseInfo& release,
                                   const QString& installerPath,
                                   std::shared_ptr<DownloadCancelToken> token,
                                   DownloadProgress progress);

// The checks of a downloaded file against its release once more, right before it is installed:
// none when it is still the file the manifest names; otherwise the failure (the file deleted
// when its digest differs or the manifest gives none).
std::optional<UpdateFailure> verifyInstaller(const QString& installerPath,
                                             const ReleaseInfo& release);

} // namespace zt
