/*
 * Builds a ReleaseInfo out of a parsed manifest object, refusing a missing or wrongly typed field
 * by its key and leaving the content of the version and the address to readReleaseManifest.
 */
#include "areas/update/ReleaseInfo.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonShapeFailure.h"
#include "areas/update/ReleaseManifest.h"
#include "base/TextForm.h"

namespace zt {

namespace {

std::optional<QString> manifestText(const QJsonObject& json, const char* key)
{
    try {
        return json::strictStringOrNone(json, key);
    } catch (const JsonShapeFailure&) {
        // The reader's own failure is replaced, so the caller meets one failure type, with the key
        // in its text.
        throw ReleaseManifestRefused(
            QStringLiteral("\"%1\" is not a text").arg(QString::fromLatin1(key)));
    }
}

QString requiredManifestText(const QJsonObject& json, const char* key)
{
    // An empty string counts as present and passes here; an empty download_url is refused later,
    // as no address.
    std::optional<QString> value = manifestText(json, key);
    if (!value)
        throw ReleaseManifestRefused(
            QStringLiteral("\"%1\" is missing").arg(QString::fromLatin1(key)));
    return *std::move(value);
}

} // namespace

QString ReleaseInfo::toString() const
{
    return TextForm(*this).str();
}

ReleaseInfo ReleaseInfo::fromJson(const QJsonObject& json)
{
    ReleaseInfo info;
    info.version = requiredManifestText(json, "version");
    info.download_url = requiredManifestText(json, "download_url");
    info.release_notes = manifestText(json, "release_notes").value_or(QString());
    if (const std::optional<QString> sha256 = manifestText(json, "sha256"))
        info.sha256 = sha256->trimmed();
    return info;
}

} // namespace zt
