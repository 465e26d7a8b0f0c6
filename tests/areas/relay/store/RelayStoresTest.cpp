/*
 * Checks how relay settings pass through a preference store: what a save writes, what a load
 * returns, and what a load makes of damaged or oddly typed values. Tests that touch storage build
 * their own in-memory PreferenceStore, seed it through a store object or with raw text under a
 * key, and then compare the loaded values. Where an entry is dropped, a log recorder shows whether
 * the drop was silent or warned about. The workstation tests need no preferences, but one of them
 * changes process-wide environment variables and puts them back.
 */
#include "app/log/AppLogger.h"
#include "app/prefs/PreferenceStoreProvider.h"
#include "areas/relay/store/CidCatalogStore.h"
#include "areas/relay/store/MachineIdStore.h"
#include "areas/relay/store/ObjectMappingStore.h"
#include "areas/relay/store/ReceiverCodeTableStore.h"
#include "areas/relay/store/ReceiverStore.h"
#include "areas/relay/store/RegisteredObjectsStore.h"
#include "areas/relay/store/RelayStoreProviders.h"
#include "areas/relay/store/ServerIdStore.h"
#include "areas/relay/store/WorkstationId.h"
#include "areas/relay/support/ReceiverBuilder.h"
#include "support/LogRecorder.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;
using zt::testing::LogRecorder;

namespace {

// Seeds a single key with raw text, bypassing the stores' own saving code, so a test can plant
// content that no save would produce.
std::shared_ptr<PreferenceStore> storeWith(const QString& key, const QString& value)
{
    return PreferenceStore::inMemory({{key, value}});
}

// Flattens receivers to "id:port" text so that a failed comparison is readable and the default
// port shows. An entry stored as {"id": "a"} comes out as "a:9000".
QStringList ids(const QList<ReceiverConfig>& receivers)
{
    QStringList out;
    for (const ReceiverConfig& r : receivers)
        out.append(r.id + u':' + QString::number(r.port));
    return out;
}

} // namespace

class RelayStoresTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void receiversRoundTrip()
    {
        auto prefs = PreferenceStore::inMemory();
        ReceiverStore store(*prefs);
        // The second receiver carries a Cyrillic name and a serial transport, so the round trip
        // covers non-ASCII text and an enum value as well as id and port.
        ReceiverConfig second = ReceiverBuilder("b").at(9001);
        second.name = QStringLiteral("Резерв");
        second.transport = RelayTransportKind::serial;
        const QList<ReceiverConfig> list{ReceiverBuilder("a").at(9000), second};
        store.saveReceivers(list);
        // Loading goes through a fresh store on the same preferences, so the list has to come from
        // what was written, not from state held by the saving object.
        QCOMPARE(ReceiverStore(*prefs).loadReceivers(), list);
    }

    void storedReceiverLists_data()
    {
        // Column names and types must match the QFETCH calls in the test function of the same name
        // without the _data suffix.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("loaded");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("missing") << QString() << QStringList() << QStringList();
        // Unparseable text loads as an empty list but leaves a warning, unlike the silent empty
        // result for a missing key or for valid JSON of another shape.
        QTest::newRow("not JSON, which the next save would overwrite")
            << "[{" << QStringList()
            << QStringList{"Не читается запись relay.receivers: unterminated object"};
        QTest::newRow("an object, not a list")
            << R"({"id": "a"})" << QStringList() << QStringList();
        // Elements that are not objects are passed over without a warning, and a nested list is
        // not searched: the receiver "x" inside it never appears. Of the rest, "a" gets the
        // default port 9000 and "c" keeps its stored port 1.
        QTest::newRow("other elements are skipped")
            << R"([1, null, [{"id": "x"}], {"id": "a"}, "b", {"id": "c", "port": 1}])"
            << QStringList{"a:9000", "c:1"} << QStringList();
        // An absent id and an empty id are treated alike, and neither is logged.
        QTest::newRow("receivers without an id are dropped")
            << R"([{"name": "no id"}, {"id": ""}, {"id": "a"}])" << QStringList{"a:9000"}
            << QStringList();
        // A port given as the string "9001" is not converted to a number. That entry is dropped
        // with a warning naming its position, while its neighbours still load.
        QTest::newRow("one broken receiver costs only itself")
            << R"([{"id": "a"}, {"id": "b", "port": "9001"}, {"id": "c", "port": 9002}])"
            << QStringList{"a:9000", "c:9002"}
            << QStringList{"Пропущена битая запись relay.receivers[1]: "
                           "RelayRecordException(port: RecordProblem.notNumber)"};
        // Positions in warnings are zero-based places in the stored array. The null at 0 is
        // skipped silently, yet the bad receiver is still reported as [1], so the number can be
        // used to find it in the raw text.
        QTest::newRow("the index counts the skipped elements too")
            << R"([null, {"id": "a", "serial": {"stopBits": true}}])" << QStringList()
            << QStringList{"Пропущена битая запись relay.receivers[1]: "
                           "RelayRecordException(stopBits: RecordProblem.notNumber)"};
    }
    void storedReceiverLists()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, loaded);
        QFETCH(QStringList, warnings);
        // A null string means the key is absent altogether, which is a different case from a key
        // that holds unusable text.
        auto prefs = stored.isNull() ? PreferenceStore::inMemory()
                                     : storeWith(QStringLiteral("relay.receivers"), stored);
        // The recorder has to exist before the load, since the warnings compared below are logged
        // while loading.
        const LogRecorder logged;
        QCOMPARE(ids(ReceiverStore(*prefs).loadReceivers()), loaded);
        QCOMPARE(logged.at(AppLogger::Level::warning), warnings);
    }

    // Entry "b" fails to load because its port is a string, so the list handed to the save holds
    // "a" alone. The assertions compare loaded ids, not the raw stored text.
    void aBrokenReceiverIsNotErasedByTheNextSaveOfTheOthers()
    {
        auto prefs = storeWith(QStringLiteral("relay.receivers"),
                               R"([{"id": "a"}, {"id": "b", "port": "9001"}])");
        ReceiverStore store(*prefs);
        const QList<ReceiverConfig> loaded = store.loadReceivers();
        QCOMPARE(ids(loaded), QStringList{"a:9000"});
        // The engine saves what it has; the good receiver survives that.
        store.saveReceivers(loaded);
        QCOMPARE(ids(store.loadReceivers()), QStringList{"a:9000"});
    }

    void aValueOfAnotherPreferenceTypeReadsAsEmpty()
    {
        // The key exists but holds a boolean instead of text; loading must give an empty list
        // rather than fail.
        auto prefs = PreferenceStore::inMemory({{QStringLiteral("relay.receivers"), true}});
        QVERIFY(ReceiverStore(*prefs).loadReceivers().isEmpty());
    }

    void serverIds()
    {
        auto prefs =
            storeWith(QStringLiteral("relay.serverIds"), R"({"a": "srv-1", "b": 42, "c": null})");
        ServerIdStore store(*prefs);
        // Values that are not strings are turned into their text form instead of being dropped: 42
        // becomes "42" and null becomes the four letters "null".
        const QMap<QString, QString> expected{{"a", "srv-1"}, {"b", "42"}, {"c", "null"}};
        QCOMPARE(store.load(), expected);
        // A save replaces the whole map; the earlier entries a, b and c must not linger beside x.
        store.save({{"x", "srv-9"}});
        QCOMPARE(store.load(), (QMap<QString, QString>{{"x", "srv-9"}}));
        prefs->setString(QStringLiteral("relay.serverIds"), QStringLiteral("[]"));
        QVERIFY(store.load().isEmpty());
    }

    void catalogue()
    {
        auto prefs = storeWith(QStringLiteral("relay.cid.catalog"),
                               R"([{"code": "e130", "label": "Тревога", "severity": "CRITICAL"},
                                   {"label": "no code"}, {"code": null}, 7])");
        CidCatalogStore store(*prefs);
        const QList<CidCatalogEntry> loaded = store.loadCatalogue();
        // Codes are upper-cased on load, so "e130" becomes "E130". The entry without a code, the
        // one whose code is null and the bare 7 are left out.
        QCOMPARE(loaded, (QList<CidCatalogEntry>{{"E130", "Тревога", "CRITICAL"}}));
        // The second entry has an empty label and severity, and must come back with empty strings
        // instead of being dropped.
        const QList<CidCatalogEntry> next{{"ALARM_FIRE", "Пожар", "CRITICAL"}, {"ARMED", "", ""}};
        store.saveCatalogue(next);
        QCOMPARE(store.loadCatalogue(), next);
    }

    void observedCodes()
    {
        auto prefs = storeWith(QStringLiteral("relay.cid.observed"),
                               R"({"ALARM_FIRE": 3, "ARMED": null, "BAD": "4", "TAMPER": 2.9})");
        CidCatalogStore store(*prefs);
        const LogRecorder logged;
        // Counts are read leniently as long as they are numeric or null: null counts as 0 and 2.9
        // is cut to 2, not rounded to 3. The string "4" is not parsed, so BAD is dropped with a
        // warning that names its key.
        QCOMPARE(store.loadObserved(),
                 (QMap<QString, int>{{"ALARM_FIRE", 3}, {"ARMED", 0}, {"TAMPER", 2}}));
        QCOMPARE(logged.at(AppLogger::Level::warning),
                 QStringList{"Пропущена битая запись relay.cid.observed[BAD]: "
                             "RelayRecordException(BAD: RecordProblem.notNumber)"});
        store.saveObserved({{"X", 1}});
        QCOMPARE(store.loadObserved(), (QMap<QString, int>{{"X", 1}}));
    }

    void codeTables()
    {
        auto prefs = PreferenceStore::inMemory();
        ReceiverCodeTableStore store(*prefs, QStringLiteral("r1"));
        ReceiverCodeTable table;
        table.overrides.insert("ALARM_FIRE", CidCodeRule{111, false, true});
        table.overrides.insert("R401", CidCodeRule{401, true, false});
        table.fallback = CidCodeRule{132, false, true};
        store.save(table);
        QCOMPARE(store.load(), table);
        // The fallback lives under its own key, apart from the overrides, so the two can be
        // present, absent or damaged independently.
        QVERIFY(prefs->contains("relay.cid.fallback.r1"));

        // Saving a table without a fallback must delete the old key. If the save merely skipped
        // it, the next load would bring the previous rule back.
        table.fallback.reset();
        store.save(table);
        QVERIFY(!prefs->contains("relay.cid.fallback.r1"));
        QCOMPARE(store.load(), table);

        // Another receiver's table is its own.
        QCOMPARE(ReceiverCodeTableStore(*prefs, QStringLiteral("r2")).load(), ReceiverCodeTable());
        // The fallback key is already gone at this point, so the check that follows looks at the
        // overrides key.
        store.remove();
        QVERIFY(!prefs->contains("relay.cid.overrides.r1"));
    }

    void storedCodeTables_data()
    {
        QTest::addColumn<QString>("overrides");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QStringList>("rules");
        QTest::addColumn<std::optional<CidCodeRule>>("fallbackRule");
        using Fallback = std::optional<CidCodeRule>;
        // B has a restore flag but no code and is left out, while A and C around it still load.
        QTest::newRow("a member without a code costs only itself")
            << R"({"A": {"code": 110}, "B": {"restore": true}, "C": {"code": 120}})" << QString()
            << QStringList{"A=E110", "C=E120"} << Fallback();
        QTest::newRow("members that are no objects are skipped")
            << R"({"A": 5, "B": {"code": 401, "restore": true}})" << QString()
            << QStringList{"B=R401"} << Fallback();
        QTest::newRow("a fallback that is a list is none, the overrides still load")
            << R"({"A": {"code": 110}})"
            << "[1]" << QStringList{"A=E110"} << Fallback();
        QTest::newRow("a broken fallback is none")
            << QString() << R"({"code": "x"})" << QStringList() << Fallback();
        // Overrides that are not JSON do not stop the fallback from loading. A stored object with
        // only a code of 132 comes back as {132, false, true}, which shows the defaults of the
        // other two fields.
        QTest::newRow("a fallback alone")
            << "not json"
            << R"({"code": 132})" << QStringList() << Fallback(CidCodeRule{132, false, true});
    }
    void storedCodeTables()
    {
        QFETCH(QString, overrides);
        QFETCH(QString, fallback);
        QFETCH(QStringList, rules);
        QFETCH(std::optional<CidCodeRule>, fallbackRule);
        auto prefs = PreferenceStore::inMemory();
        // A null column leaves the key unset, so a row can test one half of the table with the
        // other half missing.
        if (!overrides.isNull())
            prefs->setString("relay.cid.overrides.r1", overrides);
        if (!fallback.isNull())
            prefs->setString("relay.cid.fallback.r1", fallback);
        const ReceiverCodeTable table = ReceiverCodeTableStore(*prefs, "r1").load();
        QStringList loaded;
        // Each rule is written as name=key, where the key joins a letter and the code: E110 for a
        // plain rule, R401 when restore is true. The comparison depends on order, so rows must
        // list rules in the map's iteration order.
        for (auto it = table.overrides.constBegin(); it != table.overrides.constEnd(); ++it)
            loaded.append(it.key() + u'=' + it->key());
        QCOMPARE(loaded, rules);
        QCOMPARE(table.fallback, fallbackRule);
    }

    void objectMappings()
    {
        auto prefs = PreferenceStore::inMemory();
        // The last argument selects the key: false gives relay.objects.r1 and true gives
        // relay.objects.local.r1. The two lists for one receiver therefore do not mix, as the
        // empty server load below confirms.
        ObjectMappingStore server(*prefs, "r1", false);
        ObjectMappingStore local(*prefs, "r1", true);
        QCOMPARE(server.key(), QStringLiteral("relay.objects.r1"));
        QCOMPARE(local.key(), QStringLiteral("relay.objects.local.r1"));
        const QList<ObjectMappingEntry> entries{{"H", "4000", std::nullopt}, {"H", "5001", 2}};
        local.save(entries);
        QCOMPARE(local.load(), entries);
        QVERIFY(server.load().isEmpty());
        // Pins the exact stored text. A mapping without a partition omits partitionNum entirely
        // instead of writing null.
        QCOMPARE(
            prefs->getString(local.key()),
            std::optional<QString>(R"([{"hubId":"H","objectNumber":"4000"},)"
                                   R"({"hubId":"H","objectNumber":"5001","partitionNum":2}])"));
        local.clear();
        QVERIFY(!prefs->contains(local.key()));

        // The blank objectNumber and the blank hubId are dropped silently; only the partition
        // given as "two" is logged, as position 2. The last element has no partition and loads
        // normally.
        prefs->setString(server.key(), R"([{"hubId": "H", "objectNumber": ""},
            {"hubId": "", "objectNumber": "1"}, {"hubId": "H", "objectNumber": "2",
            "partitionNum": "two"}, {"hubId": "H", "objectNumber": "3"}])");
        const LogRecorder logged;
        QCOMPARE(server.load(), (QList<ObjectMappingEntry>{{"H", "3", std::nullopt}}));
        QCOMPARE(logged.at(AppLogger::Level::warning).size(), 1);
        QVERIFY(logged.at(AppLogger::Level::warning)
                    .first()
                    .startsWith("Пропущена битая запись relay.objects.r1[2]"));
    }

    void registeredObjects()
    {
        auto prefs = PreferenceStore::inMemory();
        RegisteredObjectsStore store(*prefs, "r1");
        QCOMPARE(store.key(), QStringLiteral("relay.registered.r1"));
        const RegisteredObjects objects(
            {RegisteredObject{{"H1", "H1#2"}, "Склад", "12"}, RegisteredObject{{"77"}, "", ""}});
        store.save(objects);
        QCOMPARE(store.load(), objects);
        // The key set is lower-cased, so "H1#2" appears as "h1#2", while the objects themselves
        // keep the case they were stored with.
        QCOMPARE(store.load().keys(), (QSet<QString>{"h1", "h1#2", "77"}));

        prefs->setString(store.key(), R"([{"keys": ["", ""]}, {"keys": "H9"},
            {"keys": ["H2"], "title": "Офис"}])");
        // An object whose keys are all blank is dropped, and so is one whose keys field is a plain
        // string instead of a list. The field missing from the third element loads as empty text.
        QCOMPARE(store.load().objects(), (QList<RegisteredObject>{{{"H2"}, "Офис", ""}}));
        store.clear();
        QVERIFY(store.load().isEmpty());
    }

    void workstationIdentity_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("id");
        // SHA-1 worked out apart from this code.
        QTest::newRow("plain") << "host-1"
                               << "operator"
                               << "ws-bce5fdf87ff51f149acc8928";
        QTest::newRow("UTF-8 names") << "пульт"
                                     << "Оператор"
                                     << "ws-b9a592e230658735975ae5f9";
        // This user name is what workstationUser() returns when none of its variables are set, so
        // the row fixes the id such a machine gets.
        QTest::newRow("no user in the environment") << "host-1"
                                                    << "unknown-user"
                                                    << "ws-788e537cd2a5ff66cb9aae21";
    }
    void workstationIdentity()
    {
        QFETCH(QString, host);
        QFETCH(QString, user);
        QFETCH(QString, id);
        // The id is "ws-" followed by 24 hex digits, fewer than the 40 of a full SHA-1. A change
        // to the hashed text, its encoding or the cut would give workstations new ids.
        QCOMPARE(workstationIdFor(host, user), id);
    }

    void workstationUserFromTheEnvironment()
    {
        const QByteArray saved[] = {qgetenv("USERNAME"), qgetenv("USER"), qgetenv("LOGNAME")};
        // Whether a variable was set is kept apart from its value, so one that was absent is
        // removed again at the end instead of being left behind as an empty string.
        const bool had[] = {qEnvironmentVariableIsSet("USERNAME"),
                            qEnvironmentVariableIsSet("USER"),
                            qEnvironmentVariableIsSet("LOGNAME")};
        // The steps walk the lookup order USERNAME, USER, LOGNAME: each removal exposes the next
        // name, and the last one leaves the fixed fallback.
        qunsetenv("USERNAME");
        qputenv("USER", "");
        qputenv("LOGNAME", "logname");
        // Set, even when empty, is set.
        QCOMPARE(workstationUser(), QString());
        qunsetenv("USER");
        QCOMPARE(workstationUser(), QStringLiteral("logname"));
        qunsetenv("LOGNAME");
        QCOMPARE(workstationUser(), QStringLiteral("unknown-user"));
        // With both set, USERNAME wins over USER.
        qputenv("USERNAME", "win-user");
        qputenv("USER", "unix-user");
        QCOMPARE(workstationUser(), QStringLiteral("win-user"));
        const char* names[] = {"USERNAME", "USER", "LOGNAME"};
        for (int i = 0; i < 3; ++i) {
            if (had[i])
                qputenv(names[i], saved[i]);
            else
                qunsetenv(names[i]);
        }
    }

    void machineIdIsStoredOnceAndKept()
    {
        auto prefs = PreferenceStore::inMemory();
        MachineIdStore store(*prefs);
        const QString first = store.machineId();
        QCOMPARE(first, workstationId());
        QCOMPARE(prefs->getString("relay.machineId"), std::optional(first));
        // A stored id wins over the computed one, so the machine keeps its identity when the host
        // or user name changes. The same store object sees the new value, so it does not hold on
        // to its first answer.
        prefs->setString("relay.machineId", "ws-from-an-older-host");
        QCOMPARE(store.machineId(), QStringLiteral("ws-from-an-older-host"));
        // An empty stored id counts as none. The id is worked out again and equals the first
        // because host and user have not changed.
        prefs->setString("relay.machineId", "");
        QCOMPARE(store.machineId(), first);
    }

    void storeProvidersFollowThePreferenceStore()
    {
        auto prefs = storeWith(QStringLiteral("relay.receivers"), R"([{"id": "a"}])");
        // Overriding the one preference provider is enough: the stores read from this scope must
        // all end up on the same preferences.
        ProviderScope scope({preferenceStoreProvider.overrideWithValue(prefs)});
        QCOMPARE(ids(scope.read(receiverStoreProvider).loadReceivers()), QStringList{"a:9000"});
        scope.read(serverIdStoreProvider).save({{"a", "srv-1"}});
        scope.read(cidCatalogStoreProvider).saveObserved({{"ARMED", 2}});
        // Reads back through stores built directly on prefs, which proves the provided stores
        // wrote there and not to preferences of their own.
        QCOMPARE(CidCatalogStore(*prefs).loadObserved(), (QMap<QString, int>{{"ARMED", 2}}));
        QCOMPARE(ServerIdStore(*prefs).load(), (QMap<QString, QString>{{"a", "srv-1"}}));
        QVERIFY(scope.read(machineIdStoreProvider).machineId().startsWith("ws-"));
    }
};

// The moc include after this is required because a Q_OBJECT class defined in a .cpp file needs its
// generated meta-object code compiled in the same unit.
ZT_TEST_MAIN(RelayStoresTest)
#include "RelayStoresTest.moc"
