#pragma once

#include "areas/update/ReleaseInfo.h"
#include "areas/update/UpdateStage.h"
#include "base/ValueType.h"

#include <QtCore/QDateTime>

#include <optional>

namespace zt {

// What the update banner shows and carries between the steps of an update.
struct UpdateBannerState
{
    // The release on offer; the banner shows only while one is held.
    std::optional<ReleaseInfo> release;
    UpdateStage stage = UpdateStage::idle;
    // The installer downloaded and verified for the release.
    std::optional<QString> installerFile;
    // The version put off with "Later", and when.
    std::optional<QString> dismissedVersion;
    // Shown in the error stage; none shows the default text.
    std::optional<QString> errorText;
    std::optional<QDateTime> dismissedAt;

    ZT_VALUE(UpdateBannerState, release, stage, installerFile, dismissedVersion, errorText,
             dismissedAt);
};

// The download's progress as the dialog shows it: the completed fraction, or none while it cannot
// be told, and the whole percentage last shown (-1 before any).
struct UpdateProgress
{
    std::optional<double> fraction;
    int lastPercent = -1;

    ZT_VALUE(UpdateProgress, fraction, lastPercent);
};

} // namespace zt
