/*
 * Checks how an item from a device message is laid over a device's list of numbered entries:
 * merged into a single entry, merged through the whole list, or collected in a batch that is
 * written at the end. Lists and expected results are JSON texts turned into entries under one
 * device, so a row reads as before and after. The single-entry merge is judged against the
 * whole-list merge, whose own results are pinned by literal lists. The batch is filled first and
 * written into the map afterwards, and there the sharing of list storage is checked as well as the
 * contents.
 */
#include "areas/devices/NumberedEntryBatch.h"
#include "areas/devices/LiveMessageReading.h"
#include "areas/devices/NumberedEntryMerge.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

using namespace zt;

namespace {

// Puts the entries under dev-1 in the order of the array, without sorting, so a row can hold
// duplicates or entries without a number. An element that is no object becomes an empty entry, and
// text that does not parse leaves the map without dev-1.
NumberedEntries heldZones(const QString& json)
{
    NumberedEntries map;
    for (const QJsonValue& entry : QJsonDocument::fromJson(json.toUtf8()).array())
        map[QStringLiteral("dev-1")].append(entry.toObject());
    return map;
}

} // namespace

// Qt Test runs a slot once per row of the slot with the same name plus _data, so the column names
// and types there must match the QFETCH lines.
class NumberedEntryBatchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One entry merged into the one it names gives what the merge of the whole list gives, or is
    // left to that merge.
    void mergesOneEntryAsTheWholeListWould_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("merged");

        const QString three = R"([{"zoneNum": 1, "a": 1}, {"zoneNum": 2, "a": 2}, {"zoneNum": 3}])";
        QTest::newRow("a listed number")
            << three << "dev-1" << 2 << R"({"a": 5, "b": true})" << true;
        QTest::newRow("the first number") << three << "dev-1" << 1 << R"({"a": 7})" << true;
        QTest::newRow("an item without its number") << three << "dev-1" << 3 << "{}" << true;
        QTest::newRow("an item that brings its number")
            << three << "dev-1" << 3 << R"({"zoneId": 3})" << true;
        // Nothing changes here, yet the answer is true: it tells that the merge was dealt with,
        // not that a value is new.
        QTest::newRow("the values held") << three << "dev-1" << 2 << R"({"a": 2})" << true;
        QTest::newRow("the values held with the number")
            << three << "dev-1" << 1 << R"({"zoneNum": 1, "a": 1})" << true;
        QTest::newRow("a number not listed") << three << "dev-1" << 9 << R"({"a": 1})" << false;
        // The item would turn entry 2 into 7, which can change the order of the list, so the
        // single merge must decline.
        QTest::newRow("renumbered by the item")
            << three << "dev-1" << 2 << R"({"zoneNum": 7})" << false;
        QTest::newRow("a device not listed") << three << "dev-2" << 1 << R"({"a": 1})" << false;
        // With a numberless entry in the list, number 0 is left to the whole merge, although an
        // entry with zoneNum 0 is there.
        QTest::newRow("zone 0 beside an entry without a number")
            << R"([{"a": 1}, {"zoneNum": 0}])"
            << "dev-1" << 0 << R"({"a": 2})" << false;
    }

    void mergesOneEntryAsTheWholeListWould()
    {
        QFETCH(QString, held);
        QFETCH(QString, device);
        QFETCH(int, number);
        QFETCH(QString, item);
        QFETCH(bool, merged);
        const NumberedEntries before = heldZones(held);
        const QJsonObject entry = QJsonDocument::fromJson(item.toUtf8()).object();
        // The merge gets a copy, so the held map can still feed the whole-list merge and show that
        // a declined merge changed nothing.
        NumberedEntries map = before;
        const NumberedEntryBatch batch(&zoneNumberOf, QStringLiteral("zoneNum"));
        QCOMPARE(batch.mergeIntoOne(map, device, number, entry), merged);
        if (merged)
            QCOMPARE(map, upsertNumberedEntry(before, device, number, entry, &zoneNumberOf,
                                              QStringLiteral("zoneNum")));
        else
            QCOMPARE(map, before);
    }

    // The item's keys go over the entry's, whether it brings all of the entry's keys (and is
    // then the entry as it is) or some.
    void upsertPutsTheItemsKeysOverTheEntrys_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("expected");

        const QString two = R"([{"zoneNum": 1, "a": 1}, {"zoneNum": 2, "a": 2, "b": 2}])";
        QTest::newRow("every key of the entry")
            << two << 2 << R"({"zoneNum": 2, "a": 5, "b": 6})"
            << R"([{"zoneNum": 1, "a": 1}, {"zoneNum": 2, "a": 5, "b": 6}])";
        QTest::newRow("every key but the number, which the message brings")
            << two << 2 << R"({"a": 5, "b": 6})"
            << R"([{"zoneNum": 1, "a": 1}, {"zoneNum": 2, "a": 5, "b": 6}])";
        QTest::newRow("every key and more")
            << two << 1 << R"({"zoneNum": 1, "a": 3, "c": true})"
            << R"([{"zoneNum": 1, "a": 3, "c": true}, {"zoneNum": 2, "a": 2, "b": 2}])";
        QTest::newRow("some keys keep the others")
            << two << 2 << R"({"b": 9})"
            << R"([{"zoneNum": 1, "a": 1}, {"zoneNum": 2, "a": 2, "b": 9}])";
        // Item and entry both have three keys, but c is not b, so the result has four. Going by
        // the key count alone would lose b.
        QTest::newRow("as many keys but other ones")
            << two << 2 << R"({"zoneNum": 2, "a": 5, "c": 6})"
            << R"([{"zoneNum": 1, "a": 1}, {"zoneNum": 2, "a": 5, "b": 2, "c": 6}])";
        // Entry 2 becomes 0 and has to move ahead of entry 1.
        QTest::newRow("every key, renumbered, sorts again")
            << two << 2 << R"({"zoneNum": 0, "a": 5, "b": 6})"
            << R"([{"zoneNum": 0, "a": 5, "b": 6}, {"zoneNum": 1, "a": 1}])";
        QTest::newRow("the values held leave the entry") << two << 2 << R"({"a": 2})" << two;
        // 2.0 and 2 are the same JSON number, so the list must compare equal to the one held.
        QTest::newRow("the values held but the number the message brings")
            << two << 2 << R"({"a": 2, "zoneNum": 2.0})" << two;
        QTest::newRow("a value held, another not")
            << two << 2 << R"({"a": 2, "b": 3})"
            << R"([{"zoneNum": 1, "a": 1}, {"zoneNum": 2, "a": 2, "b": 3}])";
        // Holds an entry without a number, one numbered 0 and two numbered 2, to pin which entry a
        // number picks and where a new one is put.
        const QString zeros =
            R"([{"a": 1}, {"zoneNum": 0, "b": 1}, {"zoneNum": 2}, {"zoneNum": 2, "c": 1}])";
        QTest::newRow("zone 0 after an entry without a number")
            << zeros << 0 << R"({"b": 5})"
            << R"([{"a": 1}, {"zoneNum": 0, "b": 5}, {"zoneNum": 2}, {"zoneNum": 2, "c": 1}])";
        QTest::newRow("the first of two entries of a number")
            << zeros << 2 << R"({"d": 1})"
            << R"([{"a": 1}, {"zoneNum": 0, "b": 1}, {"zoneNum": 2, "d": 1},)"
               R"( {"zoneNum": 2, "c": 1}])";
        QTest::newRow("a number below every other goes first")
            << zeros << -1 << R"({"e": 1})"
            << R"([{"zoneNum": -1, "e": 1}, {"a": 1}, {"zoneNum": 0, "b": 1}, {"zoneNum": 2},)"
               R"( {"zoneNum": 2, "c": 1}])";
        QTest::newRow("a number between others")
            << zeros << 1 << R"({"f": 1})"
            << R"([{"a": 1}, {"zoneNum": 0, "b": 1}, {"zoneNum": 1, "f": 1}, {"zoneNum": 2},)"
               R"( {"zoneNum": 2, "c": 1}])";
        // A null is stored like another value: the key neither disappears nor keeps its 1.
        QTest::newRow("a null over a value")
            << two << 1 << R"({"zoneNum": 1, "a": null})"
            << R"([{"zoneNum": 1, "a": null}, {"zoneNum": 2, "a": 2, "b": 2}])";
    }

    void upsertPutsTheItemsKeysOverTheEntrys()
    {
        QFETCH(QString, held);
        QFETCH(int, number);
        QFETCH(QString, item);
        QFETCH(QString, expected);
        const QJsonObject entry = QJsonDocument::fromJson(item.toUtf8()).object();
        const NumberedEntries merged =
            upsertNumberedEntry(heldZones(held), QStringLiteral("dev-1"), number, entry,
                                &zoneNumberOf, QStringLiteral("zoneNum"));
        QCOMPARE(merged, heldZones(expected));
    }

    // A list whose every entry the message leaves as it was is not written again: the device's
    // list stays the one held, shared, while a list the message changes is written.
    void aListLeftAsItWasStaysShared()
    {
        const NumberedEntries before =
            heldZones(R"([{"zoneNum": 1, "a": 1}, {"zoneNum": 2, "a": 2}])");
        // Copying shares the list storage with the held map until a list is written, which the
        // check below relies on.
        NumberedEntries map = before;
        NumberedEntryBatch batch(&zoneNumberOf, QStringLiteral("zoneNum"));
        batch.upsert(map, QStringLiteral("dev-1"), 1, QJsonObject{{"a", 1}});
        batch.upsert(map, QStringLiteral("dev-1"), 2, QJsonObject{{"zoneNum", 2}, {"a", 2}});
        batch.upsert(map, QStringLiteral("dev-2"), 1, QJsonObject{{"a", 1}});
        batch.writeInto(map);
        // Equal contents alone would not reveal a needless rewrite; shared storage does, because a
        // rewritten list has its own.
        QVERIFY(map.value(QStringLiteral("dev-1")).isSharedWith(before.value("dev-1")));
        QCOMPARE(map.value(QStringLiteral("dev-1")), before.value("dev-1"));
        // The item brings only "a"; zoneNum comes from the number passed to upsert.
        QCOMPARE(map.value(QStringLiteral("dev-2")),
                 (QList<QJsonObject>{QJsonObject{{"a", 1}, {"zoneNum", 1}}}));
    }
};

ZT_TEST_MAIN(NumberedEntryBatchTest)

#include "NumberedEntryBatchTest.moc"
