/*
 * Checks how the contacts and teams of an incident's object are loaded, cached and dropped, and
 * how the teams' JSON is parsed. Most tests sign an operator in on a service double, read the
 * provider for a key, wait until the value has settled and compare both the value and the exact
 * requests sent. The load runs in sequence: contacts first, then teams, and a failure at either
 * step fails the whole value. Canned replies must be queued before the first read of a key,
 * because that read starts the load.
 */
#include "api/session/AuthNotifier.h"
#include "areas/monitoring/IncidentContactsNotifier.h"
#include "areas/monitoring/ObjectContacts.h"
#include "devserver/DemoObjectTeams.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace {

const QString kContactsApiRoot = QStringLiteral("/api/v1/");
using ContactsValue = AsyncValue<ObjectContactsBundle>;

// A device key has neither partition nor virtual object, so its teams are asked for under the
// device itself.
IncidentContactsKey deviceKey(const QString& deviceId)
{
    return {QStringLiteral("noda-device"), deviceId, std::nullopt, std::nullopt};
}

// Both optional parts can be left out on their own: without a partition the contacts are those of
// the whole device, without an object id no teams are asked for.
IncidentContactsKey virtualKey(const QString& deviceId, std::optional<int> partition,
                               std::optional<QString> virtualObjectId)
{
    return {QStringLiteral("virtual-object"), deviceId, partition, std::move(virtualObjectId)};
}

// The double with the operator signed in.
struct OperatorOnDouble : SignedIn
{
    // Reads the value of the key and waits until it has loaded or failed.
    const ContactsValue& settled(const IncidentContactsKey& key)
    {
        // The first read creates the value and starts its load; later reads look at the same value
        // until it stops loading. A failure ends the wait too, so callers have to check for a
        // value or an error.
        awaitUntil([&] { return !scope->read(incidentContactsProvider(key)).loading; });
        return scope->read(incidentContactsProvider(key));
    }

    // Queues a reply to a GET for a path given below the API root. The path goes in without its
    // query: a reply for "noda/n-20/contacts" also answers the request that carries
    // notifyOnly=true.
    void answerOnce(const QString& path, const CannedReply& reply)
    {
        service.server().enqueue("GET", kContactsApiRoot + path, reply);
    }

    // Every request since sign-in, as "path?query" below the API, in arrival order.
    QStringList requests()
    {
        QStringList out;
        for (const auto& request : service.server().received()) {
            // Cuts off as many characters as the API root has, so it relies on every recorded path
            // starting with that root.
            QString line = request.path.mid(kContactsApiRoot.size());
            // The question mark is added only when there is a query, so a request for teams reads
            // as the bare path "noda/n-20/groups".
            if (!request.query.isEmpty())
                line += u'?' + request.query.toString();
            out.append(line);
        }
        return out;
    }
};

// Reduces records to their ids, keeping the order, so the comparisons depend on order as well. A
// record without a string id gives an empty string rather than being left out.
QStringList ids(const QList<QJsonObject>& records)
{
    QStringList out;
    for (const QJsonObject& record : records)
        out.append(record.value(QStringLiteral("id")).toString());
    return out;
}

} // namespace

Q_DECLARE_METATYPE(IncidentContactsKey)

class IncidentContactsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected requests are listed in order, which pins down both the contacts-before-teams
    // sequence and the query parameters.
    void loadsTheContactsThenTheTeams_data()
    {
        QTest::addColumn<IncidentContactsKey>("key");
        QTest::addColumn<QStringList>("contacts");
        QTest::addColumn<QStringList>("active");
        QTest::addColumn<QStringList>("reserve");
        QTest::addColumn<QStringList>("requests");

        QTest::newRow("a device: its contacts to notify and its own teams")
            << deviceKey("n-20") << QStringList{"c-7", "c-9"} << QStringList{"team-1"}
            << QStringList{"team-2"}
            << QStringList{"noda/n-20/contacts?notifyOnly=true", "noda/n-20/groups"};
        // The key holds partition 2 and an object id, yet its kind decides: all three contacts of
        // n-30 come back, not just c-33, and the teams are the device's own.
        QTest::newRow("a device key's partition is not sent")
            << IncidentContactsKey{"noda-device", "n-30", 2, "vo-31"}
            << QStringList{"c-31", "c-32", "c-33"} << QStringList{"team-2"} << QStringList{}
            << QStringList{"noda/n-30/contacts?notifyOnly=true", "noda/n-30/groups"};
        // The contacts are still asked for by device id and narrowed by partitionNum, while the
        // teams come from the virtual object's own path.
        QTest::newRow("a virtual object's partition: its contacts and the object's teams")
            << virtualKey("n-30", 2, "vo-31") << QStringList{"c-33"} << QStringList{"team-3"}
            << QStringList{"team-1", "team-2"}
            << QStringList{"noda/n-30/contacts?notifyOnly=true&partitionNum=2",
                           "noda/virtual-objects/vo-31/groups"};
        QTest::newRow("a virtual object without a partition asks with notifyOnly alone")
            << virtualKey("n-30", std::nullopt, "vo-31") << QStringList{"c-31", "c-32", "c-33"}
            << QStringList{"team-3"} << QStringList{"team-1", "team-2"}
            << QStringList{"noda/n-30/contacts?notifyOnly=true",
                           "noda/virtual-objects/vo-31/groups"};
        QTest::newRow("without a virtual object id: no teams and no request for them")
            << virtualKey("n-30", 1, std::nullopt) << QStringList{"c-32"} << QStringList{}
            << QStringList{} << QStringList{"noda/n-30/contacts?notifyOnly=true&partitionNum=1"};
        // The key type tells an empty id from none, but the load treats them alike and sends no
        // request for teams.
        QTest::newRow("an empty virtual object id is none")
            << virtualKey("n-30", 1, "") << QStringList{"c-32"} << QStringList{} << QStringList{}
            << QStringList{"noda/n-30/contacts?notifyOnly=true&partitionNum=1"};
    }
    void loadsTheContactsThenTheTeams()
    {
        QFETCH(IncidentContactsKey, key);
        QFETCH(QStringList, contacts);
        QFETCH(QStringList, active);
        QFETCH(QStringList, reserve);
        QFETCH(QStringList, requests);
        OperatorOnDouble session;

        const ContactsValue& value = session.settled(key);
        // The error text serves as the failure message, with a fallback for a value that has
        // neither loaded nor failed.
        QVERIFY2(value.value, qPrintable(value.error.value_or("still loading")));
        QCOMPARE(ids(value.value->contacts), contacts);
        QCOMPARE(ids(value.value->activeGroups), active);
        QCOMPARE(ids(value.value->reserveGroups), reserve);
        QCOMPARE(value.value->contacts.first().value("phones").toArray().size(), 1);

        // Another incident of the same object shares the value: nothing is asked again.
        const IncidentContactsKey same = key;
        // Reads again with a copy of the key. The request list checked next must still hold only
        // those of the first load.
        QCOMPARE(session.settled(same), value);
        QCOMPARE(session.requests(), requests);
    }

    // The double keeps a record as it was stored and filters it by what its forms mean: only
    // a stored false keeps a person out, and a partition counts in any form that holds one.
    void theDoubleFiltersEachStoredForm_data()
    {
        QTest::addColumn<IncidentContactsKey>("key");
        QTest::addColumn<QStringList>("contacts");
        // Only d is left out, by its stored false. The null of b and the string "false" of c do
        // not exclude them, and e needs no partition here.
        QTest::newRow("the whole device") << deviceKey("n-40") << QStringList{"a", "b", "c", "e"};
        // The forms 2.0, "2" and 2.9 all count as partition 2, the last by dropping its fraction.
        // The null partition of e matches none, and d stays out for its false.
        QTest::newRow("its second partition")
            << virtualKey("n-40", 2, std::nullopt) << QStringList{"a", "b", "c"};
        // Nobody in partition 1 is a loaded value with an empty list, not an error.
        QTest::newRow("its first partition")
            << virtualKey("n-40", 1, std::nullopt) << QStringList{};
    }
    void theDoubleFiltersEachStoredForm()
    {
        QFETCH(IncidentContactsKey, key);
        QFETCH(QStringList, contacts);
        OperatorOnDouble session;
        session.service.service().objectContacts().setContacts(
            "n-40", QJsonArray{jsonValue(R"({"id": "a", "partitionNum": 2.0})").toObject(),
                               jsonValue(R"({"id": "b", "partitionNum": "2",
                                             "notifyOnIncident": null})")
                                   .toObject(),
                               jsonValue(R"({"id": "c", "partitionNum": 2.9,
                                             "notifyOnIncident": "false"})")
                                   .toObject(),
                               jsonValue(R"({"id": "d", "partitionNum": 2,
                                             "notifyOnIncident": false})")
                                   .toObject(),
                               jsonValue(R"({"id": "e", "partitionNum": null})").toObject()});
        // The device row also asks for the teams of n-40, so the double is given two empty lists
        // for it. The virtual rows have no object id and never get that far.
        session.service.service().area<dev::DemoObjectTeams>().setDeviceGroups("n-40", {}, {});
        const ContactsValue& value = session.settled(key);
        QVERIFY2(value.value, qPrintable(value.error.value_or("still loading")));
        QCOMPARE(ids(value.value->contacts), contacts);
    }

    // The expected requests show where the load stopped: one entry when the contacts fail, two
    // when the teams do.
    void aFailedRequestFailsTheWholeValue_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QVariant>("reply");
        QTest::addColumn<QStringList>("requests");
        QTest::newRow("the contacts: the teams are not asked for")
            << "noda/n-20/contacts" << QVariant::fromValue(CannedReply::text(500, "down"))
            << QStringList{"noda/n-20/contacts?notifyOnly=true"};
        QTest::newRow("the teams, after the contacts came")
            << "noda/n-20/groups" << QVariant::fromValue(CannedReply::text(503, "busy"))
            << QStringList{"noda/n-20/contacts?notifyOnly=true", "noda/n-20/groups"};
        // A refusal is not an object with nobody to notify.
        QTest::newRow("the contacts refused")
            << "noda/n-20/contacts"
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Null, 403, "Forbidden", 403))
            << QStringList{"noda/n-20/contacts?notifyOnly=true"};
        // A 404 for the teams is an error as well and is not read as an object without teams.
        QTest::newRow("the teams not found")
            << "noda/n-20/groups"
            << QVariant::fromValue(CannedReply::envelope(QJsonValue::Undefined, 404, "No", 404))
            << QStringList{"noda/n-20/contacts?notifyOnly=true", "noda/n-20/groups"};
    }
    void aFailedRequestFailsTheWholeValue()
    {
        QFETCH(QString, failing);
        QFETCH(QVariant, reply);
        QFETCH(QStringList, requests);
        OperatorOnDouble session;
        session.answerOnce(failing, reply.value<CannedReply>());

        const ContactsValue& value = session.settled(deviceKey("n-20"));
        QVERIFY(!value.loading);
        // No partial result: even when the contacts had already arrived, a failure of the teams
        // leaves the value unset.
        QVERIFY(!value.value);
        QVERIFY(value.error);
        QVERIFY2(value.error->contains("HttpFailure"), qPrintable(*value.error));
        QCOMPARE(session.requests(), requests);
    }

    // A successful answer whose data is null, or an object without the expected lists, counts as
    // an object with nobody to notify. This differs from a failed request, which sets the error.
    void answersWithoutListsGiveEmptyLists()
    {
        OperatorOnDouble session;
        session.answerOnce("noda/n-20/contacts", CannedReply::envelope(QJsonValue::Null));
        session.answerOnce("noda/n-20/groups", CannedReply::envelope(QJsonObject{{"x", 1}}));
        const ContactsValue& value = session.settled(deviceKey("n-20"));
        QCOMPARE(value, ContactsValue::ready({}));
    }

    // The raw paths are compared before decoding, since a decoded path could not tell an encoded
    // slash from a real separator. The trailing "?" is added by the test itself, also when the
    // query is empty.
    void anIdStaysOneSegmentOfThePath_data()
    {
        QTest::addColumn<IncidentContactsKey>("key");
        QTest::addColumn<QStringList>("rawPaths");
        // Encoding turns "/" into %2F, "?" into %3F and "=" into %3D. The dots stay as they are,
        // but between encoded slashes they form no segment of their own.
        QTest::newRow("slashes and a query in a device id")
            << deviceKey("n-20/../x?y=1")
            << QStringList{"/api/v1/noda/n-20%2F..%2Fx%3Fy%3D1/contacts?notifyOnly=true",
                           "/api/v1/noda/n-20%2F..%2Fx%3Fy%3D1/groups?"};
        QTest::newRow("a slash in a virtual object id")
            << virtualKey("n-30", std::nullopt, "vo/31#x")
            << QStringList{"/api/v1/noda/n-30/contacts?notifyOnly=true",
                           "/api/v1/noda/virtual-objects/vo%2F31%23x/groups?"};
        // Percent-encoding leaves dots alone, and a segment of just ".." means the parent path in
        // a URL. The load must therefore fail before any request goes out.
        QTest::newRow("a device id of two dots is never sent") << deviceKey("..") << QStringList{};
    }
    void anIdStaysOneSegmentOfThePath()
    {
        QFETCH(IncidentContactsKey, key);
        QFETCH(QStringList, rawPaths);
        OperatorOnDouble session;
        // The double holds no such object; answered as one with nobody, the read goes on.
        const CannedReply none = CannedReply::envelope(QJsonValue::Null);
        // The replies are queued under the decoded path, unlike the raw one compared at the end.
        session.answerOnce("noda/" + key.deviceId + "/contacts", none);
        session.answerOnce("noda/" + key.deviceId + "/groups", none);
        if (key.virtualObjectId)
            session.answerOnce("noda/virtual-objects/" + *key.virtualObjectId + "/groups", none);
        const ContactsValue& value = session.settled(key);
        QVERIFY(!value.loading);
        QStringList sent;
        // The query as the double read it: an id that leaked into it would show here.
        for (const auto& request : session.service.server().received())
            sent.append(QString::fromLatin1(request.rawPath) + u'?' + request.query.toString());
        QCOMPARE(sent, rawPaths);
        // An error is expected exactly in the row that sends nothing; in the others the null
        // answers load as empty lists.
        QCOMPARE(bool(value.error), rawPaths.isEmpty());
    }

    // Contacts belong to the company they were read in. The value is loaded first so that there is
    // something to drop, and isAlive is asked instead of reading the provider, as a read would
    // start a new load.
    void aCompanySwitchDropsEveryValue()
    {
        OperatorOnDouble session;
        const IncidentContactsKey key = deviceKey("n-20");
        QVERIFY(session.settled(key).value);
        QVERIFY(await(session.scope->notifier(authProvider).switchCompany(std::nullopt, true)));
        QVERIFY(!session.scope->isAlive(incidentContactsProvider(key)));
    }

    // Covers the parser alone, without a session or a double, so that bodies of odd shape can be
    // fed in directly.
    void readsTheTeamsUnderDataOrAtTheTop_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("active");
        QTest::addColumn<QStringList>("reserve");
        QTest::newRow("under data")
            << QByteArray("{\"data\": {\"activeGroups\": [{\"id\": \"a\"}], "
                          "\"reserveGroups\": [{\"id\": \"r\"}]}}")
            << QStringList{"a"} << QStringList{"r"};
        QTest::newRow("at the top")
            << QByteArray("{\"activeGroups\": [{\"id\": \"a\"}], \"reserveGroups\": [{\"id\": "
                          "\"r\"}]}")
            << QStringList{"a"} << QStringList{"r"};
        // Of the five items only the object with id a survives. The reserve list is absent from
        // the body and comes out empty.
        QTest::newRow("items that are no objects are skipped")
            << QByteArray("{\"data\": {\"activeGroups\": [1, {\"id\": \"a\"}, \"b\", null, []]}}")
            << QStringList{"a"} << QStringList{};
        // Only an object under "data" is followed. Here it is a list, so the teams are taken from
        // the top level and its record x is ignored.
        QTest::newRow("a list under data is no map: the top is read")
            << QByteArray("{\"data\": [{\"id\": \"x\"}], \"activeGroups\": [{\"id\": \"a\"}]}")
            << QStringList{"a"} << QStringList{};
        // A single object or a string in place of a list is not wrapped into one; both results
        // stay empty.
        QTest::newRow("lists of another shape are none")
            << QByteArray("{\"activeGroups\": {\"id\": \"a\"}, \"reserveGroups\": \"r\"}")
            << QStringList{} << QStringList{};
        // The list is not searched for a matching object inside it, and the parser returns empty
        // lists instead of failing.
        QTest::newRow("a body that is no map")
            << QByteArray("[{\"activeGroups\": []}]") << QStringList{} << QStringList{};
    }
    void readsTheTeamsUnderDataOrAtTheTop()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, active);
        QFETCH(QStringList, reserve);
        const ResponseGroupsRaw groups = parseResponseGroups(jsonValue(body));
        QCOMPARE(ids(groups.activeGroups), active);
        QCOMPARE(ids(groups.reserveGroups), reserve);
    }
};

ZT_TEST_MAIN(IncidentContactsTest)
#include "IncidentContactsTest.moc"
