#pragma once

#include "api/http/HttpClient.h"
#include "areas/update/InstallerDownload.h"

#include <QtCore/QFuture>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include <functional>
#include <memory>

namespace zt {

// One file to fetch over https onto the disk, for a body too large to hold in memory.
struct FileDownloadRequest
{
    QUrl url;
    // Made new: a file (or a link) already there fails the download.
    QString path;
    // A longer body, announced or arriving, fails the download.
    qint64 maxBytes = 0;
    // The connect and silence limits, the extra authorities, the refusal and the anonymity.
    HttpClientOptions transport;
};

// Bytes received so far and the total announced, below 1 while it cannot be told.
using ByteProgress = std::function<void(qint64 received, qint64 total)>;

// Writes the body to the path as it arrives and gives the number of bytes written. Fails with
// UpdateFailure: cancelled (the token), transfer (no connection, a time-out, a status outside
// 200 to 299, a body cut short or too long) or folder (the file cannot be written); whatever was
// written of a failed download is removed.
QFuture<qint64> downloadToFile(FileDownloadRequest request,
                               std::shared_ptr<DownloadCancelToken> token, ByteProgress progress);

} // namespace zt
