/*
 * Checks how an object's keys tie it to its registration and to the number each receiver knows it
 * by. Keys come from the object's id, its device and the digits of its number, and they are
 * matched without regard to case or outer blanks. The pure rules are tested on plain values. The
 * tests that write go through an offline engine and compare the state in memory with what its
 * stores load back. In those tests the stores are filled before the first call to relay(), because
 * the engine reads them once when it is built.
 */
#include "areas/relay/model/ForwardedObject.h"
#include "areas/relay/model/ReceiverObjectNumber.h"
#include "areas/relay/support/OfflineRelayScope.h"
#include "areas/relay/support/ReceiverBuilder.h"
#include "areas/relay/translation/ObjectMappingIndex.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

using Mappings = QList<ObjectMappingEntry>;
using Objects = QList<RegisteredObject>;

namespace {

// A receiver that never starts a channel: these tests are about the stores alone.
ReceiverConfig quietReceiver(const QString& id)
{
    return ReceiverBuilder(id).named().with([](ReceiverConfig& r) { r.enabled = false; });
}

// Builds an object that is not virtual and has no partition; the title is fixed because these
// rules do not depend on it.
ForwardedObject hub(const QString& id, const QString& techId, const QString& number)
{
    return ForwardedObject{id,        techId,       number, QStringLiteral("Склад"),
                           QString(), std::nullopt, false};
}

} // namespace

class ObjectForwardingRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The keys a registration and a number are stored under: the object's number only by its
    // digits, since forwarding matches an event's number so.
    void keysOfAnObject_data()
    {
        // Expected keys are compared as ordered lists: the id first, then the device key, then the
        // number's digits.
        QTest::addColumn<ForwardedObject>("object");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("ownNumber");
        QTest::newRow("hub") << hub("h1", "T1", "0042") << QStringList{"h1", "T1", "0042"}
                             << "0042";
        // Just the digits of the number are used: "A-17" gives 17, both as a key and as the
        // object's own number.
        QTest::newRow("number with other characters")
            << hub("h1", "T1", "A-17") << QStringList{"h1", "T1", "17"} << "17";
        // With no digits left there is no number key and the own number is empty; the blank techId
        // adds no key either.
        QTest::newRow("number without digits") << hub("h1", "", "ABC") << QStringList{"h1"} << "";
        QTest::newRow("all blank") << hub(" ", "  ", "") << QStringList{} << "";
        // The second key repeats the first once trimmed and compared without case, so it is
        // dropped and the spelling of the first is kept.
        QTest::newRow("a hub whose id is its techId")
            << hub("h1", " H1", "7") << QStringList{"h1", "7"} << "7";
        // A virtual object shares its device with others, so its device key carries the partition:
        // T1 and 2 give T1#2.
        QTest::newRow("virtual, partition 2")
            << ForwardedObject{"v1", "T1", "12", "", "ул. Абая", 2, true}
            << QStringList{"v1", "T1#2", "12"} << "12";
        // Without a techId no device key is made, so the partition never stands as a key alone.
        QTest::newRow("virtual without a techId")
            << ForwardedObject{"v1", " ", "12", "", "", 2, true} << QStringList{"v1", "12"} << "12";
        // Without a partition there is nothing to append, and the plain techId serves as the key.
        QTest::newRow("virtual without a partition")
            << ForwardedObject{"v1", "T1", "", "", "", std::nullopt, true}
            << QStringList{"v1", "T1"} << "";
    }

    // A virtual object's number goes under its device's id as well: forwarding looks it up by
    // the device's id and the partition the event carries.
    void mappingKeysOfAnObject_data()
    {
        QTest::addColumn<ForwardedObject>("object");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("hub") << hub("h1", "T1", "42") << QStringList{"h1", "T1", "42"};
        // These are the registration keys with the plain device id added at the end. Registration
        // leaves T1 out, since it would match the other objects on that device.
        QTest::newRow("virtual, partition 2") << ForwardedObject{"v1", "T1", "12", "", "", 2, true}
                                              << QStringList{"v1", "T1#2", "12", "T1"};
        // The plain techId is already among the keys here, so it must not be added a second time.
        QTest::newRow("virtual without a partition")
            << ForwardedObject{"v1", "T1", "", "", "", std::nullopt, true}
            << QStringList{"v1", "T1"};
    }

    void mappingKeysOfAnObject()
    {
        QFETCH(ForwardedObject, object);
        QFETCH(QStringList, keys);
        QCOMPARE(object.mappingKeys(), keys);
    }

    // What the view stores for a virtual object is what forwarding sends for its events: the
    // device's id with the partition.
    void aVirtualObjectsNumberReachesItsEvents()
    {
        // Its mapping keys are v1, T1#2, 12 and T1, so the call below stores 5002 under each of
        // them with partition 2.
        const ForwardedObject storeRoom{"v1", "T1", "12", "", "", 2, true};
        OfflineRelayScope engine({quietReceiver("r1")});
        engine.relay().setObjectNumberAtReceiver(storeRoom.mappingKeys(), "5002",
                                                 storeRoom.partition, "r1");
        // The index is built from the engine's current state after the number is set; built
        // earlier, it would not hold the new entries.
        const ObjectMappingIndex index(engine.state().objectMappingsFor("r1"));
        // An event is looked up by device id and partition, so the entry stored under plain T1 is
        // the one that answers. The parentheses keep the comma inside the braces from splitting
        // the macro's arguments.
        QCOMPARE(index.lookup(QStringLiteral("T1"), 2), (MappedObjectNumber{"5002", 0}));
        // The entry under T1 belongs to partition 2, so partition 3 of the same device must find
        // nothing.
        QCOMPARE(index.lookup(QStringLiteral("T1"), 3), std::optional<MappedObjectNumber>());
        // Reading the number back through the object's own keys has to agree with the lookup
        // above, so the view shows what is sent.
        QCOMPARE(engine.state().objectNumberAt("r1", storeRoom.mappingKeys(), 2),
                 std::optional<QString>("5002"));
    }

    void keysOfAnObject()
    {
        QFETCH(ForwardedObject, object);
        QFETCH(QStringList, keys);
        QFETCH(QString, ownNumber);
        QCOMPARE(object.keys(), keys);
        QCOMPARE(object.ownNumber(), ownNumber);
        // The registration has to carry the same keys and number as the object, since it is the
        // registration that gets stored and matched later.
        QCOMPARE(object.registration().keys, keys);
        QCOMPARE(object.registration().number, ownNumber);
    }

    void registeredObjectsOperations_data()
    {
        // One table serves three operations. The contains column is for containsAnyKey, and the
        // without column is the expected result of withoutKeys and also the base for checking
        // withObject.
        QTest::addColumn<Objects>("before");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<bool>("contains");
        QTest::addColumn<Objects>("without");
        const RegisteredObject a{{"H1", "12"}, "A", "12"};
        const RegisteredObject b{{"h2"}, "B", ""};
        // " h1 " matches the stored H1 after trimming and ignoring case, so object a is found and
        // removed.
        QTest::newRow("match in another case, with blanks")
            << Objects{a, b} << QStringList{" h1 "} << true << Objects{b};
        // One matching key is enough: x is unknown, but 12 is among the keys of a.
        QTest::newRow("match by the number")
            << Objects{a, b} << QStringList{"x", "12"} << true << Objects{b};
        QTest::newRow("no match") << Objects{a, b} << QStringList{"h3"} << false << Objects{a, b};
        // Blank keys are ignored. If they matched, a removal with an empty id could take out
        // unrelated objects.
        QTest::newRow("blank keys match nothing")
            << Objects{a, b} << QStringList{"", "  "} << false << Objects{a, b};
        QTest::newRow("empty") << Objects{} << QStringList{"h1"} << false << Objects{};
    }

    void registeredObjectsOperations()
    {
        QFETCH(Objects, before);
        QFETCH(QStringList, keys);
        QFETCH(bool, contains);
        QFETCH(Objects, without);
        const RegisteredObjects objects(before);
        QCOMPARE(objects.containsAnyKey(keys), contains);
        QCOMPARE(objects.withoutKeys(keys), RegisteredObjects(without));
        const RegisteredObject added{keys, "new", ""};
        // Adding first removes the objects that share a key and then appends the new one. With {a,
        // b} and the key " h1 " the result is {b, added}; where no key matches, the list just
        // grows by one.
        QCOMPARE(objects.withObject(added), RegisteredObjects(without + Objects{added}));
    }

    // The number shown is the one forwarding sends: a later entry wins, a local one over the
    // server's.
    void numberAtTheReceiver_data()
    {
        QTest::addColumn<Mappings>("server");
        QTest::addColumn<Mappings>("local");
        QTest::addColumn<std::optional<int>>("partition");
        QTest::addColumn<std::optional<QString>>("number");
        // An absent partition stands for the whole object and is used for both the entries and the
        // question asked.
        const std::optional<int> whole;
        QTest::newRow("none") << Mappings{} << Mappings{} << whole << std::optional<QString>();
        QTest::newRow("server only") << Mappings{{"H1", "700", whole}} << Mappings{} << whole
                                     << std::optional<QString>("700");
        // The local entry wins even though it is stored under T1 and the server's under h1, which
        // comes first in the keys asked for. The source of an entry decides before the order of
        // the keys does.
        QTest::newRow("local wins over the server")
            << Mappings{{"h1", "700", whole}} << Mappings{{"T1", "5521", whole}} << whole
            << std::optional<QString>("5521");
        QTest::newRow("key in another case, with blanks")
            << Mappings{} << Mappings{{" t1 ", "5521", whole}} << whole
            << std::optional<QString>("5521");
        // The key matches but the entry is for partition 3, so a question about partition 2 gets
        // no number.
        QTest::newRow("another partition does not count")
            << Mappings{} << Mappings{{"v1", "5001", 3}} << std::optional<int>(2)
            << std::optional<QString>();
        // Both entries share the key v1, and the partition picks between them: 2 gives 5002.
        QTest::newRow("its own partition")
            << Mappings{} << Mappings{{"v1", "5001", 3}, {"v1", "5002", 2}} << std::optional<int>(2)
            << std::optional<QString>("5002");
        QTest::newRow("another object")
            << Mappings{{"h9", "1", whole}} << Mappings{} << whole << std::optional<QString>();
    }

    void numberAtTheReceiver()
    {
        QFETCH(Mappings, server);
        QFETCH(Mappings, local);
        QFETCH(std::optional<int>, partition);
        QFETCH(std::optional<QString>, number);
        // The state is filled directly, without an engine, because the lookup needs nothing but
        // the two mapping lists.
        RelayState state;
        state.serverObjectMappings.insert("r1", server);
        state.localObjectMappings.insert("r1", local);
        QCOMPARE(state.objectNumberAt("r1", {"h1", "T1", "v1"}, partition), number);
        // Mappings are kept per receiver: the same keys asked for at r2 must not find the numbers
        // stored for r1.
        QCOMPARE(state.objectNumberAt("r2", {"h1", "T1", "v1"}, partition),
                 std::optional<QString>());
    }

    void settingTheNumber_data()
    {
        QTest::addColumn<Mappings>("before");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("number");
        QTest::addColumn<std::optional<int>>("partition");
        QTest::addColumn<Mappings>("after");
        const std::optional<int> whole;
        const ObjectMappingEntry other{"h9", "1", whole};
        // The number and the keys are trimmed and the empty key is skipped, so four given keys
        // make three entries. They follow the entries already there, in the order of the keys.
        QTest::newRow("trimmed, once under each key")
            << Mappings{other} << QStringList{"h1", " T1 ", "", "42"} << " 5521 " << whole
            << Mappings{other, {"h1", "5521", whole}, {"T1", "5521", whole}, {"42", "5521", whole}};
        // The old entry under H1 matches h1 without regard to case. It is removed rather than
        // edited in place, so the new one ends up after the other object's entry.
        QTest::newRow("replaces the object's entries")
            << Mappings{{"H1", "1", whole}, other} << QStringList{"h1"} << "2" << whole
            << Mappings{other, {"h1", "2", whole}};
        // A number that is blank after trimming removes the object's entries and adds none, and
        // other objects stay as they were.
        QTest::newRow("empty removes the object's entries")
            << Mappings{{"h1", "1", whole}, other} << QStringList{"h1"} << "  " << whole
            << Mappings{other};
        // Entries of another partition survive because the device key includes it: T1#3 keeps 7003
        // while T1#2 is replaced, and v1 gains an entry of its own.
        QTest::newRow("other partitions keep their numbers")
            << Mappings{{"T1#3", "7003", 3}, {"T1#2", "7002", 2}} << QStringList{"v1", "T1#2"}
            << "7777" << std::optional<int>(2)
            << Mappings{{"T1#3", "7003", 3}, {"v1", "7777", 2}, {"T1#2", "7777", 2}};
    }

    void settingTheNumber()
    {
        QFETCH(Mappings, before);
        QFETCH(QStringList, keys);
        QFETCH(QString, number);
        QFETCH(std::optional<int>, partition);
        QFETCH(Mappings, after);
        OfflineRelayScope engine({quietReceiver("r1")});
        const Mappings server{{"h1", "900", std::nullopt}};
        // Stored before the engine is built, which reads them once.
        ObjectMappingStore(*engine.prefs, "r1", true).save(before);
        // The flag picks the store: true is for local mappings, false for those of the server.
        ObjectMappingStore(*engine.prefs, "r1", false).save(server);
        engine.relay().setObjectNumberAtReceiver(keys, number, partition, "r1");
        // The change has to reach both the state in memory and the store; checking one alone would
        // miss a number lost at the next start.
        QCOMPARE(engine.state().localObjectMappingsFor("r1"), after);
        QCOMPARE(engine.relay().objectMappingStoreFor("r1", true).load(), after);
        // The server's mapping is never changed here.
        QCOMPARE(engine.state().serverObjectMappings.value("r1"), server);
    }

    void registering_data()
    {
        QTest::addColumn<Objects>("before");
        QTest::addColumn<bool>("registered");
        QTest::addColumn<Objects>("after");
        // The registration derived from this object has the keys h1, T1 and 42. The old record
        // below shares just one of them, as t1 in another case.
        const ForwardedObject object = hub("h1", "T1", "42");
        const RegisteredObject mine = object.registration();
        const RegisteredObject other{{"h2"}, "Другой", "7"};
        const RegisteredObject sharingKey{{"t1"}, "Старая запись", "1"};
        // A new registration goes to the end of the list.
        QTest::newRow("register") << Objects{other} << true << Objects{other, mine};
        // An object may have one entry at most, so the old record sharing t1 is dropped even
        // though its title and number differ. The new entry is appended, not put in the old one's
        // place.
        QTest::newRow("an entry with a shared key is replaced")
            << Objects{sharingKey, other} << true << Objects{other, mine};
        QTest::newRow("take off") << Objects{mine, other} << false << Objects{other};
        // Taking an object off goes by its keys, so an outdated record that shares one is removed
        // as well.
        QTest::newRow("take off what shares a key")
            << Objects{sharingKey, other} << false << Objects{other};
    }

    void registering()
    {
        QFETCH(Objects, before);
        QFETCH(bool, registered);
        QFETCH(Objects, after);
        OfflineRelayScope engine({quietReceiver("r1"), quietReceiver("r2")});
        RegisteredObjectsStore(*engine.prefs, "r1").save(RegisteredObjects(before));
        // This entry shares the key h1 with the object being changed at r1, so a change that
        // leaked to another receiver would alter it and fail the last check.
        const RegisteredObjects untouched({RegisteredObject{{"h1"}, "r2", ""}});
        RegisteredObjectsStore(*engine.prefs, "r2").save(untouched);
        engine.relay().setObjectRegistered(hub("h1", "T1", "42").registration(), "r1", registered);
        QCOMPARE(engine.state().registeredObjectsFor("r1"), RegisteredObjects(after));
        QCOMPARE(engine.relay().registeredObjectsStoreFor("r1").load(), RegisteredObjects(after));
        QCOMPARE(engine.state().registeredObjectsFor("r2"), untouched);
    }

    // A receiver takes the account as digits: a number with anything else is refused.
    void typedNumber_data()
    {
        // The rows give the verdict on the raw text of the field, before anything is trimmed from
        // it.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("digits") << "5521" << true;
        QTest::newRow("blanks around") << "  0042 " << true;
        // Empty text has to be accepted, because setting an empty number is the way to remove one.
        QTest::newRow("empty removes") << "" << true;
        QTest::newRow("letters") << "A-17" << false;
        QTest::newRow("blank inside") << "55 21" << false;
        QTest::newRow("sign") << "-5" << false;
        // These are decimal digits in Unicode, and QChar::isDigit would accept them. The check has
        // to be limited to 0 to 9.
        QTest::newRow("other script digits") << "٥٥" << false;
    }

    void typedNumber()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        const std::optional<QString> problem = ReceiverObjectNumber::problem(typed);
        // A present value is a message about the problem, and an absent one means the number is
        // accepted.
        QCOMPARE(!problem.has_value(), accepted);
        // The wording is left open, but a refusal must have some text to show.
        if (problem)
            QVERIFY(!problem->isEmpty());
    }
};

ZT_TEST_MAIN(ObjectForwardingRulesTest)
#include "ObjectForwardingRulesTest.moc"
