/*
 * Checks the readers that turn whole answers into device lists, partition names, lock states and
 * engineer assignments. Tables pair a body with the expected result, and lists are compared by the
 * ids of the maps found. Some rows use bodies of about ten megabytes, built by the helpers at the
 * top, so that large answers go through the same checks as small ones. The item test switches the
 * shared texts to English, and cleanup sets them to Russian again after each run.
 */
#include "areas/devices/DeviceListBodies.h"
#include "areas/devices/DeviceListItem.h"
#include "areas/devices/DeviceLockState.h"
#include "areas/devices/EngineerAssignment.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>

#include <numeric>

using namespace zt;

namespace device_readers_test {

using PartitionNames = QMap<int, QString>;

// Text that does not parse gives a null document, which ends up here as an empty map, so a slip in
// a row's JSON does not announce itself. Bodies that are neither list nor map are written in the
// tables as QJsonValue directly.
QJsonValue parsed(const char* json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

// A map without a numeric id is listed as 0 and not left out, so a wrongly kept element still
// shows up in the comparison.
QList<int> idsOf(const QList<QJsonObject>& maps)
{
    QList<int> ids;
    for (const QJsonObject& map : maps)
        ids.append(map.value("id").toInt());
    return ids;
}

// Some ten megabytes of answer: a text of 4.5 MB as the service escapes it (quotes, brackets,
// backslashes) under each of textKeys, and the maps 0 .. count - 1, each followed by its
// number, under listKey.
QJsonValue tenMegabytes(const char* textKeys, const char* listKey, int count)
{
    // The repeated piece is nine bytes in its escaped form, so 500,000 copies make 4.5 MB. Once
    // parsed, each piece is seven characters long: a quote, the bracketed x and one backslash.
    const QByteArray text = '"' + QByteArray(R"(\"[{x}]\\)").repeated(500'000) + '"';
    QByteArray body = "{";
    for (const QByteArray& key : QByteArray(textKeys).split(','))
        body += '"' + key + "\":" + text + ',';
    body += '"' + QByteArray(listKey) + "\":[";
    for (int id = 0; id < count; ++id)
        body += "{\"id\":" + QByteArray::number(id) + "}," + QByteArray::number(id) + ',';
    // Takes off the comma after the last number. This needs a count of at least 1, because with no
    // elements the opening bracket would be cut off instead.
    body.chop(1);
    body += "]}";
    return QJsonDocument::fromJson(body).object();
}

QList<int> upTo(int count)
{
    QList<int> ids(count);
    std::iota(ids.begin(), ids.end(), 0);
    return ids;
}

} // namespace device_readers_test

using namespace device_readers_test;

class DeviceReadersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each row, also after one that failed. A failing comparison leaves the test
    // function at once, so a reset at the end of deviceListItemFromJson would be skipped and
    // English would leak into later tests.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // The list may be the body itself, or lie under data, directly or one level deeper as content
    // or data. If data is null, the search goes on to other keys, even an unlisted one such as
    // rows. When both items and list are present, items wins. Elements that are not maps are
    // dropped.
    void listIsFoundInTheBody_data()
    {
        QTest::addColumn<QJsonValue>("body");
        QTest::addColumn<QList<int>>("ids");
        QTest::newRow("bare list, numbers dropped")
            << parsed(R"([{"id":1},2,{"id":3}])") << QList<int>{1, 3};
        QTest::newRow("data holding a page")
            << parsed(R"({"data":{"content":[{"id":4}]}})") << QList<int>{4};
        QTest::newRow("data holding data")
            << parsed(R"({"data":{"data":[{"id":9}]}})") << QList<int>{9};
        QTest::newRow("null data, list under another key")
            << parsed(R"({"data":null,"total":2,"rows":[{"id":5}]})") << QList<int>{5};
        QTest::newRow("candidates in their order")
            << parsed(R"({"list":[{"id":7}],"items":[{"id":6}]})") << QList<int>{6};
        QTest::newRow("text") << QJsonValue("<html>nope</html>") << QList<int>{};
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << QList<int>{};
        QTest::newRow("map without list") << parsed(R"({"message":"x"})") << QList<int>{};
        // Texts where the list is looked for first, a map under "items" whose "content" is a
        // text too, and 200 000 maps among numbers under a key of its own.
        QJsonObject huge = tenMegabytes("data,zones", "rows", 200'000).toObject();
        huge.insert("items", QJsonObject{{"content", huge.value("data")}});
        QTest::newRow("ten megabytes") << QJsonValue(huge) << upTo(200'000);
    }
    void listIsFoundInTheBody()
    {
        QFETCH(QJsonValue, body);
        QFETCH(QList<int>, ids);
        QCOMPARE(idsOf(extractMapList(body)), ids);
    }

    // These three readers look in fewer places than extractMapList. extractDataList and
    // parseUserAccessList accept a bare list or one under data, toMapList just a bare list, and a
    // list under items is found by none of them.
    void otherListReaders_data()
    {
        QTest::addColumn<QJsonValue>("body");
        QTest::addColumn<QList<int>>("dataList");
        QTest::addColumn<QList<int>>("userList");
        QTest::addColumn<QList<int>>("mapList");
        QTest::newRow("bare list")
            << parsed(R"([{"id":1},"x"])") << QList<int>{1} << QList<int>{1} << QList<int>{1};
        QTest::newRow("data list")
            << parsed(R"({"data":[{"id":2}]})") << QList<int>{2} << QList<int>{2} << QList<int>{};
        QTest::newRow("items only")
            << parsed(R"({"items":[{"id":3}]})") << QList<int>{} << QList<int>{} << QList<int>{};
        QTest::newRow("text") << QJsonValue("x") << QList<int>{} << QList<int>{} << QList<int>{};
        QTest::newRow("ten megabytes") << tenMegabytes("note", "data", 200'000) << upTo(200'000)
                                       << upTo(200'000) << QList<int>{};
    }
    void otherListReaders()
    {
        QFETCH(QJsonValue, body);
        QFETCH(QList<int>, dataList);
        QFETCH(QList<int>, userList);
        QFETCH(QList<int>, mapList);
        QCOMPARE(idsOf(extractDataList(body)), dataList);
        QCOMPARE(idsOf(parseUserAccessList(body)), userList);
        QCOMPARE(idsOf(toMapList(body)), mapList);
    }

    // Keys that are not numbers are skipped, so "x" disappears, while a null name is kept as an
    // empty text. If data is null the outer map is read instead, where the key "data" is itself no
    // number and drops out.
    void partitionNamesByNumber_data()
    {
        QTest::addColumn<QJsonValue>("body");
        QTest::addColumn<PartitionNames>("names");
        QTest::newRow("under data, bad key and null")
            << parsed(R"({"data":{"1":"Hall","x":"Skip","2":null}})")
            << PartitionNames{{1, "Hall"}, {2, ""}};
        QTest::newRow("map itself, number value")
            << parsed(R"({"3":7})") << PartitionNames{{3, "7"}};
        QTest::newRow("null data falls back to the map")
            << parsed(R"({"data":null,"4":"Gate"})") << PartitionNames{{4, "Gate"}};
        QTest::newRow("list") << parsed(R"(["a"])") << PartitionNames{};
    }
    void partitionNamesByNumber()
    {
        QFETCH(QJsonValue, body);
        QFETCH(PartitionNames, names);
        QCOMPARE(parsePartitionNames(body), names);
    }

    // A missing name falls back to the id, and a missing id to the "Unknown device" text. The
    // online flag counts only as a JSON boolean; otherwise the status decides, in upper case too.
    // In the last row "online":"true" is passed over and "offline" gives false.
    void deviceListItemFromJson_data()
    {
        QTest::addColumn<QJsonValue>("json");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("online");
        QTest::newRow("numeric id, empty title") << parsed(R"({"deviceId":17,"title":""})") << "17"
                                                 << "17"
                                                 << "" << false;
        QTest::newRow("empty map") << parsed("{}") << ""
                                   << "Unknown device"
                                   << "" << false;
        QTest::newRow("status in upper case")
            << parsed(R"({"id":"a","status":"ONLINE","hubNumber":5})") << "a"
            << "a"
            << "5" << true;
        QTest::newRow("null id skipped, later spelling taken")
            << parsed(R"({"id":null,"uuid":"u-1","objectName":"Shop","online":true})") << "u-1"
            << "Shop"
            << "" << true;
        QTest::newRow("online as text is not the flag")
            << parsed(R"({"id":"b","online":"true","status":"offline"})") << "b"
            << "b"
            << "" << false;
    }
    void deviceListItemFromJson()
    {
        QFETCH(QJsonValue, json);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, number);
        QFETCH(bool, online);
        setCurrentTexts(AppTextsEn);
        const DeviceListItem item = DeviceListItem::fromJson(json.toObject());
        QCOMPARE(item.id, id);
        QCOMPARE(item.name, name);
        QCOMPARE(item.number, number);
        QCOMPARE(item.online, online);
        QCOMPARE(item.raw, json.toObject());
    }

    // Remaining partitions or a mask other than 0 make the device locked, even against
    // "locked":false as in the first row. Partition numbers may come as text, but a mask or flag
    // given as text is ignored: "3" is read as partition 3, while "mask":"4" leaves the default
    // state.
    void lockStateFromJson_data()
    {
        QTest::addColumn<QJsonValue>("data");
        QTest::addColumn<DeviceLockState>("state");
        QTest::newRow("partitions as text and number")
            << parsed(R"({"mask":0,"locked":false,"lockedPartitions":["3",1]})")
            << DeviceLockState{
                   .mask = 0, .locked = true, .lockedPartitions = {1, 3}, .fromDevice = false};
        QTest::newRow("mask alone")
            << parsed(R"({"mask":4})")
            << DeviceLockState{
                   .mask = 4, .locked = true, .lockedPartitions = {}, .fromDevice = false};
        // 2.7 is cut to 2 and then coincides with the plain 2, so one entry remains. The text
        // "1.5" is not cut the same way but dropped, along with null and "x".
        QTest::newRow("fractions, nulls, words and duplicates")
            << parsed(R"({"lockedPartitions":[2.7,null,"x","1.5",2],"fromDevice":true})")
            << DeviceLockState{
                   .mask = 0, .locked = true, .lockedPartitions = {2}, .fromDevice = true};
        QTest::newRow("duplicates out of order")
            << parsed(R"({"lockedPartitions":[3,"1",3,1.2,"3"]})")
            << DeviceLockState{
                   .mask = 0, .locked = true, .lockedPartitions = {1, 3}, .fromDevice = false};
        QTest::newRow("nothing usable, not locked")
            << parsed(R"({"lockedPartitions":[null,"x",{},[]],"locked":"true","mask":"7"})")
            << DeviceLockState{};
        QTest::newRow("mask as text, fromDevice as text")
            << parsed(R"({"mask":"4","fromDevice":"true"})") << DeviceLockState{};
        QTest::newRow("fractional mask truncated")
            << parsed(R"({"mask":2.9})")
            << DeviceLockState{
                   .mask = 2, .locked = true, .lockedPartitions = {}, .fromDevice = false};
        QTest::newRow("no map") << QJsonValue(QJsonValue::Null) << DeviceLockState{};
    }
    void lockStateFromJson()
    {
        QFETCH(QJsonValue, data);
        QFETCH(DeviceLockState, state);
        QCOMPARE(DeviceLockState::fromJson(data), state);
    }

    // A thousand partitions, in any order, come out ascending.
    void aLongLockListIsSorted()
    {
        QJsonArray partitions;
        // The numbers run downwards and alternate between JSON numbers (odd) and texts (even). The
        // order must come from the converted numbers, since sorted as text 10 would stand before
        // 2.
        for (int number = 1000; number >= 1; --number)
            partitions.append(number % 2 ? QJsonValue(number)
                                         : QJsonValue(QString::number(number)));
        const DeviceLockState state =
            DeviceLockState::fromJson(QJsonObject{{"lockedPartitions", partitions}});
        QCOMPARE(state.lockedPartitions.size(), 1000);
        QVERIFY(std::is_sorted(state.lockedPartitions.cbegin(), state.lockedPartitions.cend()));
        QCOMPARE(state.lockedPartitions.first(), 1);
    }

    // The two missing people are told apart: an absent engineerId becomes an empty text, an absent
    // assignedById stays unset. Numeric ids are turned into text, 5 into "5".
    void engineerAssignmentFromJson()
    {
        QCOMPARE(EngineerAssignment::fromJson(parsed(R"({"id":5,"deviceId":"n-1",
                     "engineerEmail":"e@x.kz","assignedAt":"2026-01-01T10:00:00Z"})")
                                                  .toObject()),
                 (EngineerAssignment{.id = "5",
                                     .deviceId = "n-1",
                                     .engineerId = "",
                                     .engineerEmail = "e@x.kz",
                                     .assignedById = std::nullopt,
                                     .assignedAt = "2026-01-01T10:00:00Z"}));
        QCOMPARE(
            EngineerAssignment::fromJson(parsed(R"({"assignedById":9})").toObject()).assignedById,
            std::optional<QString>("9"));
    }
};

ZT_TEST_MAIN(DeviceReadersTest)
#include "DeviceReadersTest.moc"
