#pragma once

#include "areas/update/ReleaseInfo.h"
#include "base/Failure.h"

#include <QtCore/QByteArray>
#include <QtCore/QUrl>

namespace zt {

// Why a manifest offers nothing; the text is for the log: "ReleaseManifestRefused: why".
class ReleaseManifestRefused : public Failure
{
public:
    explicit ReleaseManifestRefused(const QString& why);
};

// The largest manifest the console reads; a longer answer is refused unread.
inline constexpr qint64 kMaxManifestBytes = 64 * 1024;

// The release of a manifest's body: a byte-order mark anywhere is dropped and blanks at both
// ends trimmed; an empty text, no JSON object, a field of the wrong type, a version that is not
// digits separated by dots, or an installer address that is not https on the manifest's own
// host (and port) is refused with ReleaseManifestRefused.
ReleaseInfo readReleaseManifest(const QByteArray& body, const QUrl& manifestUrl);

} // namespace zt
