#include "kit/widgets/ApiImage.h"
#include "api/config/ServiceConfig.h"
#include "api/session/AuthNotifier.h"
#include "kit/widgets/ImageSource.h"
#include "support/Await.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QBuffer>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DevServer;
using Showing = ApiImage::Showing;

Q_DECLARE_METATYPE(zt::ImageSource::Kind)
Q_DECLARE_METATYPE(zt::ApiImage::Showing)

namespace {

QByteArray pngBytes()
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

const QByteArray kSvg = "\n<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                        "viewBox=\"0 0 10 10\"><rect width=\"10\" height=\"10\"/></svg>";

CannedReply png()
{
    return CannedReply::text(200, pngBytes(), "image/png");
}

void signIn(ProviderScope& scope)
{
    auto signedIn = scope.notifier(authProvider).signIn("operator@zorvel.test", "operator", true);
    if (!await(signedIn) || !scope.read(authProvider).session)
        qFatal("sign-in did not finish");
}

// Requests that reached a server on that path.
QList<dev::ReceivedRequest> requestsOn(DevServer& server, const QString& path)
{
    QList<dev::ReceivedRequest> out;
    for (const auto& request : server.received()) {
        if (request.path == path)
            out.append(request);
    }
    return out;
}

// Lets answers that are not awaited arrive, so that a test can see that none came.
void settle(int ms = 150)
{
    QTest::qWait(ms);
}

} // namespace

class ApiImageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addressesChooseHowTheyLoad_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("release");
        QTest::addColumn<ImageSource::Kind>("kind");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("clientPath");
        using Kind = ImageSource::Kind;
        QTest::newRow("blank") << "  " << false << Kind::none << ""
                               << "";
        QTest::newRow("below the API base")
            << " https://svc.example/api/v1/files/1.png " << false << Kind::service
            << "https://svc.example/api/v1/files/1.png"
            << "files/1.png";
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
        QTest::newRow("another port is another host")
            << "https://svc.example:8443/x.png" << false << Kind::foreign
            << "https://svc.example:8443/x.png"
            << "";
        QTest::newRow("another host")
            << "https://cdn.example/x.png" << false << Kind::foreign << "https://cdn.example/x.png"
            << "";
        QTest::newRow("a host that only starts like the service")
            << "https://svc.example.evil.test/x.png" << false << Kind::foreign
            << "https://svc.example.evil.test/x.png"
            << "";
        QTest::newRow("the service's name as user name")
            << "https://svc.example@evil.test/x.png" << false << Kind::foreign
            << "https://svc.example@evil.test/x.png"
            << "";
        QTest::newRow("scheme-relative takes https")
            << "//cdn.example/x.png" << false << Kind::foreign << "https://cdn.example/x.png"
            << "";
        QTest::newRow("plain http to the service host is not the service")
            << "http://svc.example/x.png" << false << Kind::refused << "http://svc.example/x.png"
            << "";
        QTest::newRow("plain http to loopback in development")
            << "http://127.0.0.1:9/x.png" << false << Kind::foreign << "http://127.0.0.1:9/x.png"
            << "";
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
        QFETCH(ImageSource::Kind, kind);
        QFETCH(QString, url);
        QFETCH(QString, clientPath);
        ServiceConfig config;
        config.serviceUrl = QUrl("https://svc.example/");
        const ImageSource source = imageSourceFor(address, config, release);
        QCOMPARE(source.kind, kind);
        QCOMPARE(source.url.toString(QUrl::FullyEncoded), url);
        QCOMPARE(source.clientPath, clientPath);
    }

    void blankAddressShowsTheFallbackAndSendsNothing()
    {
        ServiceDouble service;
        auto scope = service.start();
        service.server().clearReceived();
        auto* fallback = new QLabel("none");
        ApiImage image(*scope, "  ");
        image.setFallback(fallback);
        image.setPlaceholder(new QLabel("wait"));
        QCOMPARE(image.showing(), Showing::fallback);
        QVERIFY(!image.isLoading());
        QVERIFY(!fallback->isHidden());
        settle();
        QVERIFY(service.server().received().isEmpty());
    }

    void serviceImagesCarryTheSessionAndForeignOnesNothing()
    {
        ServiceDouble service;
        auto scope = service.start();
        signIn(*scope);
        DevServer foreign(dev::DevPki::forTests().trusted().serverIdentity());
        QVERIFY(foreign.listen());
        const QByteArray expectedBearer =
            "Bearer " + scope->read(authProvider).session->accessToken.toUtf8();

        service.server().enqueue("GET", "/media/logo.png", png());
        ApiImage own(*scope, service.server().url("media/logo.png").toString());
        QTRY_COMPARE(own.showing(), Showing::raster);
        const auto ownRequests = requestsOn(service.server(), "/media/logo.png");
        QCOMPARE(ownRequests.size(), 1);
        QCOMPARE(ownRequests.first().header("Authorization"), expectedBearer);
        QCOMPARE(ownRequests.first().header("Accept"), QByteArray("image/*,*/*"));

        foreign.enqueue("GET", "/img/a.png", png());
        ApiImage elsewhere(*scope, foreign.url("img/a.png").toString());
        QTRY_COMPARE(elsewhere.showing(), Showing::raster);
        const auto foreignRequests = requestsOn(foreign, "/img/a.png");
        QCOMPARE(foreignRequests.size(), 1);
        QVERIFY(!foreignRequests.first().hasHeader("Authorization"));
        QVERIFY(!foreignRequests.first().hasHeader("Cookie"));
        QCOMPARE(foreignRequests.first().header("Accept"), QByteArray("image/*,*/*"));
        QVERIFY(requestsOn(service.server(), "/img/a.png").isEmpty());
    }

    void relativeAddressesLoadFromTheService_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("path");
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
        signIn(*scope);
        service.server().enqueue("GET", path, png());
        ApiImage image(*scope, address);
        QTRY_COMPARE(image.showing(), Showing::raster);
        const auto requests = requestsOn(service.server(), path);
        QCOMPARE(requests.size(), 1);
        QVERIFY(requests.first().header("Authorization").startsWith("Bearer "));
    }

    void plainHttpToALoopbackHostLoadsWithoutCredentials()
    {
        ServiceDouble service;
        auto scope = service.start();
        signIn(*scope);
        DevServer plain;
        QVERIFY(plain.listen());
        plain.enqueue("GET", "/a.png", png());
        ApiImage image(*scope, plain.url("a.png").toString());
        QTRY_COMPARE(image.showing(), Showing::raster);
        QVERIFY(!requestsOn(plain, "/a.png").first().hasHeader("Authorization"));
    }

    void whatArrivesDecidesWhatShows_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<Showing>("expected");
        QTest::newRow("PNG address, XML body: a drawing")
            << "logo.PNG" << QVariant::fromValue(CannedReply::text(200, kSvg, "image/png"))
            << Showing::vector;
        QTest::newRow("svg address")
            << "logo.svg" << QVariant::fromValue(CannedReply::text(200, kSvg, "text/xml"))
            << Showing::vector;
        QTest::newRow("raster") << "a.png" << QVariant::fromValue(png()) << Showing::raster;
        QTest::newRow("not found")
            << "a.png" << QVariant::fromValue(CannedReply::text(404, pngBytes()))
            << Showing::fallback;
        QTest::newRow("refused") << "a.png"
                                 << QVariant::fromValue(CannedReply::text(403, pngBytes()))
                                 << Showing::fallback;
        QTest::newRow("server error")
            << "a.png" << QVariant::fromValue(CannedReply::text(503, pngBytes()))
            << Showing::fallback;
        QTest::newRow("empty body")
            << "a.png" << QVariant::fromValue(CannedReply::text(200, "")) << Showing::fallback;
        QTest::newRow("bytes that are no image")
            << "a.png" << QVariant::fromValue(CannedReply::text(200, "GIF? no."))
            << Showing::fallback;
        QTest::newRow("a broken drawing")
            << "a.svg" << QVariant::fromValue(CannedReply::text(200, "<svg><g></svg"))
            << Showing::fallback;
    }
    void whatArrivesDecidesWhatShows()
    {
        QFETCH(QString, file);
        QFETCH(QVariant, reply);
        QFETCH(Showing, expected);
        ServiceDouble service;
        auto scope = service.start();
        service.server().route("GET", "/img/" + file, [reply](const dev::ReceivedRequest&) {
            return reply.value<CannedReply>();
        });
        ApiImage image(*scope, service.server().url("img/" + file).toString());
        QTRY_VERIFY(!image.isLoading());
        QCOMPARE(image.showing(), expected);
    }

    void aForeignHostWithAnUntrustedCertificateShowsTheFallback()
    {
        ServiceDouble service;
        auto scope = service.start();
        DevServer rogue(dev::DevPki::forTests().rogue().serverIdentity());
        QVERIFY(rogue.listen());
        rogue.enqueue("GET", "/a.png", png());
        ApiImage image(*scope, rogue.url("a.png").toString());
        QTRY_VERIFY(!image.isLoading());
        QCOMPARE(image.showing(), Showing::fallback);
        QVERIFY(requestsOn(rogue, "/a.png").isEmpty());
    }

    void thePlaceholderShowsWhileLoading()
    {
        ServiceDouble service;
        auto scope = service.start();
        service.server().enqueue("GET", "/slow.png", png().delayed(300));
        auto* placeholder = new QLabel("wait");
        auto* fallback = new QLabel("none");
        ApiImage image(*scope);
        image.setPlaceholder(placeholder);
        image.setFallback(fallback);
        image.setUrl(service.server().url("slow.png").toString());
        QCOMPARE(image.showing(), Showing::placeholder);
        QVERIFY(!placeholder->isHidden());
        QVERIFY(fallback->isHidden());
        QTRY_COMPARE(image.showing(), Showing::raster);
        QVERIFY(placeholder->isHidden());
        QVERIFY(fallback->isHidden());

        // Without a placeholder the fallback stands in while loading.
        service.server().enqueue("GET", "/slow2.png", png().delayed(300));
        image.setPlaceholder(nullptr);
        image.setUrl(service.server().url("slow2.png").toString());
        QCOMPARE(image.showing(), Showing::fallback);
        QVERIFY(!fallback->isHidden());
    }

    void aNewerAddressReplacesALoadUnderWay()
    {
        ServiceDouble service;
        auto scope = service.start();
        DevServer foreign(dev::DevPki::forTests().trusted().serverIdentity());
        QVERIFY(foreign.listen());
        service.server().enqueue("GET", "/old.png", png().delayed(250));
        foreign.enqueue("GET", "/older.png", png().delayed(250));
        service.server().enqueue("GET", "/new.svg", CannedReply::text(200, kSvg));

        ApiImage image(*scope, service.server().url("old.png").toString());
        QTRY_COMPARE(requestsOn(service.server(), "/old.png").size(), 1);
        image.setUrl(foreign.url("older.png").toString());
        QTRY_COMPARE(requestsOn(foreign, "/older.png").size(), 1);
        image.setUrl(service.server().url("new.svg").toString());
        QTRY_COMPARE(image.showing(), Showing::vector);
        settle(400);
        QCOMPARE(image.showing(), Showing::vector);
        QVERIFY(image.bytes().contains("<svg"));
    }

    void aViewGoneBeforeItsAnswerIsLeftAlone()
    {
        ServiceDouble service;
        auto scope = service.start();
        DevServer foreign(dev::DevPki::forTests().trusted().serverIdentity());
        QVERIFY(foreign.listen());
        service.server().enqueue("GET", "/late.png", png().delayed(150));
        foreign.enqueue("GET", "/late.png", png().delayed(150));
        auto* own = new ApiImage(*scope, service.server().url("late.png").toString());
        auto* elsewhere = new ApiImage(*scope, foreign.url("late.png").toString());
        QTRY_COMPARE(requestsOn(service.server(), "/late.png").size(), 1);
        QTRY_COMPARE(requestsOn(foreign, "/late.png").size(), 1);
        delete own;
        delete elsewhere;
        settle(400);
    }
};

ZT_WIDGET_TEST_MAIN(ApiImageTest)
#include "ApiImageTest.moc"
