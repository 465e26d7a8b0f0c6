/*
 * Serves a release manifest and its package file over two GET routes, both built from the members
 * of one object. addDemoData() fills those members and install() registers the routes; the
 * handlers read them at request time, so a setter called after install() shows in the next reply.
 * A canned reply, once set, takes the place of the generated one. The digest is kept apart from
 * the package bytes, so replacing one leaves the other as it was.
 */
#include "devserver/DemoReleases.h"

#include "devserver/DevServer.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QStringList>

namespace zt::dev {

namespace {

// The console build's own version, so that the demo always offers a newer one.
QString nextMajorVersion(const QString& buildVersion)
{
    // "3.4.1" gives 3 and so "4.0.0"; a first part that is not a number converts to 0 and gives
    // "1.0.0".
    const int major = buildVersion.section(u'.', 0, 0).toInt();
    return QStringLiteral("%1.0.0").arg(major + 1);
}

constexpr qsizetype kDemoPackageBytes = 3 * 1024 * 1024;

} // namespace

DemoReleases::DemoReleases() : m_version(nextMajorVersion(QStringLiteral(ZT_DEMO_BUILD_VERSION))) {}

void DemoReleases::addDemoData()
{
    m_version = nextMajorVersion(QStringLiteral(ZT_DEMO_BUILD_VERSION));
    m_releaseNotes = QStringLiteral("Пересылка событий на пульты приёма, обращения в поддержку "
                                    "и обновление консоли из самой консоли.");
    // Made once for every double of a run: the tests start many.
    static const QByteArray package = demoPackage(kDemoPackageBytes);
    m_package = package;
    // Hashes m_package, so it has to follow the assignment above.
    static const QString digest = packageSha256();
    m_digest = digest;
    m_manifestReply.reset();
    m_packageReply.reset();
}

QString DemoReleases::packageFileName() const
{
    return QStringLiteral("Zorvel_Travik_Setup_") + m_version + QStringLiteral(".exe");
}

QString DemoReleases::packageUrl() const
{
    // mid(1) drops the folder's leading slash before the path goes to url(). Before install()
    // there is no server, and the address is empty.
    const QString path = QLatin1String(kFolder).mid(1) + packageFileName();
    return m_server ? m_server->url(path).toString() : QString();
}

QString DemoReleases::packageSha256() const
{
    return QString::fromLatin1(
        QCryptographicHash::hash(m_package, QCryptographicHash::Sha256).toHex());
}

QJsonObject DemoReleases::manifest() const
{
    QJsonObject manifest{{QStringLiteral("version"), m_version},
                         {QStringLiteral("download_url"), packageUrl()},
                         {QStringLiteral("release_notes"), m_releaseNotes}};
    if (m_digest)
        manifest.insert(QStringLiteral("sha256"), *m_digest);
    return manifest;
}

void DemoReleases::setManifestText(QByteArray text)
{
    m_manifestReply = CannedReply::text(200, text, "application/json");
}

QByteArray DemoReleases::demoPackage(qsizetype length)
{
    // A fixed stream from a small linear congruential generator: the same bytes every run, and
    // no run of them repeats within a few MB.
    QByteArray bytes(length, Qt::Uninitialized);
    quint32 state = 0x5A17u;
    for (qsizetype i = 0; i < length; ++i) {
        // The unsigned state wraps modulo 2^32. The top byte is taken because the low bits of such
        // a generator repeat after short periods.
        state = state * 1664525u + 1013904223u;
        bytes[i] = static_cast<char>(state >> 24);
    }
    return bytes;
}

void DemoReleases::install(DevServer& server, const DemoAccess&)
{
    m_server = &server;
    // The manifest's path also lies under kFolder, where packageReply() would answer it with 404.
    // The handlers capture this, so the object must outlive their use.
    server.route("GET", QLatin1String(kManifestPath),
                 [this](const ReceivedRequest&) { return manifestReply(); });
    server.routePrefix("GET", QLatin1String(kFolder),
                       [this](const ReceivedRequest& request) { return packageReply(request); });
}

CannedReply DemoReleases::manifestReply() const
{
    if (m_manifestReply)
        return *m_manifestReply;
    return CannedReply::json(200, manifest());
}

CannedReply DemoReleases::packageReply(const ReceivedRequest& request) const
{
    // The name is checked before any canned reply, so after setVersion() the old file name gets
    // 404.
    if (request.path != QLatin1String(kFolder) + packageFileName())
        return CannedReply::text(404, "No such release file");
    if (m_packageReply)
        return *m_packageReply;
    return CannedReply::text(200, m_package, "application/octet-stream");
}

} // namespace zt::dev
