/*
 * Runs the notifier for one device's SMS slots through the real client against a local service
 * double, and checks the state it publishes and the requests it sends. A test queues the replies
 * first, then reads the provider, which starts the first load, and waits until loading ends before
 * it calls a write or a sync. A successful write is followed by another read of the list, while a
 * sync takes the list from its own reply. Failures leave the recipients as they were and put a
 * text into the state.
 */
#include "areas/devices/settings/SmsRecipientsNotifier.h"
#include "api/ApiClients.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/OptionalMetaTypes.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace sms_notifier_test {

const QString kSmsDevice = QStringLiteral("n-41");
// The device id in this path must match kSmsDevice, or the queued replies would not meet the
// requests. Writes append the slot number to it, and the sync appends /refresh.
const QString kSmsList = QStringLiteral("/api/v1/noda/n-41/sms-recipients");

// Wraps the list under "data", the envelope the service double answers with.
QJsonObject smsListOf(const char* json)
{
    return QJsonObject{{"data", jsonValue(json)}};
}

// Starts the scope with a receive timeout of 300 ms on the settings API, so that a reply that
// hangs turns into a failure quickly. The tests without a hanging reply use the plain start().
std::unique_ptr<ProviderScope> smsScaledScope(ServiceDouble& service)
{
    return service.start({deviceSettingsApiProvider.overrideWith([](Ref& ref) {
        return std::make_shared<DeviceSettingsApi>(ref.read(httpClientProvider),
                                                   RequestOptions{.receiveTimeoutMs = 300});
    })});
}

// Reads the provider anew on each call, so a check made after an await sees the state of that
// moment.
const SmsRecipientsState& smsStateOf(ProviderScope& scope)
{
    return scope.read(smsRecipientsProvider(kSmsDevice));
}

// Brings the notifier to a loaded state. The reply is queued before the provider is read, since
// that read sets off the request. This GET stays in the double's record, so later request counts
// include it.
SmsRecipientsNotifier& smsLoaded(ServiceDouble& service, ProviderScope& scope, const char* list)
{
    service.server().enqueue("GET", kSmsList, CannedReply::json(200, smsListOf(list)));
    scope.read(smsRecipientsProvider(kSmsDevice));
    awaitUntil([&] { return !smsStateOf(scope).loading; });
    return scope.notifier(smsRecipientsProvider(kSmsDevice));
}

} // namespace sms_notifier_test

using namespace sms_notifier_test;

