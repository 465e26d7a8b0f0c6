/*
 * Checks the value behaviour of MonitoredObject, PersonalAccountException and EventFeedSource:
 * their text form, their equality and, for the feed source, its use as a hash key. Data functions
 * build the values and expected answers, and short test functions compare them, with
 * pairColumns(), addPair() and checkPair() carrying the equality cases. hubRow() supplies objects
 * that are alike in content but built separately, which is what makes the difference between equal
 * content and a shared link visible.
 */
#include "areas/objects/EventFeedSource.h"
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/PersonalAccountException.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"
#include "support/ValueTesting.h"

using namespace zt;
using namespace zt::testing;

namespace {

// Reads one row the way each answer does: a fresh raw map and, when the row has one, a fresh
// monitoring block.
MonitoredObject hubRow(bool withLink)
{
    MonitoredObject o;
    o.id = QStringLiteral("h-1");
    o.type = MonitoredObjectType::hub;
    o.number = QStringLiteral("0042");
    o.name = QStringLiteral("Склад");
    o.address = QStringLiteral("Абая, 10");
    o.contract = QStringLiteral("Д-17");
    o.techId = QStringLiteral("A1B2");
    o.online = true;
    o.statusName = QStringLiteral("ARMED");
    o.statusNameRus = QStringLiteral("Под охраной");
    o.onMonitoring = true;
    o.raw = jsonObject(R"({"id": "h-1", "online": true, "zones": 4})");
    // Each call allocates a new link, so two rows made with true hold equal links at different
    // addresses. The equality cases depend on this.
    if (withLink) {
        MonitoringCompany company;
        company.name = QStringLiteral("Qorgan");
        o.monitoring = std::make_shared<const MonitoringLink>(
            MonitoringLink{QStringLiteral("ACTIVE"), company});
    }
    return o;
}

} // namespace

class ObjectValuesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textForm_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");

        // The text is compared in full, so adding, renaming or reordering a printed field breaks
        // this case. The raw map is written without quotes, and an absent link as null.
        QTest::newRow("MonitoredObject without a link")
            << hubRow(false).toString()
            << "MonitoredObject(id: h-1, type: MonitoredObjectType.hub, number: 0042, name: Склад, "
               "address: Абая, 10, contract: Д-17, techId: A1B2, online: true, statusName: ARMED, "
               "statusNameRus: Под охраной, onMonitoring: true, raw: {id: h-1, online: true, "
               "zones: 4}, monitoring: null)";
        // Shows the defaults of a new object: empty texts, both flags false, an empty raw map and
        // no link. The enumerator ends in an underscore because virtual is a C++ keyword, but the
        // text form drops it.
        MonitoredObject virtualRow;
        virtualRow.type = MonitoredObjectType::virtual_;
        QTest::newRow("MonitoredObject, virtual and empty")
            << virtualRow.toString()
            << "MonitoredObject(id: , type: MonitoredObjectType.virtual, number: , name: , "
               "address: , contract: , techId: , online: false, statusName: , statusNameRus: , "
               "onMonitoring: false, raw: {}, monitoring: null)";
        // Takes what follows the last "monitoring: ". The search is case-sensitive, so
        // "onMonitoring: " does not match. Of the two closing brackets, the first ends the link
        // and the second the object.
        QTest::newRow("MonitoredObject with a link ends with it")
            << hubRow(true).toString().section(QStringLiteral("monitoring: "), -1)
            << "MonitoringLink(state: ACTIVE, company: Qorgan))";

        const QString m = QStringLiteral("Wrong PIN code");
        // The constructor takes the code before the status, while the text puts the status first:
        // (2, 401) is written as 401/2.
        QTest::newRow("PersonalAccountException, 401 with code 2")
            << PersonalAccountException(2, 401, m).toString()
            << "PersonalAccountException(401/2): Wrong PIN code";
        QTest::newRow("PersonalAccountException, 404 without a code")
            << PersonalAccountException(404, 404, m).toString()
            << "PersonalAccountException(404/404): Wrong PIN code";
        // The server's own message is added in brackets only when there is one; the cases without
        // it end after the message.
        QTest::newRow("PersonalAccountException with a server message")
            << PersonalAccountException(11, 409, m, QStringLiteral("busy")).toString()
            << "PersonalAccountException(409/11): Wrong PIN code [server: busy]";
        QTest::newRow("PersonalAccountException without an answer")
            << PersonalAccountException(0, 0, m).toString()
            << "PersonalAccountException(0/0): Wrong PIN code";
        // what() returns bytes, so a Cyrillic message shows that they are UTF-8. The temporary
        // exception lives until the end of the whole statement, so its pointer is still valid
        // while fromUtf8() copies the text.
        QTest::newRow("PersonalAccountException caught as std::exception")
            << QString::fromUtf8(
                   PersonalAccountException(2, 401, QStringLiteral("Неверный PIN-код")).what())
            << "PersonalAccountException(401/2): Неверный PIN-код";
    }
    void textForm()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void equality_data()
    {
        pairColumns();

        addPair("MonitoredObject, two answers without links", hubRow(false), hubRow(false), true);
        // Links are compared by identity, not by content: these two have the same state and
        // company, yet the objects differ because each was given its own link.
        addPair("MonitoredObject, two answers with identical links", hubRow(true), hubRow(true),
                false);
        const MonitoredObject read = hubRow(true);
        MonitoredObject copy = read;
        // Copying the object copies the shared pointer, so both point to one link and compare
        // equal. The next case changes only the name, which is then the sole reason for
        // inequality.
        addPair("MonitoredObject, a copy shares its link", read, copy, true);
        copy.name = QStringLiteral("Офис");
        addPair("MonitoredObject, a copy with a new name", read, copy, false);
        MonitoredObject otherRaw = hubRow(false);
        otherRaw.raw = jsonObject(R"({"id": "h-1", "online": true, "zones": 5})");
        addPair("MonitoredObject, raw differs deep inside", hubRow(false), otherRaw, false);
        // Unlike the link, the raw map is compared by content at every depth, even when it was
        // parsed twice.
        MonitoredObject nested = hubRow(false);
        nested.raw = jsonObject(R"({"a": {"b": [1, {"c": "x"}]}})");
        MonitoredObject nestedAgain = hubRow(false);
        nestedAgain.raw = jsonObject(R"({"a": {"b": [1, {"c": "x"}]}})");
        addPair("MonitoredObject, nested raw by content", nested, nestedAgain, true);
        MonitoredObject noda = hubRow(false);
        noda.type = MonitoredObjectType::noda;
        addPair("MonitoredObject, kind differs", hubRow(false), noda, false);

        addPair("PersonalAccountException, same fields",
                PersonalAccountException(2, 401, "m", QStringLiteral("s")),
                PersonalAccountException(2, 401, "m", QStringLiteral("s")), true);
        // Both hold the numbers 2 and 401, so this fails if a field is not compared with its own
        // counterpart.
        addPair("PersonalAccountException, code and status swapped",
                PersonalAccountException(2, 401, "m"), PersonalAccountException(401, 2, "m"),
                false);

        addPair("EventFeedSource, same fields", EventFeedSource{"virtual-object", "d-1", 2},
                EventFeedSource{"virtual-object", "d-1", 2}, true);
        addPair("EventFeedSource, both without a partition", EventFeedSource{"hub", "h-1", {}},
                EventFeedSource{"hub", "h-1", {}}, true);
        // Partition 0 is a real partition and must stay distinct from none. With a plain integer
        // field, {} would also mean 0 and the two sources would share their feed.
        addPair("EventFeedSource, partition 0 against none", EventFeedSource{"hub", "h-1", 0},
                EventFeedSource{"hub", "h-1", {}}, false);
        addPair("EventFeedSource, kind differs", EventFeedSource{"hub", "x", {}},
                EventFeedSource{"noda-device", "x", {}}, false);
    }
    void equality() { checkPair(); }

    // The feed cache is keyed by source: a key built anew for the same source finds it.
    void feedCacheLookup_data()
    {
        QTest::addColumn<EventFeedSource>("probe");
        QTest::addColumn<bool>("found");
        QTest::newRow("same source") << EventFeedSource{"virtual-object", "d-1", 2} << true;
        QTest::newRow("another partition") << EventFeedSource{"virtual-object", "d-1", 3} << false;
        QTest::newRow("no partition") << EventFeedSource{"virtual-object", "d-1", {}} << false;
        QTest::newRow("another device") << EventFeedSource{"virtual-object", "d-2", 2} << false;
    }
    void feedCacheLookup()
    {
        QFETCH(EventFeedSource, probe);
        QFETCH(bool, found);
        // A hit needs equality and hash to agree: equal sources must give equal hashes, or a
        // rebuilt key would miss its entry. The probes that miss differ from the stored key in one
        // part each, so that every miss has a single cause.
        QHash<EventFeedSource, QString> cache;
        cache.insert(EventFeedSource{"virtual-object", "d-1", 2}, QStringLiteral("rows"));
        QCOMPARE(cache.contains(probe), found);
    }
};

ZT_TEST_MAIN(ObjectValuesTest)
#include "ObjectValuesTest.moc"
