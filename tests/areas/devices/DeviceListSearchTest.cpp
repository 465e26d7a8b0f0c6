/*
 * Checks the equipment list from stored JSON to screen: which devices are listed, which ones a
 * query finds, which index the right pane shows and which fields a row displays. Devices are
 * written as JSON text and parsed by the helpers, and results are mostly compared as lists of ids,
 * which keeps order part of the check. The search test chains listing, key and search text in the
 * order a caller needs them. The tests share only the constant sample devices, so they can run in
 * any order.
 */
#include "areas/devices/DeviceListSearch.h"
#include "areas/devices/DeviceRowFields.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtTest/QTest>

using namespace zt;
using namespace zt::testing;

// Lets DeviceRowFields travel in a QVariant, which a test column needs. The macro has to stand
// outside any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(zt::DeviceRowFields)

namespace device_list_search_test {

// Text that does not parse or is not an array gives an empty list, and an item that is not an
// object becomes an empty object.
QList<QJsonObject> devicesOf(const char* json)
{
    QList<QJsonObject> devices;
    for (const QJsonValue& value : QJsonDocument::fromJson(json).array())
        devices.append(value.toObject());
    return devices;
}

// Numeric ids are written as text, so 7 and "d-1" can stand in the same expected list; an id of
// another kind would come out as an empty string.
QStringList listedIdsOf(const QList<QJsonObject>& devices)
{
    QStringList ids;
    for (const QJsonObject& device : devices)
        ids.append(device.value("id").isDouble() ? QString::number(device.value("id").toInt())
                                                 : device.value("id").toString());
    return ids;
}

// Each device has a different shape: title as text, missing, empty or a map, and room as text, a
// map with a name, a map with only an id, or a list.
const char* const kBankDevices = R"([
  {"id":"d-1","title":"Door","room":"Hall","name":"MC-1"},
  {"id":"d-2","name":"Window","room":{"name":"Кухня"}},
  {"id":7,"title":"","name":"Siren","room":{"id":"r-3"}},
  {"id":"d-4","title":{"name":"Smoke"},"room":["Склад"]}
])";

} // namespace device_list_search_test

using namespace device_list_search_test;