// One device's SMS slots against the double over real sockets: the read, the writes through
// their one step and the sync with the device.
class SmsRecipientsNotifierTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setCurrentTexts(AppTextsEn); }

    void theFirstReadIsQueued()
    {
        ServiceDouble service;
        auto scope = service.start();
        service.server().enqueue(
            "GET", kSmsList,
            CannedReply::json(200, smsListOf(R"([{"idx": 5, "phone": "+7"}, {"idx": 1}])")));
        // Reading the provider returns at once with loading set, and the request goes out later,
        // when the event loop runs. That is why no request is recorded yet although the state
        // already says it is loading.
        const SmsRecipientsState& first = scope->read(smsRecipientsProvider(kSmsDevice));
        QVERIFY(first.loading);
        QCOMPARE(first.deviceId, kSmsDevice);
        QVERIFY(service.requestsTo("noda/n-41/sms-recipients").isEmpty());
        QVERIFY(awaitUntil([&] { return !smsStateOf(*scope).loading; }));
        QCOMPARE(smsStateOf(*scope).recipients.size(), 2);
        // Slot 5 came first in the reply, so finding slot 1 in front shows that the list is sorted
        // before it is published.
        QCOMPARE(smsStateOf(*scope).recipients.first().idx, 1);
        QVERIFY(!smsStateOf(*scope).loadError);
    }

    // Refusal, server error, unreadable list and dropped connection all end in the same text;
    // unlike the writes, a read does not word its failure by status.
    void aFailedReadKeepsTheList_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::newRow("401") << CannedReply::json(401, QJsonObject{});
        QTest::newRow("500") << CannedReply::json(500, QJsonObject{});
        QTest::newRow("idx as a text") << CannedReply::json(200, smsListOf(R"([{"idx": "1"}])"));
        QTest::newRow("dropped") << CannedReply::drop();
    }
    void aFailedReadKeepsTheList()
    {
        QFETCH(CannedReply, reply);
        ServiceDouble service;
        auto scope = service.start();
        SmsRecipientsNotifier& sms = smsLoaded(service, *scope, R"([{"idx": 3, "phone": "+1"}])");
        // Several copies are queued so that a request the client repeats meets the same reply
        // again.
        for (int i = 0; i < 4; ++i)
            service.server().enqueue("GET", kSmsList, reply);
        QVERIFY(await(sms.load()));
        QCOMPARE(smsStateOf(*scope).loadError,
                 std::optional<QString>("Failed to load the recipient list"));
        // The one recipient from the first load must survive; a failed reload replaces just the
        // error and the loading flag.
        QCOMPARE(smsStateOf(*scope).recipients.size(), 1);
        QVERIFY(!smsStateOf(*scope).loading);
    }

    // The list is read again before the success text; saving ends only then.
    void aSaveReadsTheListAgainBeforeItsText()
    {
        ServiceDouble service;
        auto scope = service.start();
        SmsRecipientsNotifier& sms = smsLoaded(service, *scope, "[]");
        // The write needs two replies: one for the PUT and one for the list that is read after it.
        service.server().enqueue("PUT", kSmsList + "/4", CannedReply::json(200, QJsonObject{}));
        service.server().enqueue(
            "GET", kSmsList,
            CannedReply::json(200, smsListOf(R"([{"idx": 4, "phone": "+7701"}])")));
        // Records the state at the very moment the success text appears. It stays false if the
        // text comes before the new list, or while saving is still set.
        bool listedBeforeText = false;
        auto watch =
            scope->listen(smsRecipientsProvider(kSmsDevice),
                          [&](const SmsRecipientsState&, const SmsRecipientsState& after) {
                              if (after.message == std::optional<QString>("Recipient saved"))
                                  listedBeforeText = after.recipients.size() == 1 && !after.saving;
                          });
        // The saving flag is set before save() returns, without a turn of the event loop. The
        // second call relies on it: it finds a save running, finishes with false and sends
        // nothing.
        auto saved = sms.save(4, std::nullopt, "+7701", true, 0);
        QVERIFY(smsStateOf(*scope).saving);
        auto second = sms.save(4, QString("x"), "+7", true, 1);
        QVERIFY(await(second));
        QVERIFY(!second.result());
        QVERIFY(await(saved));
        QVERIFY(saved.result());
        QVERIFY(listedBeforeText);
        const auto puts = service.requestsTo("noda/n-41/sms-recipients/4");
        // A single PUT proves the second save was dropped, and the body below holds the values of
        // the first.
        QCOMPARE(puts.size(), 1);
        // A missing name is sent as an explicit null, not left out of the object.
        QCOMPARE(
            puts.first().json(),
            QJsonValue(QJsonObject{
                {"name", QJsonValue::Null}, {"phone", "+7701"}, {"enabled", true}, {"events", 0}}));
        // The first load and the read after the save make two. The PUT to /4 is not among them,
        // since requestsTo separates the list path from the slot path.
        QCOMPARE(service.requestsTo("noda/n-41/sms-recipients").size(), 2);
    }

    // Statuses with a meaning of their own give the same text for a save and a deletion, as the
    // two 409 rows show. For the rest the fallback depends on the action: 500 says "save" in one
    // row and "delete" in the other.
    void aRefusedWriteKeepsTheList_data()
    {
        QTest::addColumn<bool>("deletion");
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<QString>("text");
        QTest::newRow("save 400") << false << CannedReply::json(400, QJsonObject{})
                                  << "Check the recipient's name, phone and events";
        QTest::newRow("save 401") << false << CannedReply::json(401, QJsonObject{})
                                  << "Device authorization error";
        QTest::newRow("save 403") << false << CannedReply::json(403, QJsonObject{})
                                  << "No access to the device";
        QTest::newRow("save 408") << false << CannedReply::json(408, QJsonObject{})
                                  << "The device is unavailable — try again later";
        QTest::newRow("save 409") << false << CannedReply::json(409, QJsonObject{})
                                  << "The device is armed — disarm it to make changes";
        QTest::newRow("save 422") << false << CannedReply::json(422, QJsonObject{})
                                  << "Failed to save the recipient";
        QTest::newRow("save 500") << false << CannedReply::json(500, QJsonObject{})
                                  << "Failed to save the recipient";
        // No answer at all is told apart from a refusal: it gets the connection text and not the
        // save fallback.
        QTest::newRow("save stalled")
            << false << CannedReply::hang() << "No connection to the device — check the connection";
        QTest::newRow("delete 409") << true << CannedReply::json(409, QJsonObject{})
                                    << "The device is armed — disarm it to make changes";
        QTest::newRow("delete 500")
            << true << CannedReply::json(500, QJsonObject{}) << "Failed to delete the recipient";
    }
    void aRefusedWriteKeepsTheList()
    {
        QFETCH(bool, deletion);
        QFETCH(CannedReply, reply);
        QFETCH(QString, text);
        ServiceDouble service;
        auto scope = smsScaledScope(service);
        SmsRecipientsNotifier& sms = smsLoaded(service, *scope, R"([{"idx": 2, "phone": "+1"}])");
        service.server().enqueue(deletion ? "DELETE" : "PUT", kSmsList + "/2", reply);
        auto done = deletion ? sms.deleteRecipient(2) : sms.save(2, QString("A"), "+2", false, 3);
        QVERIFY(await(done, 5000));
        QVERIFY(!done.result());
        QCOMPARE(smsStateOf(*scope).message, std::optional<QString>(text));
        QVERIFY(!smsStateOf(*scope).saving);
        QCOMPARE(smsStateOf(*scope).recipients.size(), 1);
        // Just the initial load is on record, so a failed write does not read the list again and
        // the old recipient stays from before.
        QCOMPARE(service.requestsTo("noda/n-41/sms-recipients").size(), 1);
    }

    void aDeletionGoesAsItsSlotAlone()
    {
        ServiceDouble service;
        auto scope = service.start();
        SmsRecipientsNotifier& sms = smsLoaded(service, *scope, R"([{"idx": 7, "phone": "+1"}])");
        service.server().enqueue("DELETE", kSmsList + "/7", CannedReply::json(200, QJsonObject{}));
        // The empty list here is what removes the recipient from the state: after a deletion the
        // list is read again from the service.
        service.server().enqueue("GET", kSmsList, CannedReply::json(200, smsListOf("[]")));
        auto done = sms.deleteRecipient(7);
        QVERIFY(await(done));
        QVERIFY(done.result());
        QCOMPARE(smsStateOf(*scope).message, std::optional<QString>("Recipient deleted"));
        QVERIFY(smsStateOf(*scope).recipients.isEmpty());
        const auto deletes = service.requestsTo("noda/n-41/sms-recipients/7");
        QCOMPARE(deletes.size(), 1);
        // The slot number in the path is all the request carries; the DELETE has no body.
        QVERIFY(deletes.first().body.isEmpty());
    }

    // The listed column tells the outcomes apart: two entries come from the sync's own reply, one
    // is the list loaded before it. A 408 keeps its own text, while 422 and a stall share the
    // fallback of the sync.
    void theSync_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("listed");
        QTest::newRow("synced") << CannedReply::json(200, smsListOf(R"([{"idx": 0}, {"idx": 1}])"))
                                << "List synced with the device" << 2;
        QTest::newRow("408") << CannedReply::json(408, QJsonObject{})
                             << "The device is unavailable — try again later" << 1;
        QTest::newRow("422") << CannedReply::json(422, QJsonObject{})
                             << "The device did not respond, try again later" << 1;
        QTest::newRow("stalled") << CannedReply::hang()
                                 << "The device did not respond, try again later" << 1;
    }
    void theSync()
    {
        QFETCH(CannedReply, reply);
        QFETCH(QString, text);
        QFETCH(int, listed);
        ServiceDouble service;
        auto scope = smsScaledScope(service);
        SmsRecipientsNotifier& sms = smsLoaded(service, *scope, R"([{"idx": 6}])");
        service.server().enqueue("POST", kSmsList + "/refresh", reply);
        auto done = sms.syncWithDevice();
        // As with saving, the flag is up before the call returns, so the second call below is
        // ignored. The request count at the end, one, confirms it.
        QVERIFY(smsStateOf(*scope).refreshing);
        sms.syncWithDevice();
        // Awaited longer than the 300 ms timeout, so the stalled row has time to fail inside the
        // client first.
        QVERIFY(await(done, 5000));
        QVERIFY(!smsStateOf(*scope).refreshing);
        QCOMPARE(smsStateOf(*scope).message, std::optional<QString>(text));
        QCOMPARE(smsStateOf(*scope).recipients.size(), listed);
        QCOMPARE(service.requestsTo("noda/n-41/sms-recipients/refresh").size(), 1);
    }
};

ZT_TEST_MAIN(SmsRecipientsNotifierTest)
#include "SmsRecipientsNotifierTest.moc"
