#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt {

// One release manifest ("version.json") as the console holds it.
struct ReleaseInfo
{
    // Digits separated by dots: the manifest is refused otherwise (readReleaseManifest).
    QString version;
    // The installer's https address on the release host.
    QString download_url;
    // Empty when the manifest has none.
    QString release_notes;
    // Trimmed of surrounding blanks, in the manifest's case; an empty value stays present and
    // counts as no digest.
    std::optional<QString> sha256;

    ZT_VALUE(ReleaseInfo, version, download_url, release_notes, sha256);

    // Fails with ReleaseManifestRefused when "version" or "download_url" is missing or not a
    // string, or "release_notes" or "sha256" is neither a string nor null.
    static ReleaseInfo fromJson(const QJsonObject& json);
};

} // namespace zt
