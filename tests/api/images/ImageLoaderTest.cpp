/*
 * Checks how an image address is sorted into a kind of load and what each kind sends. An address
 * on the service's own host goes out with the session's bearer token, one on another host goes out
 * bare, and a blank or refused one sends nothing. The first test looks at the sorting alone; the
 * others run the loader against loopback servers and read the servers' request lists afterwards. A
 * load returns its kind at once, with futures for the bytes and the status, and a failed load ends
 * in empty bytes rather than an exception.
 */
#include "api/images/ImageLoader.h"
#include "api/session/AuthNotifier.h"
#include "support/Await.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DevServer;
using Kind = ImageSource::Kind;

// Lets the enum travel through the test tables. The macro has to stand outside any namespace and
// before the first column or QFETCH of this type.
Q_DECLARE_METATYPE(zt::ImageSource::Kind)

namespace {

// These bytes are no valid picture, so getting them back unchanged shows that the loader passes on
// what it receives without decoding it. The hex escape ends by itself at the P, which is not a hex
// digit.
const QByteArray kPicture = "\x89PNG not really, but bytes all the same";

CannedReply picture()
{
    return CannedReply::text(200, kPicture, "image/png");
}

void signInTo(ProviderScope& scope)
{
    // A finished future does not yet mean a successful sign-in, so the session is checked as well.
    // Without one, the tests on withheld credentials would pass for the wrong reason.
    auto signedIn = scope.notifier(authProvider).signIn("operator@zorvel.test", "operator", true);
    if (!await(signedIn) || !scope.read(authProvider).session)
        qFatal("sign-in did not finish");
}

// The bytes of a load once it is done; a load that never ends fails the test.
QByteArray arrived(const ImageLoad& load)
{
    if (!await(load.bytes))
        qFatal("the image load did not end");
    return load.bytes.result();
}

// Picks the requests by path because the server's list also holds others, such as the sign-in. The
// entries are copies and stay as they are when more requests arrive.
QList<dev::ReceivedRequest> requestsOn(const DevServer& server, const QString& path)
{
    QList<dev::ReceivedRequest> out;
    for (const auto& request : server.received()) {
        if (request.path == path)
            out.append(request);
    }
    return out;
}

} // namespace

class ImageLoaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addressesChooseHowTheyLoad_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("release");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("url");
        // The path is relative to the API base /api/v1/. An address outside it therefore climbs
        // two levels, and /media/a.png becomes ../../media/a.png. It is empty for whatever does
        // not go to the service.
        QTest::addColumn<QString>("clientPath");
        QTest::newRow("blank") << "  " << false << Kind::none << ""
                               << "";
        // The spaces around the address are dropped before it is sorted.
        QTest::newRow("below the API base")
            << " https://svc.example/api/v1/files/1.png " << false << Kind::service
            << "https://svc.example/api/v1/files/1.png"
            << "files/1.png";
        // Port 443 is what https uses anyway, so the address still counts as the service, although
        // the port stays in the url as it was written.
        QTest::newRow("elsewhere on the service host, default port spelled out")
            << "https://svc.example:443/media/a.png?v=2" << false << Kind::service
            << "https://svc.example:443/media/a.png?v=2"
            << "../../media/a.png?v=2";
        QTest::newRow("host compared without case")
            << "https://SVC.Example/x.png" << false << Kind::service << "https://svc.example/x.png"
            << "../../x.png";
        QTest::newRow("rooted path resolves against the service")
            << "/media/a.png" << false << Kind::service << "https://svc.example/media/a.png"
            << "../../media/a.png";
        QTest::newRow("relative path resolves against the service")
            << "media/a%20b.png" << false << Kind::service << "https://svc.example/media/a%20b.png"
            << "../../media/a%20b.png";
        // The port is part of the comparison: the same host name on 8443 gets no session.
        QTest::newRow("another port is another host")
            << "https://svc.example:8443/x.png" << false << Kind::foreign
            << "https://svc.example:8443/x.png"
            << "";
        QTest::newRow("another host")
            << "https://cdn.example/x.png" << false << Kind::foreign << "https://cdn.example/x.png"
            << "";
        // The host has to match as a whole. A comparison of the beginning only would take this one
        // for the service.
        QTest::newRow("a host that only starts like the service")
            << "https://svc.example.evil.test/x.png" << false << Kind::foreign
            << "https://svc.example.evil.test/x.png"
            << "";
        // What stands before the @ is a user name, and the host is the part after it.
        QTest::newRow("the service's name as user name")
            << "https://svc.example@evil.test/x.png" << false << Kind::foreign
            << "https://svc.example@evil.test/x.png"
            << "";
        QTest::newRow("scheme-relative takes https")
            << "//cdn.example/x.png" << false << Kind::foreign << "https://cdn.example/x.png"
            << "";
        // The scheme counts too. Sent as the service's own, this request would carry the token
        // unencrypted, and it is not loaded as a foreign one either.
        QTest::newRow("plain http to the service host is not the service")
            << "http://svc.example/x.png" << false << Kind::refused << "http://svc.example/x.png"
            << "";
        QTest::newRow("plain http to loopback in development")
            << "http://127.0.0.1:9/x.png" << false << Kind::foreign << "http://127.0.0.1:9/x.png"
            << "";
        // The same kind of address as in the row before, but the release flag turns loopback over
        // plain http from allowed into refused.
        QTest::newRow("plain http to loopback in a release build")
            << "http://localhost/x.png" << true << Kind::refused << "http://localhost/x.png"
            << "";
        QTest::newRow("no web address")
            << "ftp://svc.example/x.png" << false << Kind::refused << "ftp://svc.example/x.png"
            << "";
        QTest::newRow("file address")
            << "file:///etc/passwd" << false << Kind::refused << "file:///etc/passwd"
            << "";
    }
    void addressesChooseHowTheyLoad()
    {
        QFETCH(QString, address);
        QFETCH(bool, release);
        QFETCH(Kind, kind);
        QFETCH(QString, url);
        QFETCH(QString, clientPath);
        ServiceConfig config;
        config.serviceUrl = QUrl("https://svc.example/");
        // The sorting needs no server: the service's address and the release flag are handed in,
        // so both builds can be checked in one run.
        const ImageSource source = imageSourceFor(address, config, release);
        QCOMPARE(source.kind, kind);
        // Fully encoded, so that a%20b.png is compared as it would be sent and not with a space
        // put back.
        QCOMPARE(source.url.toString(QUrl::FullyEncoded), url);
        QCOMPARE(source.clientPath, clientPath);
    }

    void onlyTheServiceGetsTheSession()
    {
        ServiceDouble service;
        auto scope = service.start();
        signInTo(*scope);
        // This server's certificate is one the client accepts, so the load succeeds and the
        // missing headers are due to the kind of address alone.
        DevServer foreign(dev::DevPki::forTests().trusted().serverIdentity());
        QVERIFY(foreign.listen());
        ImageLoader& loader = scope->read(imageLoaderProvider);

        service.server().enqueue("GET", "/media/logo.png", picture());
        const ImageLoad own = loader.load(service.server().url("media/logo.png").toString());
        QCOMPARE(own.kind, Kind::service);
        QCOMPARE(arrived(own), kPicture);
        const auto ownRequests = requestsOn(service.server(), "/media/logo.png");
        QCOMPARE(ownRequests.size(), 1);
        // Compared with the token of the running session, which ties the header to the sign-in
        // above and not just to the word Bearer.
        QCOMPARE(ownRequests.first().header("Authorization"),
                 "Bearer " + scope->read(authProvider).session->accessToken.toUtf8());
        QCOMPARE(ownRequests.first().header("Accept"), QByteArray("image/*,*/*"));

        foreign.enqueue("GET", "/img/a.png", picture());
        const ImageLoad elsewhere = loader.load(foreign.url("img/a.png").toString());
        QCOMPARE(elsewhere.kind, Kind::foreign);
        QCOMPARE(arrived(elsewhere), kPicture);
        const auto foreignRequests = requestsOn(foreign, "/img/a.png");
        QCOMPARE(foreignRequests.size(), 1);
        QVERIFY(!foreignRequests.first().hasHeader("Authorization"));
        QVERIFY(!foreignRequests.first().hasHeader("Cookie"));
        QVERIFY(!foreignRequests.first().hasHeader("X-Client"));
        QCOMPARE(foreignRequests.first().header("Accept"), QByteArray("image/*,*/*"));
        // The foreign path must not be asked of the service either, which would happen if the
        // address were cut down to its path.
        QVERIFY(requestsOn(service.server(), "/img/a.png").isEmpty());
    }

    void relativeAddressesLoadFromTheService_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("path");
        // Relative addresses start from the service's root, not from the API base. Resolved
        // against the base, this one would become /api/v1/api/v1/files/7/photo.
        QTest::newRow("below the API") << "api/v1/files/7/photo"
                                       << "/api/v1/files/7/photo";
        QTest::newRow("rooted elsewhere") << "/uploads/7.png"
                                          << "/uploads/7.png";
    }
    void relativeAddressesLoadFromTheService()
    {
        QFETCH(QString, address);
        QFETCH(QString, path);
        ServiceDouble service;
        auto scope = service.start();
        signInTo(*scope);
        service.server().enqueue("GET", path, picture());
        QCOMPARE(arrived(scope->read(imageLoaderProvider).load(address)), kPicture);
        const auto requests = requestsOn(service.server(), path);
        QCOMPARE(requests.size(), 1);
        QVERIFY(requests.first().header("Authorization").startsWith("Bearer "));
    }

    void plainHttpToALoopbackHostLoadsWithoutCredentials()
    {
        ServiceDouble service;
        auto scope = service.start();
        // The session is open on purpose: only then does a missing Authorization header show that
        // it was held back.
        signInTo(*scope);
        DevServer plain;
        QVERIFY(plain.listen());
        plain.enqueue("GET", "/a.png", picture());
        QCOMPARE(arrived(scope->read(imageLoaderProvider).load(plain.url("a.png").toString())),
                 kPicture);
        QVERIFY(!requestsOn(plain, "/a.png").first().hasHeader("Authorization"));
    }

    // Another host keeps nothing of the console's, not even what it set itself.
    void aForeignHostGetsNoCookieBackAndItsRedirectsAreFollowed()
    {
        ServiceDouble service;
        auto scope = service.start();
        DevServer foreign(dev::DevPki::forTests().trusted().serverIdentity());
        QVERIFY(foreign.listen());
        ImageLoader& loader = scope->read(imageLoaderProvider);
        // Path=/ makes the cookie fit each later address on this host, so a client that stored it
        // would send it with the next two loads.
        foreign.enqueue("GET", "/first.png",
                        picture().withHeader("Set-Cookie", "visitor=1; Path=/"));
        QCOMPARE(arrived(loader.load(foreign.url("first.png").toString())), kPicture);
        // One load makes two requests here, since the redirect is followed within the same host.
        // Neither of them may carry the cookie.
        foreign.enqueue("GET", "/moved.png",
                        CannedReply::text(302, "").withHeader(
                            "Location", foreign.url("second.png").toString().toUtf8()));
        foreign.enqueue("GET", "/second.png", picture());
        QCOMPARE(arrived(loader.load(foreign.url("moved.png").toString())), kPicture);
        for (const char* path : {"/moved.png", "/second.png"}) {
            const auto requests = requestsOn(foreign, path);
            QCOMPARE(requests.size(), 1);
            QVERIFY(!requests.first().hasHeader("Cookie"));
        }
    }

    // The error replies carry the picture as their body, so the empty result must come from the
    // status and not from an empty answer.
    void failuresArriveAsNoBytes_data()
    {
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<int>("status");
        QTest::newRow("not found") << QVariant::fromValue(CannedReply::text(404, kPicture)) << 404;
        QTest::newRow("refused") << QVariant::fromValue(CannedReply::text(403, kPicture)) << 403;
        QTest::newRow("server error")
            << QVariant::fromValue(CannedReply::text(503, kPicture)) << 503;
        // For the service itself the 302 is the final answer, unlike for a foreign host, whose
        // redirects are followed.
        QTest::newRow("a redirect from the service is not followed")
            << QVariant::fromValue(
                   CannedReply::text(302, kPicture).withHeader("Location", "/media/other.png"))
            << 302;
        // With no answer there is no status to report, and the load gives 0.
        QTest::newRow("no answer in time") << QVariant::fromValue(CannedReply::hang()) << 0;
    }
    void failuresArriveAsNoBytes()
    {
        QFETCH(QVariant, reply);
        QFETCH(int, status);
        ServiceDouble service;
        auto scope = service.start();
        service.server().route("GET", "/media/a.png", [reply](const dev::ReceivedRequest&) {
            return reply.value<CannedReply>();
        });
        // A picture waits at the redirect's target. Had the loader followed it, the bytes would
        // not be empty and the request would show up in the list checked last.
        service.server().enqueue("GET", "/media/other.png", picture());
        const ImageLoad load =
            scope->read(imageLoaderProvider).load(service.server().url("media/a.png").toString());
        QCOMPARE(arrived(load), QByteArray());
        // The status of the same answer is in place with the bytes.
        QVERIFY(load.status.isFinished());
        QCOMPARE(load.status.result(), status);
        QVERIFY(requestsOn(service.server(), "/media/other.png").isEmpty());
    }

    // The connection fails in the TLS handshake, before any HTTP is written, so the server records
    // no request even though a picture is ready for it.
    void aForeignHostWithAnUntrustedCertificateGetsNoRequest()
    {
        ServiceDouble service;
        auto scope = service.start();
        DevServer rogue(dev::DevPki::forTests().rogue().serverIdentity());
        QVERIFY(rogue.listen());
        rogue.enqueue("GET", "/a.png", picture());
        const ImageLoad load = scope->read(imageLoaderProvider).load(rogue.url("a.png").toString());
        QCOMPARE(load.kind, Kind::foreign);
        QCOMPARE(arrived(load), QByteArray());
        QVERIFY(requestsOn(rogue, "/a.png").isEmpty());
    }

    void addressesThatLoadNothingSendNothing_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<Kind>("kind");
        QTest::newRow("blank") << "  " << Kind::none;
        QTest::newRow("plain http elsewhere") << "http://images.example/a.png" << Kind::refused;
        QTest::newRow("no web address") << "ftp://127.0.0.1/a.png" << Kind::refused;
    }
    void addressesThatLoadNothingSendNothing()
    {
        QFETCH(QString, address);
        QFETCH(Kind, kind);
        ServiceDouble service;
        auto scope = service.start();
        // Drops whatever start() may have sent, so that a request found at the end can only stem
        // from the load.
        service.server().clearReceived();
        const ImageLoad load = scope->read(imageLoaderProvider).load(address);
        QCOMPARE(load.kind, kind);
        // Such a load is already finished when load() returns, and the caller need not run the
        // event loop to learn that there is nothing.
        QVERIFY(load.bytes.isFinished());
        QCOMPARE(load.bytes.result(), QByteArray());
        // A request sent by mistake would need the event loop to reach the server. This short wait
        // gives it the chance before the list is checked for being empty.
        QTest::qWait(100);
        QVERIFY(service.server().received().isEmpty());
    }
};

ZT_TEST_MAIN(ImageLoaderTest)
#include "ImageLoaderTest.moc"
