/*
 * Delivers raw JSON messages to a signed-in session that runs the devices' live handlers, then
 * checks what they leave behind: a banner, a log line or the objects subscription flag. The clock
 * stands still, so a banner expires only when a test advances the time.
 */
#include "areas/devices/DevicesLive.h"
#include "app/banners/BannerNotifier.h"
#include "areas/devices/ObjectsSubscriptionNotifier.h"
#include "l10n/AppTexts.h"
#include "support/LogRecorder.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

class DevicesLiveTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The current texts are shared by the whole process, so each test sets English and cleanup
    // puts Russian back.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void deviceErrorsNameTheDeviceAndCode_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("logged");
        const QString sentence =
            QStringLiteral("The device did not complete the request. Try again later.");
        QTest::newRow("device and code")
            << "{\"type\":\"NODA_ERROR\",\"deviceId\":\"D-7\",\"code\":42,\"message\":\"busy\"}"
            << "D-7 · " + sentence + " · code: 42"
            << "NODA-ошибка устройства D-7 code=42: busy";
        // A missing code drops its whole part from the banner, separator included, while the log
        // line keeps the empty slot "code=". The log wording stays Russian although the texts are
        // English.
        QTest::newRow("no code") << "{\"type\":\"NODA_ERROR\",\"deviceId\":\"D-7\"}"
                                 << "D-7 · " + sentence << "NODA-ошибка устройства D-7 code=: ";
        QTest::newRow("neither") << "{\"type\":\"NODA_ERROR\",\"message\":\"x\"}" << sentence
                                 << "NODA-ошибка устройства  code=: x";
    }

    void deviceErrorsNameTheDeviceAndCode()
    {
        QFETCH(QString, message);
        QFETCH(QString, text);
        QFETCH(QString, logged);
        SignedIn f({.live = devicesLiveHandlers(), .stillTime = true});
        LogRecorder log;
        f.deliver(message.toUtf8(), "5-3");
        // A mismatch here leaves the test, so first() is never called on an empty list.
        QCOMPARE(f.banners().size(), 1);
        const AppBanner banner = f.banners().first();
        // The banner takes its id from the second argument of deliver.
        QCOMPARE(banner.id, u"5-3");
        QCOMPARE(banner.title.text(), u"Device error");
        QCOMPARE(banner.text.text(), text);
        QCOMPARE(banner.variant, WsToastVariant::quiet);
        QCOMPARE(banner.color, std::optional<quint32>(0xFF60A5FA));
        // The full list of matches is compared, so logging the error twice would fail too.
        QCOMPARE(log.matching(QStringLiteral("NODA-")), QStringList{logged});
        f.time->advanceMs(deviceErrorBannerMs);
        QVERIFY(f.banners().isEmpty());
    }

    void aDeviceErrorIsDroppedWhileQuietBannersAreMuted()
    {
        SignedIn f({.live = devicesLiveHandlers(), .stillTime = true});
        // Muting has to come before the delivery, since the test is about a banner that never
        // appears.
        f.scope->notifier(bannerProvider).setQuietMuted(true);
        f.deliver("{\"type\":\"NODA_ERROR\",\"deviceId\":\"D-7\"}");
        QVERIFY(f.banners().isEmpty());
    }

    void theObjectsSubscriptionIsConfirmedByTheServer()
    {
        SignedIn f({.live = devicesLiveHandlers(), .stillTime = true});
        f.deliver("{\"type\":\"OBJECTS_CHANGED_SUBSCRIBED\"}");
        QVERIFY(f.scope->read(objectsSubscriptionProvider));
        // The channel's hook for a lost stream takes it back.
        objectsSubscriptionLost(*f.scope);
        QVERIFY(!f.scope->read(objectsSubscriptionProvider));
    }
};

ZT_TEST_MAIN(DevicesLiveTest)
#include "DevicesLiveTest.moc"
