#pragma once

#include "areas/update/UpdateInstaller.h"
#include "base/Enumeration.h"

#include <QtCore/QFuture>

#include <functional>

namespace zt {

// The operator's answer to the confirmation of an installation; dismissed counts as cancel.
ZT_ENUM(InstallAnswer, cancel, install, downloadManually)

// The dialogs the update opens, over the window of the banner whose button started it; tests give
// their own. An empty one shows nothing and answers cancel.
struct UpdateDialogs
{
    // Opens the download dialog, which nothing but the returned call closes; onCancel is its
    // "Cancel" button.
    using CloseDialog = std::function<void()>;
    std::function<CloseDialog(const QString& version, std::function<void()> onCancel)> showDownload;
    // Asks whether to install now. A console that cannot install itself offers only the manual
    // download.
    std::function<QFuture<InstallAnswer>(const QString& version, AdminPrompt prompt,
                                         bool canSelfUpdate)>
        confirmInstall;
};

} // namespace zt
