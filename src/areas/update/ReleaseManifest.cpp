#include "areas/update/ReleaseManifest.h"

#include "areas/update/VersionOrder.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonParseError>

namespace zt {

namespace {

QString refusedText(const QString& why)
{
    return QStringLiteral("ReleaseManifestRefused: ") + why;
}

// The installer runs with the administrator's rights, so it comes only from where the manifest
// came from, over https: a manifest that names another host names a file nobody vouched for.
std::optional<QString> foreignInstallerAddress(const QString& address, const QUrl& manifestUrl)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return QStringLiteral("\"download_url\" is not an address");
    if (url.scheme() != u"https")
        return QStringLiteral("\"download_url\" is not https");
    if (!url.userInfo().isEmpty())
        return QStringLiteral("\"download_url\" carries credentials");
    if (url.host().compare(manifestUrl.host(), Qt::CaseInsensitive) != 0 ||
        url.port(443) != manifestUrl.port(443))
        return QStringLiteral("\"download_url\" is not on the release host");
    return std::nullopt;
}

} // namespace

ReleaseManifestRefused::ReleaseManifestRefused(const QString& why) : Failure(why, refusedText(why))
{
}

ReleaseInfo readReleaseManifest(const QByteArray& body, const QUrl& manifestUrl)
{
    QString text = QString::fromUtf8(body);
    const qsizetype mark = text.indexOf(QChar(0xFEFF));
    if (mark >= 0)
        text.remove(mark, 1);
    text = text.trimmed();
    if (text.isEmpty())
        throw ReleaseManifestRefused(QStringLiteral("the manifest is empty"));

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw ReleaseManifestRefused(QStringLiteral("the manifest is not JSON: ") +
                                     error.errorString());
    if (!document.isObject())
        throw ReleaseManifestRefused(QStringLiteral("the manifest is not a JSON object"));

    ReleaseInfo release = ReleaseInfo::fromJson(document.object());
    // The version names the installer's file and reaches the helper's command line, so only
    // digits and dots pass; the text itself stays out of the log, however long it is.
    if (!isPlainVersion(release.version))
        throw ReleaseManifestRefused(QStringLiteral("\"version\" is not digits separated by dots"));
    if (const auto foreign = foreignInstallerAddress(release.download_url, manifestUrl))
        throw ReleaseManifestRefused(*foreign);
    return release;
}

} // namespace zt
