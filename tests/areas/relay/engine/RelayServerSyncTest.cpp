/*
 * Runs the relay engine against a double of the server and checks how the two keep receivers,
 * saves, reports and heartbeats in step. A test describes the server's side through SyncBed, loads
 * the configuration, then compares the engine's state, the preferences, the spool folders and the
 * requests the double received. Stored settings go in before the first relay() or load(), because
 * that call builds the engine from them. Two clocks are at work: the minute timers move only with
 * the fake time, while sockets and answers take real time and are awaited with the QTRY macros.
 * Where a test expects nothing to be sent, it waits a short fixed time and then counts.
 */
#include "api/session/AuthNotifier.h"
#include "app/platform/AppSupportFolder.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/relay/RelayController.h"
#include "areas/relay/spool/DeliveryReportLog.h"
#include "areas/relay/spool/SpoolFiles.h"
#include "areas/relay/store/ObjectMappingStore.h"
#include "areas/relay/store/ReceiverCodeTableStore.h"
#include "areas/relay/store/ReceiverStore.h"
#include "areas/relay/store/RelayPrefKeys.h"
#include "areas/relay/store/ServerIdStore.h"
#include "areas/relay/support/ReceiverBuilder.h"
#include "areas/relay/support/TestReceiver.h"
#include "areas/relay/transport/SerialPortListing.h"
#include "areas/relay/validation/ServerAddressCheck.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/DemoAccounts.h"
#include "support/FakeTime.h"
#include "support/LogRecorder.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace relay_sync_test {

// Only answerOnce() puts this prefix on; the paths given to it and to requests() are written
// without it.
const QString kApiPrefix = QStringLiteral("/api/v1/");
// SyncBed stores this id before the engine is built, and manage() describes the same id to the
// server. If the two differed, the engine would ask about a workstation the double had no
// receivers for.
const QString kWorkstation = QStringLiteral("ws-test-1");
const QString kConfigCall = QStringLiteral("cms-relay/config");
const QString kRegisterCall = QStringLiteral("cms-relay/machines/register");

// A receiver's console on loopback that takes connections and says nothing.
struct Listener : TestReceiver
{
    Listener() : TestReceiver(Framing::surgard) {}
};

// One receiver as the server sends it: enabled, on loopback, without link tests.
QJsonObject serverReceiver(const QString& id, int port, const QString& name = {})
{
    // The default name is part of what a later test expects: the log line for a channel that was
    // not started quotes it as «Сервер r-1».
    return QJsonObject{{"id", id},
                       {"name", name.isEmpty() ? QStringLiteral("Сервер ") + id : name},
                       {"enabled", true},
                       {"transport", "tcp"},
                       {"host", "127.0.0.1"},
                       {"port", port},
                       {"protocol", "CONTACT_ID_SURGARD"},
                       {"testEnabled", false}};
}

// Keeps the order of the list, so a comparison with it also checks the order the engine holds the
// receivers in.
QStringList idsOf(const QList<ReceiverConfig>& receivers)
{
    QStringList ids;
    for (const ReceiverConfig& receiver : receivers)
        ids.append(receiver.id);
    return ids;
}

// The engine on the service double with the operator signed in: its own support folder, a fake
// clock for the minute timers, this workstation's id stored, and the serial ports the test lists.
struct SyncBed
{
    // The workstation id and the local receivers are in the preferences before the scope starts,
    // so an engine built later finds them there.
    explicit SyncBed(const QList<ReceiverConfig>& local = {})
    {
        service.preferences()->setString(relaykeys::machineId, kWorkstation);
        ReceiverStore(*service.preferences()).saveReceivers(local);
        auto listing = std::make_shared<SerialPortListing>();
        // The list is read through this at the time of the call, so a test can still set
        // listedPorts after the bed is built. The bed must therefore stay at its address; its
        // destructor and its unique_ptr already rule out moving and copying.
        listing->ports = [this] { return listedPorts; };
        scope = service.start(
            {timeSourceProvider.overrideWithValue(time),
             appSupportFolderProvider.overrideWithValue(std::make_shared<QString>(support.path())),
             serialPortListingProvider.overrideWithValue(listing)});
        service.signIn(*scope, kOperator);
        // Signing in talks to the service as well. Dropping what was received so far lets the
        // tests count only the requests that follow.
        service.server().clearReceived();
    }
    // The scope goes first, while the service, the support folder and the port list the engine
    // works with still exist.
    ~SyncBed() { scope.reset(); }

    // Asking for the engine is enough to start the channels of the locally stored receivers; no
    // configuration load is needed for that.
    RelayController& relay() { return scope->notifier(relayControllerProvider); }
    const RelayState& state() { return relay().state(); }
    // Builds the engine, if it is not yet, and waits for a configuration load to end.
    bool load()
    {
        // True means that the load came to its end, not that the server gave a configuration. The
        // refused registrations pass this check too and are told apart by the notice in the state.
        RelayController& engine = relay();
        return await(engine.loadServerConfig());
    }
    dev::DemoRelay& server() { return service.service().relay(); }
    // Replaces all that the server holds for this workstation. An empty list still makes it a
    // managed one, which is different from not calling this at all: then the engine stays on its
    // local settings.
    void manage(const QJsonArray& receivers)
    {
        server().setWorkstation(kWorkstation, {true, receivers});
    }
    // One reply serves one request to that method and path; after it the double answers by itself
    // again. Two refusals in a row need two calls.
    void answerOnce(const QByteArray& method, const QString& path, const CannedReply& reply)
    {
        service.server().enqueue(method, kApiPrefix + path, reply);
    }
    // Matches the whole path: a save to integrations/travik/srv-1 is not counted under
    // integrations/travik. Requests that got a reply from answerOnce() count as well.
    int requests(const QString& path) { return int(service.requestsTo(path).size()); }
    PreferenceStore& prefs() { return *service.preferences(); }
    // Built on the same support path the engine is given, so reports a test writes here are the
    // ones the engine uploads.
    QString reportFolder(const QString& id) { return spool::reportFolder(support.path(), id); }
    bool connected(const QString& id) { return state().statusFor(id).connected; }

