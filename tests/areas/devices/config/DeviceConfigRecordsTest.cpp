/*
 * Feeds JSON records to the merging of runtime state into zones and groups, to the search for free
 * slots and to the choice of what a live screen shows, and compares the lists that come back. Each
 * slot ending in _data fills a table, and Qt Test runs the slot of the same name once per row,
 * fetching the columns by name. Rows hold records as text without list brackets, and records()
 * turns both the input and the expected text into objects. The comparison covers order as well as
 * content, so a row also pins the sequence of the result.
 */
#include "areas/devices/config/DeviceConfigLive.h"
#include "areas/devices/config/DeviceConfigSlots.h"
#include "areas/devices/config/DeviceRecordMerge.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

namespace device_config_records_test {

// Reads a row's comma-separated objects, where an empty text stands for no records.
QList<QJsonObject> records(QByteArrayView json)
{
    QList<QJsonObject> list;
    // QJsonValue::toObject gives an empty object for a value of another type, so a stray number in
    // a row becomes an empty record and still counts in the comparison.
    for (const QJsonValue& value : jsonList(json))
        list.append(value.toObject());
    return list;
}

} // namespace device_config_records_test

using namespace device_config_records_test;

// How a device's configuration and its runtime state make the records the screen shows, and
// which disabled records a new zone or group may take.
class DeviceConfigRecordsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void zonesTakeTheirRuntime_data()
    {
        // Names and types must match the QFETCH lines of the test, because Qt Test looks a column
        // up at run time and stops on a mismatch.
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QByteArray>("runtime");
        QTest::addColumn<QByteArray>("merged");
        // State goes from 0 to 1, and alarm is added although the configuration has no such key.
        // Battery is not among the state fields, so 80 does not reach the result.
        QTest::newRow("state fields laid over, other runtime keys left out")
            << QByteArray(R"({"zoneNum":1,"name":"Door","state":0})")
            << QByteArray(R"({"zoneNum":1,"state":1,"alarm":true,"battery":80})")
            << QByteArray(R"({"zoneNum":1,"name":"Door","state":1,"alarm":true})");
        // The runtime's id "2" finds the record with zoneNum 2, but the id itself is not copied
        // into the merged record.
        QTest::newRow("matched by id alone against the number's text")
            << QByteArray(R"({"zoneNum":2,"name":"Hall"})")
            << QByteArray(R"({"id":"2","status":"ok","instant":true,"eolMode":2})")
            << QByteArray(
                   R"({"zoneNum":2,"name":"Hall","status":"ok","instant":true,"eolMode":2})");
        // A key that is present with null counts as sent, so true gives way to null. The chimeMode
        // key is absent from the runtime and keeps its 1.
        QTest::newRow("null overwrites")
            << QByteArray(R"({"zoneNum":1,"armed":true,"chimeMode":1})")
            << QByteArray(R"({"zoneNum":1,"armed":null})")
            << QByteArray(R"({"zoneNum":1,"armed":null,"chimeMode":1})");
        // The value true arrives as bypass and is written under bypassAllowed, replacing false. No
        // key named bypass appears in the result.
        QTest::newRow("bypass stands in for bypassAllowed")
            << QByteArray(R"({"zoneNum":1,"bypassAllowed":false})")
            << QByteArray(R"({"zoneNum":1,"bypass":true})")
            << QByteArray(R"({"zoneNum":1,"bypassAllowed":true})");
        QTest::newRow("bypassAllowed wins over bypass")
            << QByteArray(R"({"zoneNum":1})")
            << QByteArray(R"({"zoneNum":1,"bypass":true,"bypassAllowed":false})")
            << QByteArray(R"({"zoneNum":1,"bypassAllowed":false})");
        // The two records carry their number under different keys, zoneNum and zoneId, yet both
        // yield 1. State 1 is therefore replaced by 3.
        QTest::newRow("the later of two runtime records wins")
            << QByteArray(R"({"zoneNum":1})")
            << QByteArray(R"({"zoneNum":1,"state":1},{"zoneId":1,"state":3})")
            << QByteArray(R"({"zoneNum":1,"state":3})");
        // Having no key on either side counts as having the same key, so the nameless state 6
        // lands on "Loose".
        QTest::newRow("keyless records match each other")
            << QByteArray(R"({"name":"Loose"})") << QByteArray(R"({"state":6})")
            << QByteArray(R"({"name":"Loose","state":6})");
        // The key is compared as the text the device sent: no number parsing, no trimming.
        QTest::newRow("the number 3 matches the text 3")
            << QByteArray(R"({"zoneNum":"3"})") << QByteArray(R"({"zoneNum":3,"state":2})")
            << QByteArray(R"({"zoneNum":"3","state":2})");
        QTest::newRow("the text 03 is not the number 3")
            << QByteArray(R"({"zoneNum":3})") << QByteArray(R"({"zoneNum":"03","state":2})")
            << QByteArray(R"({"zoneNum":3})");
        QTest::newRow("a leading blank is part of the key")
            << QByteArray(R"({"zoneNum":"3"})") << QByteArray(R"({"zoneNum":" 3","state":2})")
            << QByteArray(R"({"zoneNum":"3"})");
        // Two blanks in zoneNum do not count as a key, so id 4 is used and meets zoneId 4. The
        // blank zoneNum is still kept as it came.
        QTest::newRow("a blank key falls through to the next key name")
            << QByteArray(R"({"zoneNum":"  ","id":4})") << QByteArray(R"({"zoneId":4,"state":5})")
            << QByteArray(R"({"zoneNum":"  ","id":4,"state":5})");
        // The counterpart of the null row: a missing key leaves state 2 alone, where a null would
        // have replaced it.
        QTest::newRow("a runtime without state leaves the configuration's")
            << QByteArray(R"({"zoneNum":1,"state":2})")
            << QByteArray(R"({"zoneNum":1,"alarm":false})")
            << QByteArray(R"({"zoneNum":1,"state":2,"alarm":false})");
        // The record numbered 2 in between is no match, so of the states 6 and 4 the later one, 4,
        // is taken.
        QTest::newRow("keyless configuration takes the last keyless runtime")
            << QByteArray(R"({"name":"Loose"})")
            << QByteArray(R"({"state":6},{"zoneNum":2,"state":1},{"state":4})")
            << QByteArray(R"({"name":"Loose","state":4})");
        QTest::newRow("empty runtime keeps the configuration as it came")
            << QByteArray(R"({"zoneNum":2,"state":0},{"zoneNum":1})") << QByteArray()
            << QByteArray(R"({"zoneNum":2,"state":0},{"zoneNum":1})");
        // Runtime number 9 has no configured zone and adds no record. Numbers 3 and 2 have no
        // runtime and gain no state, and the order 3, 1, 2 is not sorted.
        QTest::newRow("configuration's count and order, unmatched unchanged")
            << QByteArray(R"({"zoneNum":3},{"zoneNum":1},{"zoneNum":2})")
            << QByteArray(R"({"zoneNum":1,"state":1},{"zoneNum":9,"state":1})")
            << QByteArray(R"({"zoneNum":3},{"zoneNum":1,"state":1},{"zoneNum":2})");
    }
    void zonesTakeTheirRuntime()
    {
        QFETCH(QByteArray, config);
        QFETCH(QByteArray, runtime);
        QFETCH(QByteArray, merged);
        // JSON equality ignores the order of keys inside an object but tells the text "3" from the
        // number 3, so the rows also check that a key keeps its type.
        QCOMPARE(mergeZonesRuntime(records(config), records(runtime)), records(merged));
    }

    // Groups take the state fields only: what a zone alone has stays the configuration's.
    void groupsTakeTheirRuntime_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QByteArray>("runtime");
        QTest::addColumn<QByteArray>("merged");
        // Instant stays false although the runtime says true, and bypass leaves no bypassAllowed
        // behind. The same runtime keys would change a zone.
        QTest::newRow("state fields, not the zones' ones")
            << QByteArray(R"({"partitionNum":1,"name":"Hall","instant":false})")
            << QByteArray(R"({"partitionNum":1,"state":"ARMED","active":1,"instant":true,)"
                          R"("bypass":true})")
            << QByteArray(R"({"partitionNum":1,"name":"Hall","instant":false,"state":"ARMED",)"
                          R"("active":1})");
        // Only the second record has the number 1, so armed goes there and the first stays as it
        // was.
        QTest::newRow("runtime by id alone")
            << QByteArray(R"({"partitionNum":2},{"partitionNum":1})")
            << QByteArray(R"({"id":1,"armed":true})")
            << QByteArray(R"({"partitionNum":2},{"partitionNum":1,"armed":true})");
        QTest::newRow("empty runtime")
            << QByteArray(R"({"partitionNum":1,"state":0})") << QByteArray()
            << QByteArray(R"({"partitionNum":1,"state":0})");
    }
    void groupsTakeTheirRuntime()
    {
        QFETCH(QByteArray, config);
        QFETCH(QByteArray, runtime);
        QFETCH(QByteArray, merged);
        QCOMPARE(mergePartitionsRuntime(records(config), records(runtime)), records(merged));
    }

    // A record is free when it has a number and a flag that says it is off. The flag may be
    // enabled, active or isActive, and the rows write "off" as false, 0, "no" and "false".
    void freeSlotsAreDisabledNumberedRecordsInOrder_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<QByteArray>("free");
        // The numbers 7, "3" and 5 come back as 3, 5, 7, so a number given as text is sorted among
        // the others, while the records themselves stay unchanged.
        QTest::newRow("zones out of order, enabled and numberless left out")
            << int(DeviceConfigMode::zones)
            << QByteArray(R"({"zoneNum":7,"enabled":false},{"zoneNum":2,"enabled":true},)"
                          R"({"name":"x","enabled":false},{"zoneNum":"3","active":0},)"
                          R"({"zoneNum":5,"isActive":"no"})")
            << QByteArray(R"({"zoneNum":"3","active":0},{"zoneNum":5,"isActive":"no"},)"
                          R"({"zoneNum":7,"enabled":false})");
        // A zoneNum is no number for a group, so the last record is left out although it is
        // disabled. Id 1 then goes before partitionId 4.
        QTest::newRow("groups by their own keys")
            << int(DeviceConfigMode::partitions)
            << QByteArray(R"({"partitionId":4,"enabled":"false"},{"id":1,"enabled":0},)"
                          R"({"zoneNum":2,"enabled":false})")
            << QByteArray(R"({"id":1,"enabled":0},{"partitionId":4,"enabled":"false"})");
        // A record without a flag counts as enabled, as does the text "1", which leaves no free
        // slot.
        QTest::newRow("every record enabled")
            << int(DeviceConfigMode::partitions)
            << QByteArray(R"({"partitionNum":1},{"partitionNum":2,"enabled":"1"})") << QByteArray();
    }
    void freeSlotsAreDisabledNumberedRecordsInOrder()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, raw);
        QFETCH(QByteArray, free);
        QCOMPARE(freeConfigSlots(records(raw), DeviceConfigMode(mode)), records(free));
    }

    // The mode chooses which pair of maps is read, and the device's id chooses the lists inside
    // them.
    void liveRecordsKeepConfigurationAndRuntimeApart_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QByteArray>("runtime");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("zones merged")
            << int(DeviceConfigMode::zones) << QByteArray(R"({"zoneId":1,"name":"Door"})")
            << QByteArray(R"({"zoneId":1,"state":1})")
            << QByteArray(R"({"zoneId":1,"name":"Door","state":1})");
        // With no configuration there is nothing to lay the state over, so the runtime records are
        // shown as they are instead of an empty list.
        QTest::newRow("zones, runtime alone without configuration")
            << int(DeviceConfigMode::zones) << QByteArray()
            << QByteArray(R"({"zoneId":1,"state":1})") << QByteArray(R"({"zoneId":1,"state":1})");
        QTest::newRow("groups merged")
            << int(DeviceConfigMode::partitions) << QByteArray(R"({"partitionId":2,"name":"Hall"})")
            << QByteArray(R"({"partitionId":2,"state":"ARMED"})")
            << QByteArray(R"({"partitionId":2,"name":"Hall","state":"ARMED"})");
        // The test puts these records into the group maps, so the row also shows that users do not
        // fall back to the groups' data.
        QTest::newRow("users never live")
            << int(DeviceConfigMode::users) << QByteArray(R"({"userNum":1})")
            << QByteArray(R"({"userNum":1})") << QByteArray();
    }
    void liveRecordsKeepConfigurationAndRuntimeApart()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, config);
        QFETCH(QByteArray, runtime);
        QFETCH(QByteArray, shown);
        DeviceLiveStates live;
        // Modes other than zones, users included, fill the group maps.
        const bool zones = DeviceConfigMode(mode) == DeviceConfigMode::zones;
        (zones ? live.zoneConfig : live.partitionConfig).insert("n-1", records(config));
        (zones ? live.zoneRuntime : live.partitionRuntime).insert("n-1", records(runtime));
        // Another device's records never show.
        live.zoneConfig.insert("n-2", records(R"({"zoneId":9})"));
        QCOMPARE(liveConfigRecords(live, "n-1", DeviceConfigMode(mode)), records(shown));
        // Nothing was stored under "n-3", so an unknown device must give an empty list in each of
        // the modes.
        QVERIFY(liveConfigRecords(live, "n-3", DeviceConfigMode(mode)).isEmpty());
    }
};

// The moc include below is needed because the Q_OBJECT class is declared in a .cpp file. Without
// it the class's meta-object code would be missing when linking.
ZT_TEST_MAIN(DeviceConfigRecordsTest)
#include "DeviceConfigRecordsTest.moc"
