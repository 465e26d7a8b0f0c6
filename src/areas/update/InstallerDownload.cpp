/*
 * Brings a release's installer onto the disk and decides whether it may be installed.
 * downloadInstaller clears the path, lets downloadToFile fetch the body and runs checkInstaller in
 * the continuation, so its future gives a path only after the digest has matched. verifyInstaller
 * repeats the same check on the file alone, for the time that passes before installing. The cancel
 * token links the caller to the running download through the hooks registered on it.
 */
#include "areas/update/InstallerDownload.h"

#include "app/async/Futures.h"
#include "app/log/AppLogger.h"
#include "areas/update/FileDownload.h"
#include "areas/update/ReleaseTransport.h"
#include "areas/update/texts/UpdateTexts.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace zt {

namespace installerdownload {

// The file's SHA-256 as 64 lower-case hexadecimal digits, read as a stream; none when it cannot
// be read.
std::optional<QString> fileSha256(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A read error can end the stream just as the file's end does; without the second test the
    // digest of a part could pass for that of the whole.
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return QString::fromLatin1(hash.result().toHex());
}

// The file is the one the manifest names, or why not; a file that fails on its digest, or that
// has none to be checked against, is deleted, since nothing may run it.
std::optional<UpdateFailure> checkInstaller(const QString& path, const ReleaseInfo& release)
{
    // The cheap checks come first, so a file that is empty or above the limit is not read through
    // for its digest.
    const QFileInfo info(path);
    if (!info.exists())
        return UpdateFailure(UpdateFailureKind::emptyFile, UpdateTexts::downloadMissing());
    if (info.size() == 0)
        return UpdateFailure(UpdateFailureKind::emptyFile, UpdateTexts::downloadEmpty());
    if (info.size() > kMaxInstallerBytes)
        return UpdateFailure(UpdateFailureKind::transfer, UpdateTexts::downloadTooLarge());

    // A missing digest and an empty one are treated alike.
    const QString expected = release.sha256.value_or(QString());
    if (expected.isEmpty()) {
        QFile::remove(path);
        return UpdateFailure(UpdateFailureKind::noDigest,
                             QStringLiteral("version.json не содержит sha256 — целостность "
                                            "инсталлятора %1 не проверена")
                                 .arg(release.version));
    }
    const std::optional<QString> computed = fileSha256(path);
    // An unreadable file is kept: nothing was learnt about its content.
    if (!computed)
        return UpdateFailure(UpdateFailureKind::folder, UpdateTexts::fileNotReadable().arg(path));
    // The computed digits are lower-case, so the manifest may write AB12 for ab12.
    if (*computed != expected.toLower()) {
        QFile::remove(path);
        return UpdateFailure(UpdateFailureKind::checksumMismatch,
                             UpdateTexts::checksumMismatch().arg(expected, *computed));
    }
    appLogger().info(
        QStringLiteral("Контрольная сумма инсталлятора %1 совпала").arg(release.version));
    return std::nullopt;
}

} // namespace installerdownload

void DownloadCancelToken::cancel()
{
    if (m_cancelled)
        return;
    // Set before the hooks run, so a hook registered by one of them runs at once instead of
    // joining the list.
    m_cancelled = true;
    // A hook may register another; each runs once.
    const std::vector<std::function<void()>> hooks = std::move(m_hooks);
    m_hooks.clear();
    for (const auto& hook : hooks)
        hook();
}

void DownloadCancelToken::onCancel(std::function<void()> hook)
{
    if (m_cancelled) {
        hook();
        return;
    }
    m_hooks.push_back(std::move(hook));
}

// 50 of 200 gives 0.25, and a total of -1 gives none. The casts keep the division from being cut
// to a whole number.
std::optional<double> downloadProgressFraction(qint64 received, qint64 total)
{
    if (total < 1)
        return std::nullopt;
    return static_cast<double>(received) / static_cast<double>(total);
}

QFuture<QString> downloadInstaller(const ServiceConfig& config, const ReleaseInfo& release,
                                   const QString& installerPath,
                                   std::shared_ptr<DownloadCancelToken> token,
                                   DownloadProgress progress)
{
    // One file per version: an earlier download of it, whole or not, goes first.
    if (QFileInfo(installerPath).exists() || QFileInfo(installerPath).isSymLink()) {
        // downloadToFile refuses a path that exists, so a leftover must go. A link is asked for
        // separately because exists() follows it and is false when its target is gone; remove()
        // deletes the link itself.
        if (!QFile::remove(installerPath))
            return failedFuture<QString>(UpdateFailure(
                UpdateFailureKind::folder, UpdateTexts::fileNotWritable().arg(installerPath)));
    }
    FileDownloadRequest request;
    // Strict parsing leaves a malformed address invalid, which downloadToFile refuses, where the
    // tolerant mode would try to mend it.
    request.url = QUrl(release.download_url, QUrl::StrictMode);
    request.path = installerPath;
    request.maxBytes = kMaxInstallerBytes;
    request.transport = releaseTransportOptions(config);
    // Stays empty without a progress callback, and downloadToFile then connects no progress
    // handler.
    ByteProgress bytes;
    if (progress) {
        bytes = [progress](qint64 received, qint64 total) {
            progress(downloadProgressFraction(received, total));
        };
    }
    return downloadToFile(std::move(request), std::move(token), std::move(bytes))
        .then([release, installerPath](QFuture<qint64> done) {
            // The continuation runs for a failed download too; result() rethrows its failure here,
            // before the file is looked at.
            done.result();
            // Throwing makes the returned future fail with this same UpdateFailure.
            if (const auto failure = installerdownload::checkInstaller(installerPath, release))
                throw *failure;
            appLogger().info(QStringLiteral("Инсталлятор %1 скачан: %2 (%3 Б)")
                                 .arg(release.version, installerPath)
                                 .arg(QFileInfo(installerPath).size()));
            return installerPath;
        });
}

std::optional<UpdateFailure> verifyInstaller(const QString& installerPath,
                                             const ReleaseInfo& release)
{
    return installerdownload::checkInstaller(installerPath, release);
}

} // namespace zt
