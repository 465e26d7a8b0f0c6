/*
 * Checks which face an ApiImage shows when a test server gives it good, bad, slow or no answers.
 * Each test starts a ServiceDouble, keeps the scope that start() returns and builds the view on
 * it. Replies are scripted by path before the address is set, because setting the address starts
 * the load. The tests then wait on showing() or isLoading() and, where the traffic matters, read
 * the server's log of requests. Two tests run a second DevServer beside the service, so that loads
 * from elsewhere are covered too.
 */
#include "kit/widgets/ApiImage.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QBuffer>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;
using dev::DevServer;
using Showing = ApiImage::Showing;

// The macro specialises a Qt template, so it stands at global scope and names the type in full.
Q_DECLARE_METATYPE(zt::ApiImage::Showing)

namespace {

// Encodes a real 4 by 3 PNG in memory, so the tests need no picture file. The 403, 404 and 503
// replies carry these bytes too, which shows that a valid picture does not rescue a failed status.
QByteArray pngBytes()
{
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    // The buffer writes straight into bytes. With no file name to go by, save() has to be told the
    // format.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The line break before the XML declaration is deliberate data: strict XML allows nothing there,
// so rows that expect a vector also need the leading blank to be tolerated.
const QByteArray kSvg = "\n<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                        "viewBox=\"0 0 10 10\"><rect width=\"10\" height=\"10\"/></svg>";

CannedReply png()
{
    return CannedReply::text(200, pngBytes(), "image/png");
}

// Requests that reached a server on that path.
QList<dev::ReceivedRequest> requestsOn(DevServer& server, const QString& path)
{
    // The match is exact and includes the leading slash: callers pass "/old.png" here but
    // "old.png" to url().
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
    // qWait() keeps the event loop running, so a late answer is still delivered and handled during
    // the pause. A plain sleep would hold it back and the test would miss it.
    QTest::qWait(ms);
}

} // namespace

class ApiImageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blankAddressShowsTheFallbackAndSendsNothing()
    {
        // Two spaces count as no address. The fallback must show at once, without a loading phase,
        // although a placeholder is set as well.
        ServiceDouble service;
        auto scope = service.start();
        // Drops whatever was logged during start(), so that the empty log at the end speaks for
        // the image alone.
        service.server().clearReceived();
        auto* fallback = new QLabel("none");
        ApiImage image(*scope, "  ");
        image.setFallback(fallback);
        image.setPlaceholder(new QLabel("wait"));
        QCOMPARE(image.showing(), Showing::fallback);
        QVERIFY(!image.isLoading());
        // isHidden() tells whether the label itself was hidden. isVisible() would be false in any
        // case, as the image is never shown on screen.
        QVERIFY(!fallback->isHidden());
        settle();
        QVERIFY(service.server().received().isEmpty());
    }

    void whatArrivesDecidesWhatShows_data()
    {
        // The body outweighs both the address and the declared type: an SVG at "logo.PNG" sent as
        // image/png is drawn as a vector, while PNG bytes at "LOGO.SVG.png" stay a raster.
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
        QTest::newRow("an address with .svg inside: a drawing")
            << "logo.svg.bin" << QVariant::fromValue(CannedReply::text(200, kSvg, "image/png"))
            << Showing::vector;
        QTest::newRow("an address with .SVG over a photo: the photo")
            << "LOGO.SVG.png" << QVariant::fromValue(png()) << Showing::raster;
    }

    // A new key loads the same address again: a logo replaced under its address shows anew.
    void aNewKeyLoadsAgain()
    {
        ServiceDouble service;
        auto scope = service.start();
        int asked = 0;
        service.server().route("GET", "/img/logo.png", [&asked](const dev::ReceivedRequest&) {
            ++asked;
            return png();
        });
        const QString url = service.server().url("img/logo.png").toString();
        ApiImage image(*scope);
        image.setUrl(url, url + "#0");
        QTRY_COMPARE(image.showing(), Showing::raster);
        // Same address and same key, so no second request may follow. Nothing signals that a load
        // did not happen, hence the fixed wait before the count is read.
        image.setUrl(url, url + "#0");
        QTest::qWait(50);
        QCOMPARE(asked, 1);
        image.setUrl(url, url + "#1");
        // The view showed a raster before this call already, so it is the count that proves the
        // second load.
        QTRY_COMPARE(asked, 2);
        QTRY_COMPARE(image.showing(), Showing::raster);
        QCOMPARE(image.key(), url + "#1");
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
        // Waits for the end of loading and not for the expected face, so a wrong face fails at
        // once instead of running into the timeout.
        QTRY_VERIFY(!image.isLoading());
        QCOMPARE(image.showing(), expected);
    }

    void thePlaceholderShowsWhileLoading()
    {
        ServiceDouble service;
        auto scope = service.start();
        // The answer is held back 300 ms, which leaves time to look at the loading state. That
        // state is compared without waiting, so it has to be in place when setUrl() returns.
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
        // Two slow PNG loads, one from each server, are replaced in turn by a quick drawing. Since
        // the old answers would show as a raster and the new one as a vector, a late answer that
        // took over would be seen.
        ServiceDouble service;
        auto scope = service.start();
        DevServer foreign(dev::DevPki::forTests().trusted().serverIdentity());
        QVERIFY(foreign.listen());
        service.server().enqueue("GET", "/old.png", png().delayed(250));
        foreign.enqueue("GET", "/older.png", png().delayed(250));
        service.server().enqueue("GET", "/new.svg", CannedReply::text(200, kSvg));

        ApiImage image(*scope, service.server().url("old.png").toString());
        // The address changes only after the request has reached the server, so there really is a
        // load under way to replace.
        QTRY_COMPARE(requestsOn(service.server(), "/old.png").size(), 1);
        image.setUrl(foreign.url("older.png").toString());
        QTRY_COMPARE(requestsOn(foreign, "/older.png").size(), 1);
        image.setUrl(service.server().url("new.svg").toString());
        QTRY_COMPARE(image.showing(), Showing::vector);
        // 400 ms outlasts the 250 ms delays, so both old answers have had their time before the
        // second look.
        settle(400);
        QCOMPARE(image.showing(), Showing::vector);
        QVERIFY(image.bytes().contains("<svg"));
    }

    void aViewGoneBeforeItsAnswerIsLeftAlone()
    {
        // There is no value to compare at the end: the test passes if the answers to deleted views
        // do no harm.
        ServiceDouble service;
        auto scope = service.start();
        DevServer foreign(dev::DevPki::forTests().trusted().serverIdentity());
        QVERIFY(foreign.listen());
        service.server().enqueue("GET", "/late.png", png().delayed(150));
        foreign.enqueue("GET", "/late.png", png().delayed(150));
        auto* own = new ApiImage(*scope, service.server().url("late.png").toString());
        auto* elsewhere = new ApiImage(*scope, foreign.url("late.png").toString());
        // Both requests must be at their servers before the views go. Deleting earlier could end
        // the loads before anything was sent.
        QTRY_COMPARE(requestsOn(service.server(), "/late.png").size(), 1);
        QTRY_COMPARE(requestsOn(foreign, "/late.png").size(), 1);
        delete own;
        delete elsewhere;
        // The answers are due after 150 ms, so they fall within this pause, when both views are
        // gone.
        settle(400);
    }
};

ZT_WIDGET_TEST_MAIN(ApiImageTest)
#include "ApiImageTest.moc"
