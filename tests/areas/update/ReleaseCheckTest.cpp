/*
 * Runs the release check from the HTTP request to the logged warning, against a service double
 * that plays the release host. A test sets up what the double serves, builds a configuration
 * pointing at it, and calls checked(), which waits for the check and hands back its optional
 * release. Since "nothing newer" and "the check failed" both come back as an empty optional, tests
 * read a LogRecorder, created before the check, to tell them apart. The installed version is
 * passed in as a plain argument, so only the last test depends on the process-wide application
 * version.
 */
#include "areas/update/ReleaseCheck.h"
#include "areas/update/ReleaseClient.h"
#include "areas/update/ReleaseManifest.h"
#include "devserver/CannedReply.h"
#include "support/Await.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

#include "ReleaseDouble.h"

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace releasecheck {

// Turns the asynchronous check into a plain call. A check that does not end stops the whole
// process through qFatal, because result() on an unfinished future would block, and QVERIFY cannot
// be used in a function that returns a value.
std::optional<ReleaseInfo> checked(const ServiceConfig& config, const QString& installed)
{
    QFuture<std::optional<ReleaseInfo>> check = fetchReleaseManifest(config, installed);
    if (!await(check))
        qFatal("the release check did not end");
    return check.result();
}

QList<dev::ReceivedRequest> manifestRequests(ServiceDouble& host)
{
    // Matches on the path alone, so a request for the manifest counts whatever its method or
    // headers. The order of received() is kept.
    QList<dev::ReceivedRequest> out;
    for (const auto& request : host.server().received()) {
        if (request.path == QLatin1String(dev::DemoReleases::kManifestPath))
            out.append(request);
    }
    return out;
}

} // namespace releasecheck

using namespace releasecheck;

class ReleaseCheckTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void offersOnlyANewerRelease_data()
    {
        // The rows are measured against a release 1.0.0. A suffix after "+" does not count:
        // "0.9.9+4" is still older and "1.0.0+12" is the same version. Absent parts count as zero,
        // so "1" equals "1.0.0" and gets no offer.
        QTest::addColumn<QString>("installed");
        QTest::addColumn<bool>("offered");
        QTest::newRow("an older build") << "0.1.0" << true;
        QTest::newRow("an older build with a build suffix") << "0.9.9+4" << true;
        QTest::newRow("the same version") << "1.0.0" << false;
        QTest::newRow("the same version with a build suffix") << "1.0.0+12" << false;
        QTest::newRow("the same version written shorter") << "1" << false;
        QTest::newRow("a later build") << "1.0.1" << false;
    }
    void offersOnlyANewerRelease()
    {
        QFETCH(QString, installed);
        QFETCH(bool, offered);
        ServiceDouble host;
        dev::DemoReleases& releases = releasesOf(host);
        // Pins the served version, so the rows keep their meaning if the demo's default version
        // changes.
        releases.setVersion(QStringLiteral("1.0.0"));
        LogRecorder log;

        const std::optional<ReleaseInfo> release = checked(releaseConfigFor(host), installed);

        if (offered) {
            QVERIFY(release);
            QCOMPARE(release->version, "1.0.0");
            QCOMPARE(release->download_url, releases.packageUrl());
            QVERIFY(release->release_notes.startsWith(QStringLiteral("Пересылка событий")));
            QCOMPARE(release->sha256, releases.packageSha256());
        } else {
            QCOMPARE(release, std::nullopt);
        }
        // Holds for both branches: finding nothing newer is a normal outcome and must stay out of
        // the warnings, unlike the failures tested below, which also return nullopt.
        QCOMPARE(log.at(AppLogger::Level::warning), QStringList());
    }

    // The demo offers the release after the build's own, so a newcomer sees the banner.
    void theDemoOffersTheNextMajorVersion()
    {
        ServiceDouble host;
        const std::optional<ReleaseInfo> release = checked(releaseConfigFor(host), "0.1.0");
        QVERIFY(release);
        QCOMPARE(release->version, "1.0.0");
        QCOMPARE(releasesOf(host).package().size(), 3 * 1024 * 1024);
    }

    // Every failure is none and a warning; nothing reaches the operator.
    void aFailedCheckOffersNothingAndSaysWhyInTheLog_data()
    {
        // "reply" takes the place of the manifest answer, and "why" is only a fragment looked up
        // inside the warning, so the rest of the wording may change without touching the rows.
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<QString>("why");
        const auto manifest = [](const QByteArray& text) {
            return CannedReply::text(200, text, "application/json");
        };
        QTest::newRow("not found") << CannedReply::text(404, "Not found") << "HTTP 404";
        // Status 304 is no success for this check, as there is no earlier manifest to fall back
        // on: it is reported by its number, like the 404.
        QTest::newRow("another answer outside 200 to 299")
            << CannedReply::text(304, {}) << "HTTP 304";
        QTest::newRow("a server error") << CannedReply::text(503, "down") << "badResponse";
        QTest::newRow("no connection") << CannedReply::drop() << "HttpFailure";
        // Ends only when the receive limit runs out, so the row takes that long. The limit comes
        // from the double through releaseConfigFor().
        QTest::newRow("no answer in time") << CannedReply::hang() << "receiveTimeout";
        QTest::newRow("an empty body") << manifest({}) << "the manifest is empty";
        QTest::newRow("not JSON") << manifest("<html></html>") << "not JSON";
        QTest::newRow("a list") << manifest("[]") << "not a JSON object";
        QTest::newRow("a version of the wrong type")
            << manifest("{\"version\": 2, \"download_url\": \"https://127.0.0.1/a.exe\"}")
            << "\"version\" is not a text";
        // Version 9.0 is newer than the installed 0.1.0 the test passes, so here and in the rows
        // below it is the refusal that withholds the offer and not the version comparison.
        QTest::newRow("a digest of the wrong type")
            << manifest("{\"version\": \"9.0\", \"download_url\": \"https://127.0.0.1/a.exe\", "
                        "\"sha256\": 5}")
            << "\"sha256\" is not a text";
        QTest::newRow("an installer on another host")
            << manifest("{\"version\": \"9.0\", \"download_url\": \"https://mirror.example/a\"}")
            << "not on the release host";
        QTest::newRow("a version that climbs a path")
            << manifest("{\"version\": \"9.0/../../x\", \"download_url\": \"https://127.0.0.1/\"}")
            << "\"version\" is not digits";
        // Refused from its announced length, before any of it is held.
        QTest::newRow("a manifest of 50 MB") << manifest("{\"version\": \"9.0\", \"pad\": \"" +
                                                         QByteArray(50 * 1024 * 1024, 'x') + "\"}")
                                             << "answerTooLarge";
    }
    void aFailedCheckOffersNothingAndSaysWhyInTheLog()
    {
        QFETCH(CannedReply, reply);
        QFETCH(QString, why);
        ServiceDouble host;
        releasesOf(host).setManifestReply(reply);
        LogRecorder log;

        QCOMPARE(checked(releaseConfigFor(host), "0.1.0"), std::nullopt);

        const QStringList warnings = log.at(AppLogger::Level::warning);
        // Exactly one warning per failed check: a cause logged both where it arises and where it
        // is caught would fail here.
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().startsWith(QStringLiteral("Проверка обновлений не удалась: ")),
                 qPrintable(warnings.first()));
        QVERIFY2(warnings.first().contains(why), qPrintable(warnings.first()));
    }

    // A console that cannot tell its own version takes no release for newer.
    void anUnknownInstalledVersionOffersNothing()
    {
        ServiceDouble host;
        LogRecorder log;
        // The double still serves its usual manifest, which would be offered to 0.1.0, so the
        // blank installed version alone is what withholds it. The text is compared whole because
        // no reply plays a part in the reason.
        QCOMPARE(checked(releaseConfigFor(host), " "), std::nullopt);
        QCOMPARE(log.at(AppLogger::Level::warning),
                 QStringList{"Проверка обновлений не удалась: версия установленной консоли "
                             "неизвестна"});
    }

    // A byte-order mark before the manifest, as some editors save it, changes nothing.
    void readsAManifestAfterAByteOrderMark()
    {
        ServiceDouble host;
        dev::DemoReleases& releases = releasesOf(host);
        const QByteArray manifest = dev::jsonBytes(releases.manifest());
        // The three bytes are the UTF-8 form of U+FEFF, which is not JSON whitespace, so they have
        // to be removed before parsing. The line feed at the end is ordinary whitespace.
        releases.setManifestText("\xEF\xBB\xBF" + manifest + "\n");
        const std::optional<ReleaseInfo> release = checked(releaseConfigFor(host), "0.1.0");
        QVERIFY(release);
        QCOMPARE(release->version, releases.version());
    }

    // The release host gets nothing of the console's: no token, no client header, no cookie.
    void asksTheReleaseHostForTheManifestAlone()
    {
        ServiceDouble host;
        // The check has to succeed first, so that the request examined below is one that really
        // led to a release.
        QVERIFY(checked(releaseConfigFor(host), "0.1.0"));
        const QList<dev::ReceivedRequest> requests = manifestRequests(host);
        // One check makes one manifest request; a repeated attempt would show up here as a second
        // entry.
        QCOMPARE(requests.size(), 1);
        const dev::ReceivedRequest& request = requests.first();
        QCOMPARE(request.method, "GET");
        for (const char* header : {"Authorization", "X-Client", "Cookie", "Content-Type"})
            QVERIFY2(!request.hasHeader(header), header);
    }

    void theManifestLivesBelowTheReleaseHost_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("manifest");
        // The manifest path is added below the path the host already has. Plain URL resolution
        // would go wrong in the last row if the path were taken as absolute, since "/mirror/"
        // would be lost.
        QTest::newRow("a host") << "https://releases.example/"
                                << "https://releases.example/zorvel-travik-releases/version.json";
        QTest::newRow("a host without its slash")
            << "https://releases.example"
            << "https://releases.example/zorvel-travik-releases/version.json";
        QTest::newRow("a host with a port and a folder")
            << "https://127.0.0.1:8443/mirror/"
            << "https://127.0.0.1:8443/mirror/zorvel-travik-releases/version.json";
    }
    void theManifestLivesBelowTheReleaseHost()
    {
        QFETCH(QString, host);
        QFETCH(QString, manifest);
        ServiceConfig config;
        config.releaseUrl = QUrl(host);
        QCOMPARE(releaseManifestUrl(config), QUrl(manifest));
    }

    // The release client waits 20 s for a connection whatever the service's clients do, sends
    // nothing of its own and trusts the same authorities.
    void theReleaseClientIsAnonymousWithItsOwnConnectLimit()
    {
        ServiceDouble host;
        const std::unique_ptr<HttpClient> client = createReleaseClient(releaseConfigFor(host));
        const HttpClientOptions& options = client->options();
        // releaseConfigFor() puts the double's own connect limit into the configuration, so
        // finding 20000 here shows that the client does not take over that value.
        QCOMPARE(options.connectTimeoutMs, 20000);
        QVERIFY(options.anonymous);
        QVERIFY(options.defaultHeaders.isEmpty());
        QVERIFY(options.baseUrl.isEmpty());
        // These come from the trustedCaFile that releaseConfigFor() sets; without them the client
        // could not accept the double's certificate.
        QVERIFY(!options.extraCaCertificates.isEmpty());
        QCOMPARE(options.refusal, std::nullopt);
    }

    // What is installed comes from the release host with the administrator's rights: a host
    // over plain http is never asked, loopback or not.
    void aReleaseHostOverPlainHttpIsNeverAsked()
    {
        ServiceDouble host;
        ServiceConfig config = releaseConfigFor(host);
        // Only the scheme changes while host and port remain those of the double, so the scheme
        // alone decides the outcome. The refusal counts as a failed check and leaves one warning.
        QUrl plain = host.address();
        plain.setScheme(QStringLiteral("http"));
        config.releaseUrl = plain;
        LogRecorder log;
        QCOMPARE(checked(config, "0.1.0"), std::nullopt);
        QCOMPARE(manifestRequests(host).size(), 0);
        QCOMPARE(log.at(AppLogger::Level::warning).size(), 1);
    }

    // installedVersion() keeps its first reading for the life of the process. The test therefore
    // needs to be the first caller: a call from an earlier test would fix another value, and the
    // comparison with "0.1.0+3" would fail.
    void theInstalledVersionIsReadOnce()
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("0.1.0+3"));
        const QString first = installedVersion();
        QCoreApplication::setApplicationVersion(QStringLiteral("7.0.0"));
        QCOMPARE(installedVersion(), first);
        QCOMPARE(first, "0.1.0+3");
    }
};

// The Q_OBJECT class is defined in a .cpp, so the generated moc code is included after it; without
// that include its meta-object would be undefined when linking.
ZT_TEST_MAIN(ReleaseCheckTest)

#include "ReleaseCheckTest.moc"
