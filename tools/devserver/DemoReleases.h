#pragma once

#include "devserver/CannedReply.h"
#include "devserver/DemoAccess.h"

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <optional>

namespace zt::dev {

class DevServer;

// The release host: GET "/zorvel-travik-releases/version.json", the manifest of a release newer
// than the console's own build, and GET "/zorvel-travik-releases/<file>", its package, a few MB
// of fixed bytes with their digest in the manifest. Open to anyone, as a release host is; the
// installer's address is the double's own. A test serves a manifest, a digest or a package of
// its own, or a reply no healthy host would give.
class DemoReleases
{
    Q_DISABLE_COPY_MOVE(DemoReleases)

public:
    static constexpr char kFolder[] = "/zorvel-travik-releases/";
    static constexpr char kManifestPath[] = "/zorvel-travik-releases/version.json";

    DemoReleases();

    // The release after the build's own version, with its notes, digest and package.
    void addDemoData();

    // The version the manifest offers: the build's next major version.
    QString version() const { return m_version; }
    void setVersion(QString version) { m_version = std::move(version); }
    void setReleaseNotes(QString notes) { m_releaseNotes = std::move(notes); }
    // "Zorvel_Travik_Setup_" + version + ".exe".
    QString packageFileName() const;
    // The package's address on the double that serves it.
    QString packageUrl() const;
    const QByteArray& package() const { return m_package; }
    // The digest of the package in lower-case hexadecimal.
    QString packageSha256() const;

    // The manifest served while no other text or reply is set.
    QJsonObject manifest() const;
    // What the manifest gives as "sha256": another digest, or none to leave the key out.
    void setDigest(std::optional<QString> sha256) { m_digest = std::move(sha256); }
    // The manifest's body as given, in place of the release's.
    void setManifestText(QByteArray text);
    // Any reply in place of the manifest (a 404, a hang); none serves the manifest again.
    void setManifestReply(std::optional<CannedReply> reply) { m_manifestReply = std::move(reply); }
    // Other bytes as the package (an empty file, another file), with the digest unchanged.
    void setPackage(QByteArray bytes) { m_package = std::move(bytes); }
    // Any reply in place of the package (a 404, a body cut short or never ending); none serves
    // the package again.
    void setPackageReply(std::optional<CannedReply> reply) { m_packageReply = std::move(reply); }

    void install(DevServer& server, const DemoAccess& access);

    // The demo package: deterministic bytes of the given length.
    static QByteArray demoPackage(qsizetype length);

private:
    CannedReply manifestReply() const;
    CannedReply packageReply(const ReceivedRequest& request) const;

    DevServer* m_server = nullptr;
    QString m_version;
    QString m_releaseNotes;
    QByteArray m_package;
    // Left out of the manifest when none; the package's own digest until a test sets another.
    std::optional<QString> m_digest;
    std::optional<CannedReply> m_manifestReply;
    std::optional<CannedReply> m_packageReply;
};

} // namespace zt::dev
