/*
 * Feeds live messages as JSON text to the channel handlers through a signed-in fixture and checks
 * which banners come out. A repeated CONNECTED keeps a single banner and restarts its time, while
 * ERROR messages stay apart as separate banners. Both tests move the clock by hand, so expiry is
 * checked without waiting for it.
 */
#include "api/live/ChannelLiveHandlers.h"
#include "l10n/AppTexts.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

class ChannelLiveHandlersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void connectedAgainRestartsTheOneBannersSixSeconds()
    {
        SignedIn f({.live = channelLiveHandlers(), .stillTime = true});
        f.deliver("{\"type\":\"CONNECTED\"}");
        f.time->advanceMs(4000);
        f.deliver("{\"type\":\"CONNECTED\"}");
        QCOMPARE(f.banners().size(), 1);
        QCOMPARE(f.banners().first().title.text(), u"Connected");
        // The second CONNECTED came at 4000 ms, so the banner is due at 10000 ms. At 4000 + 5999 =
        // 9999 it has outlived the first deadline of 6000, and one more millisecond removes it.
        f.time->advanceMs(5999);
        QCOMPARE(f.banners().size(), 1);
        f.time->advanceMs(1);
        QVERIFY(f.banners().isEmpty());
    }

    void everyServerErrorGetsAModalBannerOfItsOwnForTenSeconds()
    {
        SignedIn f({.live = channelLiveHandlers(), .stillTime = true});
        f.deliver("{\"type\":\"ERROR\",\"message\":\"internal details\"}", "1-0");
        f.deliver("{\"type\":\"ERROR\"}", "1-1");
        const QList<AppBanner> shown = f.banners();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].id, u"1-0");
        QCOMPARE(shown[1].id, u"1-1");
        QCOMPARE(shown[0].variant, WsToastVariant::modal);
        QCOMPARE(shown[0].title.text(), u"Server error");
        // The server's own "internal details" must not appear here; the banner shows a fixed text.
        QCOMPARE(shown[0].text.text(), u"Reload the page or reconnect.");
        QCOMPARE(shown[0].actions.size(), 1);
        QCOMPARE(shown[0].actions.first().label.text(), u"Close");
        f.time->advanceMs(serverErrorBannerMs);
        QVERIFY(f.banners().isEmpty());
    }
};

ZT_TEST_MAIN(ChannelLiveHandlersTest)
#include "ChannelLiveHandlersTest.moc"