    ServiceDouble service;
    QTemporaryDir support;
    std::shared_ptr<FakeTime> time = std::make_shared<FakeTime>();
    QStringList listedPorts;
    std::unique_ptr<ProviderScope> scope;
};

// The number is padded to two digits, so 7 becomes j-07. Both times are the same moment, as if the
// report had been delivered as soon as it was queued.
DeliveryReport reportOf(int number, const QDateTime& at)
{
    DeliveryReport report;
    report.journalEntryId = QStringLiteral("j-%1").arg(number, 2, 10, QChar(u'0'));
    report.objectNumber = QStringLiteral("1234");
    report.code = QStringLiteral("E130");
    report.queuedAt = at;
    report.deliveredAt = at;
    report.protocol = QStringLiteral("surgard");
    return report;
}

// Keeps the order of the upload, which is what the oldest-first check compares. An upload without
// items gives an empty list.
QStringList journalIdsOf(const QJsonObject& upload)
{
    QStringList ids;
    for (const QJsonValue& item : upload.value("items").toArray())
        ids.append(item["journalEntryId"].toString());
    return ids;
}

} // namespace relay_sync_test

using namespace relay_sync_test;

class RelayServerSyncTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each data row and cleanup() after it. The notices are compared in
    // English, while the log lines the tests search for are Russian under either set of texts.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void anUnknownWorkstationRegistersOnceAndLoadsAgain_data()
    {
        // An invalid registration value leaves the answer to the double, which accepts. The
        // configuration is asked for a second time only after a successful registration, hence 2
        // loads in the first two rows and 1 in the refused ones.
        QTest::addColumn<bool>("stillUnknown");
        QTest::addColumn<QVariant>("registration");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<int>("configLoads");
        QTest::newRow("registered, then not managed")
            << false << QVariant()
            << "No receivers are assigned to this machine — running on "
               "local settings"
            << 2;
        QTest::newRow("still unknown after registering")
            << true << QVariant() << "The workstation is not registered" << 2;
        QTest::newRow("registration refused")
            << false << QVariant::fromValue(CannedReply::text(403, ""))
            << "No access to the integration settings" << 1;
        // The HTTP status is 200 but the envelope carries code 6. That has to count as a refusal,
        // so there is no second load.
        QTest::newRow("registration refused inside a 200 answer")
            << false
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Undefined, 6, "Нет лицензии"))
            << "Could not register the workstation" << 1;
        QTest::newRow("registration without an answer")
            << false << QVariant::fromValue(CannedReply::text(503, "busy"))
            << "Could not register the workstation" << 1;
    }
    void anUnknownWorkstationRegistersOnceAndLoadsAgain()
    {
        QFETCH(bool, stillUnknown);
        QFETCH(QVariant, registration);
        QFETCH(QString, notice);
        QFETCH(int, configLoads);
        Listener console;
        SyncBed bed({ReceiverBuilder::onLoopback("a", console.port())});
        // The double does not know the workstation until it registers; once it does, only an
        // answer of its own keeps it unknown.
        if (stillUnknown) {
            // One 404 for the load before registering and one for the load after it. With a single
            // one the second load would reach the double, which knows the workstation by then.
            bed.answerOnce("GET", kConfigCall, CannedReply::text(404, ""));
            bed.answerOnce("GET", kConfigCall, CannedReply::text(404, ""));
        }
        if (registration.isValid())
            bed.answerOnce("POST", kRegisterCall, registration.value<CannedReply>());
        // Set before the load, since the registration sends it. The value belongs to the whole
        // process and stays after the test, so the heartbeat test sets its own.
        QCoreApplication::setApplicationVersion("3.1.0+7");

        QVERIFY(bed.load());
        QCOMPARE(bed.requests(kConfigCall), configLoads);
        QCOMPARE(bed.requests(kRegisterCall), 1);
        // The machine's details travel in the body; the query has to stay empty.
        QCOMPARE(bed.service.requestsTo(kRegisterCall).first().query.toString(), QString());
        const QJsonObject sent = bed.service.requestsTo(kRegisterCall).first().json().toObject();
        QCOMPARE(sent.value("machineId"), kWorkstation);
        QCOMPARE(sent.value("appVersion"), "3.1.0+7");
        QVERIFY(!sent.value("hostname").toString().isEmpty());

        const RelayState& state = bed.state();
        QCOMPARE(state.machineId, kWorkstation);
        QVERIFY(!state.managedByServer);
        QVERIFY(!state.serverConfigLoading);
        QCOMPARE(state.serverConfigNotice.value_or(QString()), notice);
        // Forwarding goes on on the local settings.
        QCOMPARE(idsOf(state.receivers), QStringList{"a"});
        QTRY_VERIFY(bed.connected("a"));
    }

    void aManagedConfigurationWithoutReceiversStopsEveryChannel()
    {
        Listener first, second;
        SyncBed bed({ReceiverBuilder::onLoopback("a", first.port()),
                     ReceiverBuilder::onLoopback("b", second.port())});
        bed.manage({});
        // Builds the engine without a load, so both channels come up on the local settings first.
        // Otherwise the load would have nothing running to stop.
        bed.relay();
        QTRY_VERIFY(bed.connected("a") && bed.connected("b"));

        QVERIFY(bed.load());
        const RelayState& state = bed.state();
        QVERIFY(state.managedByServer);
        QCOMPARE(state.serverConfigNotice, std::nullopt);
        QVERIFY(state.receivers.isEmpty());
        QCOMPARE(state.selectedReceiverId, std::nullopt);
        QVERIFY(!bed.relay().hasRunningChannel("a"));
        QVERIFY(!bed.relay().hasRunningChannel("b"));
        // The empty list is stored too, so the former local receivers are gone from the
        // preferences and not just from the running state.
        QVERIFY(ReceiverStore(bed.prefs()).loadReceivers().isEmpty());
    }

    void theServersReceiversReplaceTheLocalOnes()
    {
        Listener console, before;
        // Shares its id with a receiver of the server, while "old" exists on this machine alone.
        // Its fields differ from what the server will send, so each comparison shows which side
        // won.
        ReceiverConfig local = ReceiverBuilder::onLoopback("r-1", console.port());
        local.keepaliveEnabled = true;
        local.keepaliveInterval = std::chrono::seconds(30);
        local.keepaliveHex = "AA55";
        local.surgardSpaceBeforeType = false;
        local.surgardTerminator = SurgardTerminator::crlf;
        local.receiverNumber = "07";
        SyncBed bed({ReceiverBuilder::onLoopback("old", before.port()), local});
        // Holds both an override and a fallback the server does not send. The load must replace
        // the table as a whole: merging would leave ALARM_OLD or the 999 fallback behind.
        ReceiverCodeTable table;
        table.overrides.insert("ALARM_OLD", CidCodeRule{120, false, true});
        table.fallback = CidCodeRule{999, false, true};
        ReceiverCodeTableStore(bed.prefs(), "r-1").save(table);

        QJsonObject fromServer = serverReceiver("r-1", console.port(), "С сервера");
        fromServer.insert("receiverNumber", "12");
        fromServer.insert("keepaliveEnabled", false);
        fromServer.insert("surgardTerminator", "none");
        // The key is in small letters and has only a code. The engine stores it as ALARM_FIRE and
        // fills in the two flags, giving the rule {110, false, true} expected below.
        fromServer.insert("cidOverrides", QJsonObject{{"alarm_fire", QJsonObject{{"code", 110}}}});
        // r-2 is put first so that the order can be checked: the engine takes the server's order,
        // not the local one. It has no console of this test behind its port, so only r-1 is
        // awaited as connected.
        bed.manage({serverReceiver("r-2", console.port() + 1), fromServer});
        bed.server().setObjectMapping(
            "r-1", QJsonArray{QJsonObject{{"hubId", "h-1"}, {"objectNumber", "0042"}}});
        // The selected receiver is one the load removes. The selection then has to move to the
        // first of the new list, r-2, instead of keeping an id that no longer exists.
        bed.relay().selectReceiver(QStringLiteral("old"));

        QVERIFY(bed.load());
        const RelayState& state = bed.state();
        QCOMPARE(idsOf(state.receivers), (QStringList{"r-2", "r-1"}));
        const ReceiverConfig taken = state.receivers.at(1);
        QCOMPARE(taken.name, u"С сервера");
        QCOMPARE(taken.receiverNumber, u"12");
        // What the server's form does not carry stays as this machine set it.
        QVERIFY(taken.keepaliveEnabled);
        QCOMPARE(taken.keepaliveInterval, std::chrono::seconds(30));
        QCOMPARE(taken.keepaliveHex, u"AA55");
        QVERIFY(!taken.surgardSpaceBeforeType);
        QCOMPARE(taken.surgardTerminator, SurgardTerminator::crlf);
        QCOMPARE(ReceiverStore(bed.prefs()).loadReceivers(), state.receivers);

        // The server's table, without the fallback rule it does not keep.
        ReceiverCodeTable serverTable;
        serverTable.overrides.insert("ALARM_FIRE", CidCodeRule{110, false, true});
        QCOMPARE(state.codeTableFor("r-1"), serverTable);
        QCOMPARE(ReceiverCodeTableStore(bed.prefs(), "r-1").load(), serverTable);
        // A receiver that came from the server is stored under its own id on both sides. One
        // created here gets a different pair, such as new and srv-1 in the save tests.
        QCOMPARE(ServerIdStore(bed.prefs()).load(),
                 (QMap<QString, QString>{{"r-1", "r-1"}, {"r-2", "r-2"}}));
        QCOMPARE(state.selectedReceiverId, u"r-2");
        // The object number is kept as text, so the leading zeros of 0042 survive; the third value
        // was not sent and stays unset.
        const QList<ObjectMappingEntry> mapping{{"h-1", "0042", std::nullopt}};
        QCOMPARE(state.serverObjectMappings.value("r-1"), mapping);
        QCOMPARE(ObjectMappingStore(bed.prefs(), "r-1", false).load(), mapping);
        QVERIFY(!bed.relay().hasRunningChannel("old"));
        QTRY_VERIFY(bed.connected("r-1"));
    }

    void onlyAReceiverThatChangedRestarts()
    {
        Listener first, second;
        SyncBed bed;
        bed.manage({serverReceiver("r-1", first.port()), serverReceiver("r-2", second.port())});
        QVERIFY(bed.load());
        QTRY_VERIFY(bed.connected("r-1") && bed.connected("r-2"));

        // Only the name of r-1 differs from the first configuration, and that alone is enough to
        // restart its channel.
        bed.manage({serverReceiver("r-1", first.port(), "Новое имя"),
                    serverReceiver("r-2", second.port())});
        QVERIFY(bed.load());
        QCOMPARE(bed.state().receivers.first().name, u"Новое имя");
        // Two connections are the first one and the one after the restart; a count of 1 means the
        // channel was left alone. The second console is checked only after r-1 is back up, not
        // straight after the load.
        QTRY_COMPARE(first.connections(), 2);
        QTRY_VERIFY(bed.connected("r-1"));
        QCOMPARE(second.connections(), 1);
        QVERIFY(bed.connected("r-2"));
    }

    void aConfigurationChangeForAnotherWorkstationIsIgnored_data()
    {
        QTest::addColumn<QVariant>("machineId");
        QTest::addColumn<bool>("reloads");
        // An invalid value stands for a change that names no workstation, which concerns this one
        // too.
        QTest::newRow("another workstation") << QVariant(u"ws-other"_qs) << false;
        QTest::newRow("this workstation") << QVariant(kWorkstation) << true;
        QTest::newRow("every workstation") << QVariant() << true;
    }
    void aConfigurationChangeForAnotherWorkstationIsIgnored()
    {
        QFETCH(QVariant, machineId);
        QFETCH(bool, reloads);
        SyncBed bed;
        QVERIFY(bed.load());
        // Nobody described this workstation to the double, so the first load asks, registers and
        // asks again. The count here is therefore 2, and a reload brings it to 3, because the
        // workstation is known by then.
        const int before = bed.requests(kConfigCall);
        bed.relay().onConfigChanged(
            machineId.isValid() ? std::optional<QString>(machineId.toString()) : std::nullopt);
        // An ignored change leaves the flag down, so this passes at once. For a reload the wait
        // works because the flag is already up when onConfigChanged() returns.
        QTRY_VERIFY(!bed.state().serverConfigLoading);
        QCOMPARE(bed.requests(kConfigCall), before + (reloads ? 1 : 0));
    }

    void aPendingReceiverKeepsItsLocalEditAndIsSavedAfterTheLoad()
    {
        Listener console;
        SyncBed bed;
        bed.manage({serverReceiver("r-1", console.port(), "Как на сервере")});
        QVERIFY(bed.load());

        // Came from the server, so its server id is known and the save goes out as a PUT to that
        // id instead of creating a new receiver.
        ReceiverConfig edited = bed.state().receivers.first();
        edited.name = QStringLiteral("Правка оператора");
        bed.answerOnce("PUT", "integrations/travik/r-1", CannedReply::text(503, "busy"));
        // The future ends normally even though the server refuses. The failure shows only in
        // pendingServerSave and in the notice, and the edit stays in force locally.
        QVERIFY(await(bed.relay().saveEditedReceiver(edited)));
        QCOMPARE(bed.state().pendingServerSave, QSet<QString>{"r-1"});
        QCOMPARE(bed.state().serverSaveNotice, u"Could not save the receiver on the server");
        // Differs from the table the server is about to send, so the check after the load shows
        // that a pending receiver keeps its code table as well as its name.
        ReceiverCodeTable local;
        local.overrides.insert("ALARM_LOCAL", CidCodeRule{130, false, true});
        ReceiverCodeTableStore(bed.prefs(), "r-1").save(local);

        // The server's copy is older than the edit that has not reached it.
        QJsonObject stale = serverReceiver("r-1", console.port(), "Как на сервере");
        stale.insert("cidOverrides", QJsonObject{{"ALARM_SERVER", QJsonObject{{"code", 110}}}});
        bed.manage({stale});
        // The load keeps the local receiver and then sends the pending save, which the double now
        // accepts. The checks below need no further wait: the load's future ends after that save.
        QVERIFY(bed.load());
        QCOMPARE(bed.state().receivers.first().name, u"Правка оператора");
        QCOMPARE(ReceiverCodeTableStore(bed.prefs(), "r-1").load(), local);
        QCOMPARE(bed.server().savedReceivers().value("r-1").value("name"), "Правка оператора");
        QVERIFY(bed.state().pendingServerSave.isEmpty());
        QCOMPARE(bed.state().serverSaveNotice, std::nullopt);
    }

    void aRefusedSaveStaysPendingUntilRetried_data()
    {
        QTest::addColumn<CannedReply>("refusal");
        QTest::addColumn<QString>("notice");
        QTest::newRow("no right to edit")
            << CannedReply::text(403, "") << "No right to edit receivers (CMS_RELAY_MANAGE)";
        // The refusal carries an id all the same. It must not be stored: later saves would then go
        // to srv-77, a receiver the server never created.
        QTest::newRow("a refusal code in a 200 answer")
            << CannedReply::envelope(QJsonObject{{"id", "srv-77"}}, 4, "Лимит")
            << "Could not save the receiver on the server";
        QTest::newRow("a server error")
            << CannedReply::text(503, "busy") << "Could not save the receiver on the server";
    }
    void aRefusedSaveStaysPendingUntilRetried()
    {
        QFETCH(CannedReply, refusal);
        QFETCH(QString, notice);
        SyncBed bed;
        QVERIFY(bed.load());
        // The load has already registered the unknown workstation once, so this is 1, and the
        // registration made by the first save is the second.
        const int registrations = bed.requests(kRegisterCall);
        bed.answerOnce("POST", "integrations/travik", refusal);
        LogRecorder log;
        // Port 0 has no console behind it; the test is about the save and does not wait for a
        // connection.
        QVERIFY(await(bed.relay().addReceiver(ReceiverBuilder::onLoopback("new", 0))));
        QCOMPARE(bed.state().pendingServerSave, QSet<QString>{"new"});
        QCOMPARE(bed.state().serverSaveNotice, notice);
        QCOMPARE(log.matching("не сохранён на сервере").size(), 1);
        QVERIFY(!ServerIdStore(bed.prefs()).load().contains("new"));

        // No server id is known for the receiver, so the retry creates it with another POST. The
        // double accepts this one and answers srv-1.
        QVERIFY(await(bed.relay().pushPendingReceivers()));
        QVERIFY(bed.state().pendingServerSave.isEmpty());
        QCOMPARE(bed.state().serverSaveNotice, std::nullopt);
        QCOMPARE(ServerIdStore(bed.prefs()).load(), (QMap<QString, QString>{{"new", "srv-1"}}));
        const QJsonObject form = bed.server().savedReceivers().value("srv-1");
        QCOMPARE(form.value("companyId"), "c-100");
        // The double numbers its registrations: with one before the save, the form has to carry
        // rm-2, the id from the save's own registration.
        QCOMPARE(form.value("relayMachineId"), QStringLiteral("rm-%1").arg(registrations + 1));
        // The first save registered the machine; the later ones use what it answered.
        QCOMPARE(bed.requests(kRegisterCall), registrations + 1);

        ReceiverConfig renamed = bed.state().receivers.first();
        renamed.name = QStringLiteral("Переименован");
        QVERIFY(await(bed.relay().saveEditedReceiver(renamed)));
        QCOMPARE(bed.server().savedReceivers().value("srv-1").value("name"), "Переименован");
        // The refused creation and the accepted one. The renaming went to the path of srv-1 and
        // does not count here.
        QCOMPARE(bed.requests("integrations/travik"), 2);
    }

    // A new receiver whose first save is still on its way when it is saved again: the server
    // gets it once, and then the later form under the id it gave.
    void aReceiverOnItsWayToTheServerIsCreatedThereOnce_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::newRow("the pending saves pushed, as a configuration load does") << false;
        QTest::newRow("edited meanwhile") << true;
    }
    void aReceiverOnItsWayToTheServerIsCreatedThereOnce()
    {
        QFETCH(bool, edited);
        SyncBed bed;
        QVERIFY(bed.load());
        RelayController& relay = bed.relay();
        const ReceiverConfig added = ReceiverBuilder::onLoopback("new", 0);
        // Deliberately not awaited. The second call below is made before this save has its answer,
        // when the receiver has no server id yet and could be created twice.
        const QFuture<void> adding = relay.addReceiver(added);
        ReceiverConfig renamed = added;
        renamed.name = QStringLiteral("Переименован");
        const QFuture<void> again =
            edited ? relay.saveEditedReceiver(renamed) : relay.pushPendingReceivers();
        QVERIFY(await(adding));
        QVERIFY(await(again));

        // One creation in both rows. The edit waits for the id and follows as a single request to
        // srv-1; the plain push has nothing newer to send and adds none.
        QCOMPARE(bed.requests("integrations/travik"), 1);
        QCOMPARE(bed.server().savedReceivers().keys(), QStringList{"srv-1"});
        QCOMPARE(bed.server().savedReceivers().value("srv-1").value("name").toString(),
                 edited ? renamed.name : added.name);
        QCOMPARE(bed.requests("integrations/travik/srv-1"), edited ? 1 : 0);
        QVERIFY(bed.state().pendingServerSave.isEmpty());
        QCOMPARE(ServerIdStore(bed.prefs()).load(), (QMap<QString, QString>{{"new", "srv-1"}}));
    }

    void aDeletionReachesTheServerOnlyForASavedReceiver_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<QString>("notice");
        const QString kept = QStringLiteral(
            "The receiver was deleted locally but not on the server — it will return on the next "
            "sync");
        QTest::newRow("never saved") << false << QVariant() << QString();
        QTest::newRow("deleted") << true << QVariant() << QString();
        // A receiver the server no longer has is as good as deleted, so the operator sees no
        // notice.
        QTest::newRow("already gone")
            << true << QVariant::fromValue(CannedReply::text(404, "")) << QString();
        QTest::newRow("a refusal code in a 200 answer")
            << true << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null, 3, "Занят"))
            << kept;
        QTest::newRow("a server error")
            << true << QVariant::fromValue(CannedReply::text(502, "")) << kept;
    }
    void aDeletionReachesTheServerOnlyForASavedReceiver()
    {
        QFETCH(bool, saved);
        QFETCH(QVariant, reply);
        QFETCH(QString, notice);
        Listener console;
        SyncBed bed({ReceiverBuilder::onLoopback("a", console.port())});
        if (saved) {
            ServerIdStore(bed.prefs()).save({{"a", "srv-5"}});
            // The server has to know srv-5 for the deletion to succeed, but under another
            // workstation. Had it been given to this one, the load would have made the machine
            // managed and replaced the local receiver "a".
            bed.server().setWorkstation("ws-elsewhere",
                                        {true, QJsonArray{QJsonObject{{"id", "srv-5"}}}});
        }
        if (reply.isValid())
            bed.answerOnce("DELETE", "integrations/travik/srv-5", reply.value<CannedReply>());
        QVERIFY(bed.load());

        QVERIFY(await(bed.relay().deleteReceiver("a")));
        QCOMPARE(bed.requests("integrations/travik/srv-5"), saved ? 1 : 0);
        QCOMPARE(bed.state().serverSaveNotice.value_or(QString()), notice);
        // The link to the server id goes in every row, also when the server refused. The receiver
        // is deleted locally either way, and the notice says it may come back.
        QVERIFY(ServerIdStore(bed.prefs()).load().isEmpty());
        QVERIFY(bed.state().receivers.isEmpty());
    }

    void nothingGoesUpWhileTheWorkstationIsNotManaged()
    {
        Listener console;
        SyncBed bed({ReceiverBuilder::onLoopback("a", console.port())});
        // The report is written before the engine is built, so it is there from the first timer
        // run on.
        DeliveryReportLog reports(bed.reportFolder("a"), *bed.time);
        reports.prepare();
        reports.append(reportOf(1, bed.time->now()));
        QVERIFY(bed.load());
        QTRY_VERIFY(bed.connected("a"));

        bed.time->advanceMs(2 * RelayController::serverTickMs);
        // There is no event to wait for when nothing should happen, so an upload or heartbeat gets
        // a short real time to show up.
        QTest::qWait(50);
        QVERIFY(bed.server().deliveries().isEmpty());
        QVERIFY(bed.server().heartbeats().isEmpty());
        QCOMPARE(spool::countRecords(bed.reportFolder("a")), 1);
    }

    void reportsGoUpFiftyAMinuteOldestFirst()
    {
        Listener console;
        SyncBed bed;
        DeliveryReportLog reports(bed.reportFolder("r-1"), *bed.time);
        reports.prepare();
        // The fake clock stands still in this loop, so all 60 reports have the same time. Their
        // order in the upload cannot come from the time alone.
        for (int i = 0; i < 60; ++i)
            reports.append(reportOf(i, bed.time->now()));
        // Sorts first, and is no JSON: it goes on the first run, with a line.
        QFile broken(bed.reportFolder("r-1") + "/0000000000000000000_00000.json");
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("{");
        broken.close();
        bed.manage({serverReceiver("r-1", console.port())});
        QVERIFY(bed.load());
        QTRY_VERIFY(bed.connected("r-1"));
        LogRecorder log;

        // The first run takes 50 of the 61 files: the broken one, which is dropped, and reports 0
        // to 48, which are sent. That leaves 11 files and an upload of 49 items.
        bed.time->advanceMs(RelayController::serverTickMs);
        QTRY_COMPARE(bed.server().deliveries().size(), 1);
        QTRY_COMPARE(spool::countRecords(bed.reportFolder("r-1")), 11);
        QStringList expected;
        for (int i = 0; i < 49; ++i)
            expected.append(QStringLiteral("j-%1").arg(i, 2, 10, QChar(u'0')));
        const QJsonObject first = bed.server().deliveries().first();
        QCOMPARE(first.value("machineId"), kWorkstation);
        QCOMPARE(first.value("receiverId"), "r-1");
        QCOMPARE(journalIdsOf(first), expected);
        QCOMPARE(log.matching("Битый отчёт о доставке").size(), 1);
        QVERIFY(!broken.exists());

        // The second run sends what is left, j-49 to j-59, which makes 11 items and empties the
        // folder.
        bed.time->advanceMs(RelayController::serverTickMs);
        QTRY_COMPARE(bed.server().deliveries().size(), 2);
        QTRY_COMPARE(spool::countRecords(bed.reportFolder("r-1")), 0);
        QCOMPARE(journalIdsOf(bed.server().deliveries().at(1)).first(), u"j-49");
        QCOMPARE(journalIdsOf(bed.server().deliveries().at(1)).size(), 11);
    }

    void aRefusedUploadKeepsTheReportsForTheNextRun()
    {
        Listener console;
        SyncBed bed;
        DeliveryReportLog reports(bed.reportFolder("r-1"), *bed.time);
        reports.prepare();
        reports.append(reportOf(1, bed.time->now()));
        bed.manage({serverReceiver("r-1", console.port())});
        QVERIFY(bed.load());
        QTRY_VERIFY(bed.connected("r-1"));
        // A refusal the answer hides in its envelope: the reports did not reach the server.
        bed.answerOnce("POST", "cms-relay/deliveries",
                       CannedReply::envelope(QJsonValue::Null, 9, "Квота"));
        LogRecorder log;

        bed.time->advanceMs(RelayController::serverTickMs);
        // The log line marks the end of the failed run. Only then does the count of 1 prove that
        // the report was kept, and only then may the next minute come.
        QTRY_COMPARE(log.matching("Отчёт о доставке не отправлен").size(), 1);
        QCOMPARE(spool::countRecords(bed.reportFolder("r-1")), 1);
        bed.time->advanceMs(RelayController::serverTickMs);
        QTRY_COMPARE(spool::countRecords(bed.reportFolder("r-1")), 0);
        // The request that got the prepared refusal is not among the double's deliveries, so the
        // one counted here is from the second run.
        QCOMPARE(bed.server().deliveries().size(), 1);
    }

    void anUploadStillOnItsWayIsNotStartedAgain()
    {
        Listener console;
        SyncBed bed;
        DeliveryReportLog reports(bed.reportFolder("r-1"), *bed.time);
        reports.prepare();
        for (int i = 0; i < 3; ++i)
            reports.append(reportOf(i, bed.time->now()));
        bed.manage({serverReceiver("r-1", console.port())});
        QVERIFY(bed.load());
        QTRY_VERIFY(bed.connected("r-1"));
        // An envelope without a code is a success, only a late one. The delay runs in real time,
        // so both fake minutes pass before the answer is there.
        bed.answerOnce("POST", "cms-relay/deliveries",
                       CannedReply::envelope(QJsonValue::Null).delayed(300));

        bed.time->advanceMs(RelayController::serverTickMs);
        QTRY_COMPARE(bed.requests("cms-relay/deliveries"), 1);
        // The next minute comes while the server has not answered yet.
        bed.time->advanceMs(RelayController::serverTickMs);
        // The folder empties once the late answer arrives. The wait after it gives a second upload
        // the chance to appear before the requests are counted.
        QTRY_COMPARE(spool::countRecords(bed.reportFolder("r-1")), 0);
        QTest::qWait(50);
        QCOMPARE(bed.requests("cms-relay/deliveries"), 1);
    }

    void aHeartbeatEveryMinuteNamesEveryReceiver()
    {
        SyncBed bed;
        QJsonObject off = serverReceiver("r-off", 9);
        off.insert("enabled", false);
        // One receiver whose port refuses the connection and one that is switched off: neither is
        // ever connected, and both still have to be named.
        bed.manage({serverReceiver("r-closed", ServiceDouble::refusedAddress().port()), off});
        QVERIFY(bed.load());
        // Set after the load, so the heartbeat has to take the version when it is sent.
        QCoreApplication::setApplicationVersion("3.1.0+7");

        // One millisecond short of the period nothing may be sent; the next millisecond brings the
        // first heartbeat.
        bed.time->advanceMs(RelayController::serverTickMs - 1);
        QTest::qWait(20);
        QVERIFY(bed.server().heartbeats().isEmpty());
        bed.time->advanceMs(1);
        QTRY_COMPARE(bed.server().heartbeats().size(), 1);
        const QJsonObject heartbeat = bed.server().heartbeats().first();
        QCOMPARE(heartbeat.value("machineId"), kWorkstation);
        QCOMPARE(heartbeat.value("version"), "3.1.0+7");
        const QJsonArray receivers = heartbeat.value("receivers").toArray();
        QCOMPARE(receivers.size(), 2);
        QCOMPARE(receivers.at(0)["id"], "r-closed");
        // Compared as a whole, since a receiver that is off has fixed values. Times and an error
        // it does not have are sent as null, not left out. For r-closed only the id is checked, as
        // its other values depend on the failed connection.
        QCOMPARE(receivers.at(1).toObject(), (QJsonObject{{"id", "r-off"},
                                                          {"connected", false},
                                                          {"onBackup", false},
                                                          {"queueSize", 0},
                                                          {"sent", 0},
                                                          {"lastSentAt", QJsonValue()},
                                                          {"lastTestAt", QJsonValue()},
                                                          {"lastError", QJsonValue()}}));
        bed.time->advanceMs(RelayController::serverTickMs);
        QTRY_COMPARE(bed.server().heartbeats().size(), 2);
    }

    void aMappingThatCannotBeFetchedKeepsWhatItHad()
    {
        Listener console;
        SyncBed bed({ReceiverBuilder::onLoopback("a", console.port())});
        const QList<ObjectMappingEntry> known{{"h-1", "0001", 1}};
        // Stored before the engine is built. With the fetch refused, this is the only source of
        // the mapping, and it has to appear in the state and stay in the preferences.
        ObjectMappingStore(bed.prefs(), "a", false).save(known);
        bed.answerOnce("GET", "cms-relay/objects/mapping", CannedReply::text(403, ""));
        LogRecorder log;
        QVERIFY(bed.load());
        QCOMPARE(bed.state().serverObjectMappings.value("a"), known);
        QCOMPARE(ObjectMappingStore(bed.prefs(), "a", false).load(), known);
        QCOMPARE(log.matching("Номера объектов «Пульт a» недоступны").size(), 1);
    }

    // The server chooses the address of the receivers it holds: the console opens only ports
    // this machine lists and hosts that are names or addresses.
    void aServerChosenAddressIsOpenedOnlyWhenItIsOne_data()
    {
        // The address holds the keys laid over a normal receiver. An empty refusal means that the
        // channel has to start.
        QTest::addColumn<QJsonObject>("address");
        QTest::addColumn<QString>("refusal");
        const auto port = [](const QString& name) {
            return QJsonObject{{"transport", "serial"},
                               {"serial", QJsonObject{{"portName", name}, {"baudRate", 9600}}}};
        };
        const auto host = [](const QString& name) { return QJsonObject{{"host", name}}; };
        const QString notListed =
            QStringLiteral("COM port %1 is not among this computer's ports — the channel was not "
                           "opened");
        const QString notAName = QStringLiteral(
            "Address %1 is neither a host name nor an IP address — the channel was not opened");
        QTest::newRow("a listed port") << port("/dev/ttyTEST0") << QString();
        QTest::newRow("a port this machine does not list")
            << port("/dev/ttyS9") << notListed.arg("/dev/ttyS9");
        // The name is compared as it is written and not resolved, so another spelling of a listed
        // port is refused.
        QTest::newRow("a path that leads to a listed port")
            << port("/dev/../dev/ttyTEST0") << notListed.arg("/dev/../dev/ttyTEST0");
        QTest::newRow("a terminal") << port("/dev/pts/4242") << notListed.arg("/dev/pts/4242");
        QTest::newRow("a file") << port("/etc/passwd") << notListed.arg("/etc/passwd");
        QTest::newRow("a host name") << host("localhost") << QString();
        QTest::newRow("an IPv6 address") << host("::1") << QString();
        QTest::newRow("a URL") << host("http://127.0.0.1:9/x")
                               << notAName.arg("http://127.0.0.1:9/x");
        QTest::newRow("a path") << host("/run/receiver.sock") << notAName.arg("/run/receiver.sock");
        QTest::newRow("a host with its port")
            << host("127.0.0.1:9000") << notAName.arg("127.0.0.1:9000");
        // The main address is a good one here. A bad backup address alone keeps the whole channel
        // from starting.
        QTest::newRow("a backup address that is a URL")
            << QJsonObject{{"backupHost", "https://backup/"}, {"backupPort", 9001}}
            << notAName.arg("https://backup/");
    }
    void aServerChosenAddressIsOpenedOnlyWhenItIsOne()
    {
        QFETCH(QJsonObject, address);
        QFETCH(QString, refusal);
        Listener console;
        SyncBed bed;
        bed.listedPorts = {"/dev/ttyS0", "/dev/ttyTEST0"};
        QJsonObject receiver = serverReceiver("r-1", console.port());
        // Replaces keys the receiver already has, such as transport or host, and adds the others,
        // such as backupHost.
        for (auto it = address.begin(); it != address.end(); ++it)
            receiver.insert(it.key(), it.value());
        bed.manage({receiver});
        LogRecorder log;
        QVERIFY(bed.load());

        // Asks only whether the channel was started. The accepted rows need not connect, as the
        // listed serial port is just a name in a list.
        QCOMPARE(bed.relay().hasRunningChannel("r-1"), refusal.isEmpty());
        if (refusal.isEmpty())
            return;
        // The same text goes to the receiver's own status and to the engine's start error.
        QCOMPARE(bed.state().statusFor("r-1").lastError, refusal);
        QCOMPARE(bed.state().startError, refusal);
        QCOMPARE(log.matching("не запущена").size(), 1);
        QVERIFY2(
            log.matching("не запущена").first().startsWith("Связка «Сервер r-1» не запущена: "),
            qPrintable(log.matching("не запущена").first()));
        // Nothing made a folder for a channel that never started.
        QVERIFY(!QFileInfo::exists(spool::spoolFolder(bed.support.path(), "r-1")));
    }

    void aReceiverKeptOnThisMachineOpensItsOwnPort()
    {
        ReceiverConfig local = ReceiverBuilder::onLoopback("a", 0);
        local.transport = RelayTransportKind::serial;
        // listedPorts is left empty, so the check for receivers held by the server would refuse
        // this name. For a receiver configured on this machine the channel starts regardless.
        local.serial.portName = "/dev/ttyTYPED0";
        SyncBed bed({local});
        QVERIFY(bed.load());
        QTRY_VERIFY(bed.relay().hasRunningChannel("a"));
    }

    void hostNamesAndAddresses_data()
    {
        // Calls the check directly, without an engine, to cover the spellings that the channel
        // test does not go through.
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("a name") << "receiver.example.lan" << true;
        QTest::newRow("a name ending in a dot") << "receiver.example.lan." << true;
        QTest::newRow("an international name") << "пульт.охрана.kz" << true;
        QTest::newRow("IPv4") << "10.0.0.7" << true;
        QTest::newRow("IPv6") << "fe80::1" << true;
        // Blanks around an address are accepted, while one inside a name is refused further down.
        QTest::newRow("blanks around it") << "  10.0.0.7 " << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("a URL") << "tcp://10.0.0.7" << false;
        QTest::newRow("credentials") << "user@10.0.0.7" << false;
        QTest::newRow("a query") << "host?x=1" << false;
        QTest::newRow("a blank inside") << "my host" << false;
        QTest::newRow("an empty label") << "a..b" << false;
        QTest::newRow("a label starting with a hyphen") << "-a.b" << false;
        // DNS allows at most 63 characters in a label, so 64 is the first length that has to fail.
        QTest::newRow("a label of 64 characters") << QString(64, u'a') + ".lan" << false;
        QTest::newRow("IPv6 in brackets") << "[::1]" << false;
    }
    void hostNamesAndAddresses()
    {
        QFETCH(QString, host);
        QFETCH(bool, accepted);
        QCOMPARE(isHostNameOrAddress(host), accepted);
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so the output of moc has to be included
// after it; without that its meta-object and slots would not link.
ZT_TEST_MAIN(RelayServerSyncTest)
#include "RelayServerSyncTest.moc"