// Which devices the equipment list shows, what its search finds and which device stands in the
// right pane.
class DeviceListSearchTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyDevicesWithAnIdAreListed()
    {
        // Empty, null and missing ids drop the device, while the number 0 is a real id and stays.
        // The survivors keep their input order.
        const QList<QJsonObject> listed = listedDevices(devicesOf(R"([
            {"id":"a"},{"id":""},{"title":"no id"},{"id":null},{"id":12},{"id":0},
            {"deviceId":"only another key"},{"id":"b"}])"));
        QCOMPARE(listedIdsOf(listed), (QStringList{"a", "12", "0", "b"}));
        QVERIFY(listedDevices(devicesOf(R"([{"id":""},{"name":"x"}])")).isEmpty());
    }

    void theSearch_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("empty: all") << "" << QStringList{"d-1", "d-2", "7", "d-4"};
        QTest::newRow("blanks: all") << "   " << QStringList{"d-1", "d-2", "7", "d-4"};
        QTest::newRow("the title") << "door" << QStringList{"d-1"};
        QTest::newRow("the name beside the title") << "mc-1" << QStringList{"d-1"};
        QTest::newRow("a room given as a text") << "HALL" << QStringList{"d-1"};
        // The query has to be trimmed and lower-cased to "кух" before it can be found inside
        // "кухня"; case folding must therefore cover Cyrillic, not just Latin letters.
        QTest::newRow("a room's name, Cyrillic in capitals, trimmed")
            << "  КУХ " << QStringList{"d-2"};
        QTest::newRow("the name when the title is empty") << "siren" << QStringList{"7"};
        QTest::newRow("a title map's name") << "smoke" << QStringList{"d-4"};
        QTest::newRow("a room as a list shows as its text") << "склад" << QStringList{"d-4"};
        // This and the next two rows search for values that are present in the sample, but only as
        // ids, so a hit would mean ids had leaked into the search text.
        QTest::newRow("never the id") << "d-2" << QStringList{};
        QTest::newRow("a numeric id neither") << "7" << QStringList{};
        QTest::newRow("a room's id neither") << "r-3" << QStringList{};
        QTest::newRow("1,000 characters") << QString(1000, QLatin1Char('x')) << QStringList{};
    }
    void theSearch()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, found);
        const QList<QJsonObject> devices = listedDevices(devicesOf(kBankDevices));
        // QString::contains is case-sensitive here, so key and search text must be folded alike.
        // Blanks must reduce to an empty key, which lets each listed device through.
        const QString key = deviceSearchKey(query);
        QList<QJsonObject> matching;
        for (const QJsonObject& device : devices) {
            if (key.isEmpty() || deviceSearchText(device).contains(key))
                matching.append(device);
        }
        QCOMPARE(listedIdsOf(matching), found);
    }

    void theShownDevice_data()
    {
        QTest::addColumn<QList<bool>>("matches");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("shown");
        // Position i tells whether device i of "a", "b", "c" matches the search.
        const QList<bool> all{true, true, true};
        const QList<bool> second{false, true, false};
        const QList<bool> none{false, false, false};
        QTest::newRow("nothing chosen: the first") << all << QString() << 0;
        QTest::newRow("nothing chosen: the first match") << second << QString() << 1;
        QTest::newRow("nothing matches: the first device") << none << QString() << 0;
        QTest::newRow("the chosen one") << all << "c" << 2;
        // The choice outranks the search: "c" does not match, yet index 2 is shown. Only an id
        // that no device has falls back to the first match, and without a match to index 0.
        QTest::newRow("the chosen one stays while hidden") << second << "c" << 2;
        QTest::newRow("a chosen id no device has: the first match") << second << "zz" << 1;
    }
    void theShownDevice()
    {
        QFETCH(QList<bool>, matches);
        QFETCH(QString, chosen);
        QFETCH(int, shown);
        const QList<QJsonObject> devices = devicesOf(R"([{"id":"a"},{"id":"b"},{"id":"c"}])");
        // An empty text in the table stands for no choice and is passed on as nullopt.
        QCOMPARE(shownDeviceIndex(devices, matches,
                                  chosen.isEmpty() ? std::nullopt : std::optional(chosen)),
                 shown);
        // With no devices there is no index to show, so even a chosen id gives -1. The check does
        // not depend on the row and is repeated with each one.
        QCOMPARE(shownDeviceIndex({}, {}, QStringLiteral("a")), -1);
    }

    void theRowFields_data()
    {
        QTest::addColumn<QByteArray>("device");
        QTest::addColumn<DeviceRowFields>("fields");
        // A signal given as the text "3" and a battery given as "15%" are read like numbers.
        QTest::newRow("the table's forms")
            << QByteArray(R"({"id":"1","title":"Door","room":{"name":"Hall"},"signal":"3",
                             "battery":"15%","caseState":"open"})")
            << DeviceRowFields{"Door", "Hall", 3, true, true};
        // A signal of 2.9 is cut to 2, not rounded to 3, and the name stands in for the missing
        // title.
        QTest::newRow("85 is no low battery, a closed case")
            << QByteArray(R"({"id":"1","name":"Window","room":"Кухня","signal":2.9,
                             "battery":85,"caseState":"closed"})")
            << DeviceRowFields{"Window", "Кухня", 2, false, false};
        // Missing texts show a dash and a missing signal counts as 0.
        QTest::newRow("nothing known")
            << QByteArray(R"({"id":"1"})") << DeviceRowFields{"—", "—", 0, false, false};
        // A room map with only an id shows a dash instead of the id, and a signal word that is no
        // number gives 0.
        QTest::newRow("values of the wrong kind")
            << QByteArray(R"({"id":"1","title":"X","room":{"id":"r"},"signal":"strong",
                             "battery":{"level":5},"caseState":""})")
            << DeviceRowFields{"X", "—", 0, true, false};
    }
    void theRowFields()
    {
        QFETCH(QByteArray, device);
        QFETCH(DeviceRowFields, fields);
        QCOMPARE(DeviceRowFields::read(jsonObject(device)), fields);
    }
};

ZT_TEST_MAIN(DeviceListSearchTest)
#include "DeviceListSearchTest.moc"
