/*
 * Runs the OPV setting through its whole path, from JSON parsing to loading, editing and saving,
 * against a test server that replies with canned answers. loadedOpv queues the GET reply and waits
 * for the load to end; a test then edits through the notifier, queues a PUT reply, calls save and
 * waits for its future before reading the state and the received requests. Replies must be queued
 * before the step that sends the request. Tests that need the service create their own
 * ServiceDouble and scope, so nothing but the constants and the text table carries over between
 * rows.
 */
#include "api/ApiClients.h"
#include "api/envelope/JsonShapeFailure.h"
#include "areas/devices/settings/OpvRestoreNotifier.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/RecordedRequests.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace opv_restore_test {

const QString kOpvDevice = QStringLiteral("n-44");
// Repeats the device id from kOpvDevice, so change the two together. The requestsTo calls below
// spell out the tail of this path as well.
const QString kOpvPath = QStringLiteral("/api/v1/noda/n-44/opv-restore");

// The baseline that edits are compared with: restore off and a cutoff of 15. The change tables and
// the checks for returned edits depend on these two values, so changing them here alters which
// rows count as changed.
const QJsonObject kOpvMirror{{"restore", false},
                             {"cutoffMinutes", 15},
                             {"updatedAt", "2026-03-02T09:15:00Z"},
                             {"updatedBy", "Aigerim"}};

// Also serves the failing loads, because it waits for loading to become false and not for success.
// The reply is queued before the provider is first read, as that read is the only step here that
// can set off the GET.
OpvRestoreNotifier& loadedOpv(ProviderScope& scope, ServiceDouble& service,
                              const CannedReply& mirror = CannedReply::envelope(kOpvMirror))
{
    service.server().enqueue("GET", kOpvPath, mirror);
    scope.read(opvRestoreProvider(kOpvDevice));
    awaitUntil([&] { return !scope.read(opvRestoreProvider(kOpvDevice)).loading; });
    return scope.notifier(opvRestoreProvider(kOpvDevice));
}

// Tests that hold on to this reference fetch it after their last edit or save, so they do not
// depend on whether an update replaces the state object.
const OpvRestoreState& opvState(ProviderScope& scope)
{
    return scope.read(opvRestoreProvider(kOpvDevice));
}

} // namespace opv_restore_test

using namespace opv_restore_test;

