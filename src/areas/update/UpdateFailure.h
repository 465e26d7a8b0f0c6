#pragma once

#include "base/Enumeration.h"
#include "base/Failure.h"

namespace zt {

// What went wrong on the way from a release on offer to its installation.
// cancelled: the operator cancelled the download; transfer: no connection, a time-out, a status
// outside 200 to 299, or an answer cut short or longer than it may be; emptyFile: the download
// has no bytes; checksumMismatch: the file's digest is not the manifest's; noDigest: the
// manifest gives no digest, so the file cannot be trusted; folder: the update folder cannot be
// made, is not the console's own, or cannot be written; installer: the installation helper
// cannot be written or started.
ZT_ENUM(UpdateFailureKind, cancelled, transfer, emptyFile, checksumMismatch, noDigest, folder,
        installer)

// "UpdateFailure(checksumMismatch): Checksum mismatch (expected …, got …)". The message is for
// the log and, where the banner shows it, the operator, in the language of the moment it was made.
class UpdateFailure : public Failure
{
public:
    UpdateFailure(UpdateFailureKind kind, QString message);

    UpdateFailureKind kind() const { return m_kind; }

    bool operator==(const UpdateFailure&) const = default;

private:
    UpdateFailureKind m_kind;
};

} // namespace zt
