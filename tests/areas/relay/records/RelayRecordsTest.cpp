/*
 * Checks how the relay's records turn into JSON and back: spool events, code rules, object
 * mappings, registered objects and catalogue entries. Qt Test runs a slot once for each row that
 * its _data partner adds, so a new case usually needs just a new row. Records are written with
 * toJson, read again with fromJson and compared whole, while damaged input goes through failureOf,
 * which turns a thrown RelayRecordException into a value to inspect. Together the cases fix which
 * fields may be absent, which values are converted and which are refused.
 */
#include "areas/relay/model/CidCatalogEntry.h"
#include "areas/relay/model/CidCodeRule.h"
#include "areas/relay/model/CmsEvent.h"
#include "areas/relay/model/ObjectMappingEntry.h"
#include "areas/relay/model/RegisteredObject.h"
#include "areas/relay/records/RelayRecordException.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QTimeZone>

using namespace zt;
using namespace zt::testing;

namespace {

// Leaves the optional fields unset, so a test can switch on just the one it studies.
CmsEvent plainEvent()
{
    CmsEvent e;
    e.id = QStringLiteral("H1|ALARM_FIRE|1|5|2024-05-01T10:14:58Z");
    // No zone is given, so this is local time. The last argument is 7 milliseconds, which must
    // survive as .007 in the written text.
    e.createdAt = QDateTime(QDate(2024, 5, 1), QTime(10, 15, 0, 7));
    e.objectNumber = QStringLiteral("1234");
    e.code = 110;
    e.partition = 1;
    e.zone = 5;
    return e;
}

// Reads a record with the given reader and answers the failure it raises.
template <class Read> std::optional<RelayRecordException> failureOf(Read read)
{
    // Just RelayRecordException is turned into an answer; another kind of exception passes through
    // to the test runner.
    try {
        read();
    } catch (const RelayRecordException& failure) {
        return failure;
    }
    // An empty answer means the reader finished normally, so QVERIFY(failureOf(...)) demands a
    // refusal.
    return std::nullopt;
}

} // namespace

class RelayRecordsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The whole object is compared, so an extra key fails as surely as a lost one. Unset optional
    // fields leave no key, whereas restore is written even when false.
    void spoolRecordOfAPlainEventHasSevenKeys()
    {
        QCOMPARE(plainEvent().toJson(),
                 jsonObject(R"({"id": "H1|ALARM_FIRE|1|5|2024-05-01T10:14:58Z",
                    "createdAt": "2024-05-01T10:15:00.007", "objectNumber": "1234",
                    "eventCode": 110, "restore": false, "partition": 1, "zone": 5})"));
    }

    void spoolRecordsReadBack_data()
    {
        QTest::addColumn<CmsEvent>("event");
        QTest::newRow("plain") << plainEvent();
        CmsEvent full = plainEvent();
        full.restore = true;
        full.eventAt = QDateTime(QDate(2024, 5, 1), QTime(10, 14, 58, 250), QTimeZone::utc());
        full.hubId = QStringLiteral("H1");
        full.sourceCode = QStringLiteral("ALARM_FIRE");
        full.description = QStringLiteral("Склад");
        full.linkTest = true;
        QTest::newRow("every optional field") << full;
        CmsEvent offset = plainEvent();
        // 15:00 at five hours ahead is 10:00 UTC. QDateTime equality compares moments, so the row
        // holds although the offset itself is not kept in the record.
        offset.eventAt = QDateTime(QDate(2024, 5, 1), QTime(15, 0), QTimeZone(5 * 3600));
        QTest::newRow("a time with an offset comes back as the same moment") << offset;
        CmsEvent empty = plainEvent();
        // Assigning an empty text still gives the optional a value, which must not come back as an
        // unset field.
        empty.hubId = QString();
        empty.description = QString();
        QTest::newRow("an empty optional text stays present") << empty;
    }
    void spoolRecordsReadBack()
    {
        QFETCH(CmsEvent, event);
        // Goes through real bytes and not just a QJsonObject, so the Cyrillic text and the number
        // formatting are exercised too.
        const QByteArray written = QJsonDocument(event.toJson()).toJson();
        QCOMPARE(CmsEvent::fromJson(QJsonDocument::fromJson(written).object()), event);
    }

    // The two dates follow different rules: eventAt is converted to UTC and ends in Z, 15:00+05:00
    // becoming 10:00:00.000Z, while createdAt stays local and carries no suffix.
    void datesAreWrittenLocalOrUtc()
    {
        CmsEvent e = plainEvent();
        e.eventAt = QDateTime(QDate(2024, 5, 1), QTime(15, 0), QTimeZone(5 * 3600));
        const QJsonObject written = e.toJson();
        QCOMPARE(written.value("eventAt").toString(), QStringLiteral("2024-05-01T10:00:00.000Z"));
        QCOMPARE(written.value("createdAt").toString(), QStringLiteral("2024-05-01T10:15:00.007"));
        // A false linkTest is left out, unlike a false restore.
        QVERIFY(!written.contains("linkTest"));
    }

    void brokenSpoolRecords_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("key");
        QTest::addColumn<RecordProblem>("problem");
        // Everything required except the id, without braces, so a row can put its own keys in
        // front. Rows that damage one of these four keys spell out the whole record instead.
        const QByteArray base = R"("createdAt": "2024-05-01T10:15:00", "objectNumber": "1",
            "eventCode": 110, "restore": false)";
        QTest::newRow("no id") << "{" + base + "}"
                               << "id" << RecordProblem::missing;
        QTest::newRow("a numeric id") << R"({"id": 5, )" + base + "}"
                                      << "id" << RecordProblem::notText;
        QTest::newRow("createdAt that is no date")
            << QByteArray(R"({"id": "a", "createdAt": "soon", "objectNumber": "1",
                "eventCode": 110, "restore": false})")
            << "createdAt" << RecordProblem::notDate;
        QTest::newRow("no event code")
            << QByteArray(R"({"id": "a", "createdAt": "2024-05-01T10:15:00", "objectNumber": "1",
                "restore": false})")
            << "eventCode" << RecordProblem::missing;
        QTest::newRow("restore as a text")
            << QByteArray(R"({"id": "a", "createdAt": "2024-05-01T10:15:00", "objectNumber": "1",
                "eventCode": 110, "restore": "no"})")
            << "restore" << RecordProblem::notBool;
        QTest::newRow("a zone as a text") << R"({"id": "a", "zone": "5", )" + base + "}"
                                          << "zone" << RecordProblem::notNumber;
        // Fourteen hours behind UTC, this moment is 10000-01-01T13:59:59Z, so the year outgrows
        // four digits only after conversion to UTC.
        QTest::newRow("an eventAt beyond four-digit years")
            << R"({"id": "a", "eventAt": "9999-12-31T23:59:59-14:00", )" + base + "}"
            << "eventAt" << RecordProblem::notDate;
        // The date and time are ordinary here, so the offset alone must cause the refusal.
        QTest::newRow("an eventAt with an offset beyond any zone's")
            << R"({"id": "a", "eventAt": "2024-05-01T10:00:00+15:00", )" + base + "}"
            << "eventAt" << RecordProblem::notDate;
        // Being optional does not excuse a bad value: an unreadable eventAt is refused, though a
        // null one counts as absent in spoolRecordDefaults.
        QTest::newRow("an eventAt that is no date")
            << R"({"id": "a", "eventAt": "later", )" + base + "}"
            << "eventAt" << RecordProblem::notDate;
    }
    void brokenSpoolRecords()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, key);
        QFETCH(RecordProblem, problem);
        const auto failure = failureOf([&] { CmsEvent::fromJson(jsonObject(record)); });
        // QVERIFY2 leaves the slot when there is no failure, which keeps the dereferences below
        // valid, and it prints the record that was wrongly accepted.
        QVERIFY2(failure, record.constData());
        QCOMPARE(failure->key(), key);
        QCOMPARE(failure->problem(), problem);
    }

    // Fractions are cut off, not rounded: 110.9 reads as 110 and 2.5 as 2. A missing zone becomes
    // 0, and a null eventAt is the same as none.
    void spoolRecordDefaults()
    {
        const CmsEvent e = CmsEvent::fromJson(jsonObject(R"({"id": "a",
            "createdAt": "2024-05-01T10:15:00", "objectNumber": "1", "eventCode": 110.9,
            "restore": true, "eventAt": null, "partition": 2.5})"));
        QCOMPARE(e.code, 110);
        QCOMPARE(e.partition, 2);
        QCOMPARE(e.zone, 0);
        QVERIFY(!e.eventAt && !e.hubId && !e.linkTest);
    }

    // An empty rule column means that reading must fail; the key column is then not looked at.
    void codeRules_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<std::optional<CidCodeRule>>("rule");
        QTest::addColumn<QString>("key");
        // The key is R for a restore and E otherwise, followed by the code padded to at least
        // three digits: 401 gives R401, 9 gives E009 and 1234 keeps all four digits.
        QTest::newRow("all three") << QByteArray(R"({"code": 401, "restore": true,
            "enabled": false})") << std::optional(CidCodeRule{401, true, false})
                                   << "R401";
        QTest::newRow("only the code: E and enabled")
            << QByteArray(R"({"code": 9.7})") << std::optional(CidCodeRule{9, false, true})
            << "E009";
        QTest::newRow("a four-digit code keeps its digits")
            << QByteArray(R"({"code": 1234})") << std::optional(CidCodeRule{1234, false, true})
            << "E1234";
        QTest::newRow("no code") << QByteArray(R"({"restore": true})")
                                 << std::optional<CidCodeRule>() << "";
        QTest::newRow("a code as a text")
            << QByteArray(R"({"code": "130"})") << std::optional<CidCodeRule>() << "";
        // A missing enabled defaults to true, but one of the wrong type is refused and not
        // defaulted.
        QTest::newRow("enabled as a text") << QByteArray(R"({"code": 130, "enabled": "yes"})")
                                           << std::optional<CidCodeRule>() << "";
    }
    void codeRules()
    {
        QFETCH(QByteArray, stored);
        QFETCH(std::optional<CidCodeRule>, rule);
        QFETCH(QString, key);
        std::optional<CidCodeRule> read;
        // The assignment happens inside the lambda, so a throwing reader leaves read empty, which
        // is what the refused rows expect.
        const auto failure = failureOf([&] { read = CidCodeRule::fromJson(jsonObject(stored)); });
        QCOMPARE(read, rule);
        QCOMPARE(failure.has_value(), !rule.has_value());
        if (rule) {
            QCOMPARE(rule->key(), key);
            QCOMPARE(CidCodeRule::fromJson(rule->toJson()), *rule);
        }
    }

    void objectMappingEntries()
    {
        const ObjectMappingEntry hub{QStringLiteral("H"), QStringLiteral("4000"), std::nullopt};
        // A mapping for the whole hub has no partitionNum key at all, not a null one.
        QCOMPARE(hub.toJson(), jsonObject(R"({"hubId": "H", "objectNumber": "4000"})"));
        const ObjectMappingEntry partition{QStringLiteral("H"), QStringLiteral("5001"), 2};
        QCOMPARE(ObjectMappingEntry::fromJson(partition.toJson()), partition);
        // Texts are lenient: the number 7 becomes "7" and null becomes an empty text. The
        // partition is cut from 2.8 to 2.
        QCOMPARE(ObjectMappingEntry::fromJson(jsonObject(R"({"hubId": 7, "objectNumber": null,
            "partitionNum": 2.8})")),
                 (ObjectMappingEntry{QStringLiteral("7"), QString(), 2}));
        // The leniency does not run the other way: a partition number given as a text is refused.
        QVERIFY(failureOf(
            [] { ObjectMappingEntry::fromJson(jsonObject(R"({"partitionNum": "2"})")); }));
    }

    void registeredObjects()
    {
        const RegisteredObject object{{QStringLiteral("H1"), QStringLiteral("H1#2")},
                                      QStringLiteral("Склад"),
                                      QStringLiteral("12")};
        QCOMPARE(RegisteredObject::fromJson(object.toJson()), object);
        // Of the four keys the empty one is dropped, 12 becomes "12", and null turns into the text
        // "null". A null title and an absent last field both read as empty.
        QCOMPARE(
            RegisteredObject::fromJson(jsonObject(R"({"keys": ["", "H1", 12, null],
            "title": null})")),
            (RegisteredObject{{QStringLiteral("H1"), QStringLiteral("12"), QStringLiteral("null")},
                              QString(),
                              QString()}));
        QCOMPARE(RegisteredObject::fromJson(jsonObject(R"({"keys": null})")).keys, QStringList());
        // A lone text is not wrapped into a list of one; it is refused, whereas null keys give an
        // empty list.
        QVERIFY(failureOf([] { RegisteredObject::fromJson(jsonObject(R"({"keys": "H1"})")); }));
    }

    void catalogueEntries()
    {
        // The code is raised to upper case, e130 to E130, the numeric label becomes a text, and
        // the absent third field reads as empty.
        QCOMPARE(CidCatalogEntry::fromJson(jsonObject(R"({"code": "e130", "label": 5})")),
                 (CidCatalogEntry{QStringLiteral("E130"), QStringLiteral("5"), QString()}));
        const CidCatalogEntry entry{QStringLiteral("ALARM_FIRE"), QStringLiteral("Пожар"),
                                    QStringLiteral("CRITICAL")};
        QCOMPARE(CidCatalogEntry::fromJson(entry.toJson()), entry);
    }
};

ZT_TEST_MAIN(RelayRecordsTest)
#include "RelayRecordsTest.moc"