// The OPV output's hold and cutoff: the mirror read strictly, the edits, and a write of only
// what changed that puts the edits back when it fails.
class OpvRestoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Once for the whole class is enough, since no test here switches the language and the
    // compared messages are all English.
    void initTestCase() { setCurrentTexts(AppTextsEn); }

    void theMirrorReads_data()
    {
        // When fails is true the remaining columns are fillers: the read throws before they are
        // compared.
        QTest::addColumn<QJsonObject>("mirror");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<int>("cutoff");
        QTest::addColumn<bool>("timed");
        QTest::addColumn<bool>("named");
        QTest::newRow("whole") << kOpvMirror << false << 15 << true << true;
        QTest::newRow("empty: factory values") << QJsonObject{} << false << 0 << false << false;
        // Out-of-range numbers are clamped into 0 to 255 rather than refused, so 300 becomes 255
        // and -5 becomes 0.
        QTest::newRow("300 held at 255")
            << QJsonObject{{"cutoffMinutes", 300}} << false << 255 << false << false;
        QTest::newRow("-5 held at 0")
            << QJsonObject{{"cutoffMinutes", -5}} << false << 0 << false << false;
        // The fraction is dropped, not rounded: 20.9 gives 20.
        QTest::newRow("a fraction cut")
            << QJsonObject{{"cutoffMinutes", 20.9}} << false << 20 << false << false;
        // The time is the lenient field: text that does not parse, or a number as in the next row,
        // leaves it empty without failing the read, and the author next to it is still kept.
        QTest::newRow("a malformed time is none")
            << QJsonObject{{"updatedAt", "yesterday"}, {"updatedBy", "A"}} << false << 0 << false
            << true;
        QTest::newRow("a time of another kind is none")
            << QJsonObject{{"updatedAt", 1700000000}} << false << 0 << false << false;
        // An explicit null is treated like a missing key, so this row gives the same result as the
        // empty object.
        QTest::newRow("nulls") << QJsonObject{{"restore", QJsonValue::Null},
                                              {"cutoffMinutes", QJsonValue::Null},
                                              {"updatedBy", QJsonValue::Null}}
                               << false << 0 << false << false;
        // For the cutoff, restore flag and author, a value of the wrong JSON type is an error.
        // Even "15", which could be converted, is refused.
        QTest::newRow("cutoff a text fails")
            << QJsonObject{{"cutoffMinutes", "15"}} << true << 0 << false << false;
        QTest::newRow("restore a number fails")
            << QJsonObject{{"restore", 1}} << true << 0 << false << false;
        QTest::newRow("author a number fails")
            << QJsonObject{{"updatedBy", 7}} << true << 0 << false << false;
    }
    void theMirrorReads()
    {
        QFETCH(QJsonObject, mirror);
        QFETCH(bool, fails);
        QFETCH(int, cutoff);
        QFETCH(bool, timed);
        QFETCH(bool, named);
        // Both outcomes are checked: a read that should have thrown stops at QVERIFY(!fails), and
        // an unexpected throw stops in the handler. The restore flag is not compared here;
        // aLoadFillsTheEdits covers it.
        try {
            const OpvRestoreSetting setting = readOpvRestoreSetting(mirror);
            QVERIFY(!fails);
            QCOMPARE(setting.cutoffMinutes, cutoff);
            QCOMPARE(setting.updatedAt.has_value(), timed);
            QCOMPARE(setting.updatedBy.has_value(), named);
        } catch (const JsonShapeFailure&) {
            QVERIFY(fails);
        }
    }

    void aLoadFillsTheEdits()
    {
        ServiceDouble service;
        auto scope = service.start();
        // Sends true and 30 so that the result cannot be confused with the baseline's false and 15
        // or with the cutoff of 0 that an empty object gives.
        loadedOpv(*scope, service,
                  CannedReply::envelope(QJsonObject{{"restore", true}, {"cutoffMinutes", 30}}));
        const OpvRestoreState& state = opvState(*scope);
        QVERIFY(state.applied);
        QVERIFY(state.restore);
        QCOMPARE(state.cutoffMinutes, 30);
        // After a load the edits equal the applied setting, so there is nothing to save yet.
        QVERIFY(!state.isDirty());
    }

    void aFailedLoadSaysSo_data()
    {
        // Error statuses and unreadable bodies must end the same way. The last two rows answer
        // with content the reader cannot accept, a bare list and a text where a flag belongs.
        QTest::addColumn<CannedReply>("reply");
        QTest::newRow("404") << CannedReply::json(404, QJsonObject{});
        QTest::newRow("500") << CannedReply::json(500, QJsonObject{});
        QTest::newRow("a list") << CannedReply::json(200, QJsonArray{kOpvMirror});
        QTest::newRow("a wrong kind") << CannedReply::envelope(QJsonObject{{"restore", "yes"}});
    }
    void aFailedLoadSaysSo()
    {
        QFETCH(CannedReply, reply);
        ServiceDouble service;
        auto scope = service.start();
        loadedOpv(*scope, service, reply);
        QCOMPARE(opvState(*scope).loadError,
                 std::optional<QString>("Failed to load the OPV setting"));
        QVERIFY(!opvState(*scope).applied);
        // With no applied setting there is nothing to compare the edits with, and the state must
        // then report itself as not dirty.
        QVERIFY(!opvState(*scope).isDirty());
    }

    void theCutoffIsHeld_data()
    {
        // The setter keeps to the same 0 to 255 range as the reader, so an edit cannot hold a
        // value that a later read would change.
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("held");
        QTest::newRow("300") << 300 << 255;
        QTest::newRow("255") << 255 << 255;
        QTest::newRow("-5") << -5 << 0;
        QTest::newRow("90") << 90 << 90;
    }
    void theCutoffIsHeld()
    {
        QFETCH(int, given);
        QFETCH(int, held);
        ServiceDouble service;
        auto scope = service.start();
        OpvRestoreNotifier& opv = loadedOpv(*scope, service);
        // Drops the GET made by the load, so that the emptiness check below sees only what the
        // setter might send.
        service.server().clearReceived();
        opv.setCutoffMinutes(given);
        QCOMPARE(opvState(*scope).cutoffMinutes, held);
        // A change is only the state's until Save.
        QVERIFY(service.server().received().isEmpty());
    }

    // Only what differs from the mirror is sent, with the device's 40 s.
    void onlyTheChangedKeysGo_data()
    {
        QTest::addColumn<bool>("restore");
        QTest::addColumn<int>("cutoff");
        QTest::addColumn<QJsonObject>("body");
        // Both setters are called for each row, so this one sets the cutoff to the 15 it already
        // has. That must not put cutoffMinutes in the body: the comparison is by value, not by
        // which setter ran.
        QTest::newRow("the box alone") << true << 15 << QJsonObject{{"restore", true}};
        QTest::newRow("the slider alone") << false << 40 << QJsonObject{{"cutoffMinutes", 40}};
        // A cutoff of 0 is a real change from 15 and must be sent as 0, not left out as if it were
        // empty.
        QTest::newRow("both") << true << 0 << QJsonObject{{"restore", true}, {"cutoffMinutes", 0}};
    }
    void onlyTheChangedKeysGo()
    {
        QFETCH(bool, restore);
        QFETCH(int, cutoff);
        QFETCH(QJsonObject, body);
        ServiceDouble service;
        auto scope = service.start();
        OpvRestoreNotifier& opv = loadedOpv(*scope, service);
        // Records requests on the client side, because the receive timeout is a client option that
        // the server cannot see.
        auto recorded = RecordedRequests::on(scope->read(httpClientProvider));
        opv.setRestore(restore);
        opv.setCutoffMinutes(cutoff);
        QVERIFY(opvState(*scope).isDirty());
        // Builds the answer a panel would give: the baseline with the sent keys laid over it. The
        // different author added below shows that the applied setting is taken from the reply, not
        // from the local edits.
        QJsonObject answered = kOpvMirror;
        for (auto it = body.constBegin(); it != body.constEnd(); ++it)
            answered.insert(it.key(), it.value());
        answered.insert("updatedBy", "Dana");
        service.server().enqueue("PUT", kOpvPath, CannedReply::envelope(answered));
        auto saved = opv.save();
        QVERIFY(await(saved));
        QVERIFY(saved.result());
        const auto puts = service.requestsTo("noda/n-44/opv-restore");
        // The list also contains the GET from the load, so the PUT is the last entry.
        QCOMPARE(puts.last().method, QByteArray("PUT"));
        QCOMPARE(puts.last().json(), QJsonValue(body));
        QCOMPARE(recorded->requests().last().receiveTimeoutMs, std::optional<int>(40000));
        const OpvRestoreState& state = opvState(*scope);
        QCOMPARE(state.message, std::optional<QString>("Setting applied by the panel"));
        QCOMPARE(state.applied->updatedBy, std::optional<QString>("Dana"));
        QVERIFY(!state.isDirty());
    }

    void nothingChangedSendsNothing()
    {
        ServiceDouble service;
        auto scope = service.start();
        OpvRestoreNotifier& opv = loadedOpv(*scope, service);
        // Each field is changed and then put back to its baseline value. The state must end up
        // clean, which a simple "was touched" flag would get wrong.
        opv.setRestore(true);
        opv.setCutoffMinutes(99);
        opv.setRestore(false);
        opv.setCutoffMinutes(15);
        QVERIFY(!opvState(*scope).isDirty());
        service.server().clearReceived();
        auto saved = opv.save();
        QVERIFY(await(saved));
        // Saving without changes still returns a future that finishes, but its result is false and
        // no request goes out.
        QVERIFY(!saved.result());
        QVERIFY(service.server().received().isEmpty());
    }

    void aFailedWriteTurnsTheEditsBack_data()
    {
        // 401 and 403 share one text, while 404, 408 and 409 each have their own. The other rows
        // all fall back to the general failure text.
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<QString>("text");
        QTest::newRow("401") << CannedReply::json(401, QJsonObject{})
                             << "Not enough rights to change the OPV setting";
        QTest::newRow("403") << CannedReply::json(403, QJsonObject{})
                             << "Not enough rights to change the OPV setting";
        QTest::newRow("404") << CannedReply::json(404, QJsonObject{}) << "Panel not found";
        QTest::newRow("408") << CannedReply::json(408, QJsonObject{})
                             << "The panel did not answer - the setting was not applied";
        QTest::newRow("409") << CannedReply::json(409, QJsonObject{})
                             << "Disarm the panel to change this setting";
        QTest::newRow("422") << CannedReply::json(422, QJsonObject{})
                             << "Failed to apply the OPV setting";
        QTest::newRow("500") << CannedReply::json(500, QJsonObject{})
                             << "Failed to apply the OPV setting";
        // A success status is not enough: if the body cannot be read as a setting, the write
        // counts as failed and the edits go back.
        QTest::newRow("a 200 that is no setting")
            << CannedReply::json(200, QJsonArray{}) << "Failed to apply the OPV setting";
        QTest::newRow("a setting of the wrong kind")
            << CannedReply::envelope(QJsonObject{{"cutoffMinutes", "9"}})
            << "Failed to apply the OPV setting";
    }
    void aFailedWriteTurnsTheEditsBack()
    {
        QFETCH(CannedReply, reply);
        QFETCH(QString, text);
        ServiceDouble service;
        auto scope = service.start();
        OpvRestoreNotifier& opv = loadedOpv(*scope, service);
        // Both fields are moved away from the baseline, so the checks at the end can tell restored
        // values from untouched ones.
        opv.setRestore(true);
        opv.setCutoffMinutes(60);
        service.server().enqueue("PUT", kOpvPath, reply);
        auto saved = opv.save();
        // The saving flag must already be set when save returns, before any reply arrives; this is
        // what lets the second call be turned away.
        QVERIFY(opvState(*scope).saving);
        // A second save while the first runs sends nothing.
        auto second = opv.save();
        QVERIFY(await(second));
        QVERIFY(!second.result());
        QVERIFY(await(saved));
        QVERIFY(!saved.result());
        const OpvRestoreState& state = opvState(*scope);
        QCOMPARE(state.message, std::optional<QString>(text));
        QVERIFY(!state.saving);
        // Back to the baseline's false and 15 from the edited true and 60.
        QVERIFY(!state.restore);
        QCOMPARE(state.cutoffMinutes, 15);
        // One GET from the load plus one PUT. A third entry would mean that the second save had
        // reached the server.
        QCOMPARE(service.requestsTo("noda/n-44/opv-restore").size(), 2);
    }

    void noConnectionSaysSo()
    {
        ServiceDouble service;
        auto scope = service.start();
        OpvRestoreNotifier& opv = loadedOpv(*scope, service);
        opv.setCutoffMinutes(1);
        // Closed only after the load, so the baseline is in place and the write alone fails. With
        // no status code to go by, the message differs from those in the table above, but the edit
        // is turned back in the same way, from 1 to 15.
        service.server().close();
        auto saved = opv.save();
        QVERIFY(await(saved));
        QVERIFY(!saved.result());
        QCOMPARE(opvState(*scope).message, std::optional<QString>("No connection to the server"));
        QCOMPARE(opvState(*scope).cutoffMinutes, 15);
    }
};

// As the test class is defined in this .cpp, the .moc include has to follow it.
ZT_TEST_MAIN(OpvRestoreTest)
#include "OpvRestoreTest.moc"
