/*
 * Checks how a MonitoredObject becomes the starting values of a location picker, and how an edited
 * place becomes the JSON body with the new location. Slots with a _data twin run once per row: Qt
 * Test pairs the two by name, and QFETCH finds a column by the name given to addColumn. The
 * objects come from one helper that parses raw JSON, so coordinates enter as untyped values, while
 * the address is a plain field. The body is compared twice, parsed for its values and as text for
 * the order of its keys, because a QJsonObject does not keep the order of the text.
 */
#include "areas/objects/location/ObjectLocationBody.h"
#include "areas/objects/MonitoredObject.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>

using namespace zt;
using namespace zt::testing;

namespace location_body_test {

// The address goes into its own field and not into raw, so a row can break the coordinates and
// still expect the address to open.
MonitoredObject objectWith(const QByteArray& raw,
                           const QString& address = QStringLiteral("Абая 10"))
{
    MonitoredObject object;
    object.id = QStringLiteral("h-1");
    object.techId = QStringLiteral("hub-1");
    object.name = QStringLiteral("Банк");
    object.contract = QStringLiteral("C-1");
    object.address = address;
    object.raw = jsonObject(raw);
    return object;
}

} // namespace location_body_test

class ObjectLocationBodyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // NaN for a coordinate the picker is to start without.
    void thePickerOpensOnlyOnAWholePlace_data()
    {
        QTest::addColumn<QByteArray>("raw");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        const double none = qQNaN();
        QTest::newRow("numbers") << QByteArray(R"({"latitude": 43.25, "longitude": 76.95})")
                                 << 43.25 << 76.95;
        QTest::newRow("texts in the C locale")
            << QByteArray(R"({"latitude": " 43.25 ", "longitude": "-76.5"})") << 43.25 << -76.5;
        // Both bounds are inclusive: -90 and 180 are kept, while 90.5 and -180.01 further down are
        // not.
        QTest::newRow("the edges of the earth")
            << QByteArray(R"({"latitude": -90, "longitude": 180})") << -90.0 << 180.0;
        QTest::newRow("neither") << QByteArray("{}") << none << none;
        // Half a place is no place: one missing or bad coordinate drops the good one too.
        QTest::newRow("only the latitude") << QByteArray(R"({"latitude": 43.25})") << none << none;
        QTest::newRow("only the longitude")
            << QByteArray(R"({"latitude": null, "longitude": 76.95})") << none << none;
        QTest::newRow("NaN spelt out")
            << QByteArray(R"({"latitude": "NaN", "longitude": 76.95})") << none << none;
        // Float parsers commonly accept "inf" as a number, so a text that parses is not enough;
        // the value must be finite and in range as well.
        QTest::newRow("infinity spelt out")
            << QByteArray(R"({"latitude": 43.25, "longitude": "inf"})") << none << none;
        QTest::newRow("a decimal comma")
            << QByteArray(R"({"latitude": "43,25", "longitude": "76,95"})") << none << none;
        QTest::newRow("a latitude beyond 90")
            << QByteArray(R"({"latitude": 90.5, "longitude": 76.95})") << none << none;
        QTest::newRow("a longitude beyond -180")
            << QByteArray(R"({"latitude": 43.25, "longitude": -180.01})") << none << none;
        QTest::newRow("a list and an object")
            << QByteArray(R"({"latitude": [43.25], "longitude": {"v": 1}})") << none << none;
        QTest::newRow("blank texts")
            << QByteArray(R"({"latitude": "", "longitude": " "})") << none << none;
    }
    void thePickerOpensOnlyOnAWholePlace()
    {
        QFETCH(QByteArray, raw);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        const LocationPickerOpening opening =
            locationPickerOpeningOf(location_body_test::objectWith(raw));
        QCOMPARE(opening.addressText, QString("Абая 10"));
        // Turns the table's NaN marker into an empty optional. An opening that held NaN itself
        // would still fail, since an optional with a value differs from an empty one.
        const auto given = [](double value) {
            return qIsNaN(value) ? std::nullopt : std::optional(value);
        };
        QCOMPARE(opening.latitude, given(latitude));
        QCOMPARE(opening.longitude, given(longitude));
    }

    void theAddressOpensAsItStands_data()
    {
        QTest::addColumn<QString>("address");
        // The picker gets the text untrimmed, unlike the body below, which trims it.
        QTest::newRow("with line breaks and blanks") << "  Абая 10,\nподъезд 2\r\n ";
        QTest::newRow("ten thousand characters") << QString(10000, QChar(u'ж'));
        QTest::newRow("empty") << "";
    }
    void theAddressOpensAsItStands()
    {
        QFETCH(QString, address);
        QCOMPARE(locationPickerOpeningOf(location_body_test::objectWith("{}", address)).addressText,
                 address);
    }

    void theBodyHasTheSixKeysAndNumbers_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("a place in Astana")
            << "Кенесары 40" << 51.1694 << 71.4491
            << QByteArray(R"({"facilityName": "Банк", "address": "Кенесары 40",
                "contractNumber": "C-1", "hubId": "hub-1", "latitude": 51.1694,
                "longitude": 71.4491})");
        // An address of blanks trims to "", and the key stays in the body with that empty text.
        QTest::newRow("blanks only: an empty address")
            << " \n\t " << -12.5 << -0.25
            << QByteArray(R"({"facilityName": "Банк", "address": "", "contractNumber": "C-1",
                "hubId": "hub-1", "latitude": -12.5, "longitude": -0.25})");
        // Trimming takes the leading line break and the trailing blank but keeps the inner break.
        // In the raw string \n is a JSON escape, which parsing turns into that break. The
        // coordinates 0 and 0 are a real place and must not be taken for missing ones.
        QTest::newRow("a long address with lines, trimmed")
            << "\n" + QString(9998, QChar(u'ж')) + "\nэтаж 2 " << 0.0 << 0.0
            << QByteArray(R"({"facilityName": "Банк", "address": ")" +
                          QString(9998, QChar(u'ж')).toUtf8() + R"(\nэтаж 2",
                "contractNumber": "C-1", "hubId": "hub-1", "latitude": 0, "longitude": 0})");
    }
    void theBodyHasTheSixKeysAndNumbers()
    {
        QFETCH(QString, address);
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QByteArray, expected);
        // The object's other facts stay out of the body.
        const MonitoredObject object = location_body_test::objectWith(
            R"({"phoneNumber": "+7 701", "city": "Астана", "latitude": 1, "longitude": 2})");
        const QByteArray text = objectLocationBody(object, {address, latitude, longitude});
        const QJsonObject body = jsonObject(text);
        // Whole objects are compared, so an extra key such as phoneNumber fails. The raw
        // coordinates 1 and 2 match no row, so using them in place of the edited ones would show.
        QCOMPARE(body, jsonObject(expected));
        // The service documents the form in this order; the text keeps it.
        qsizetype previous = -1;
        for (const char* key :
             {"facilityName", "address", "contractNumber", "hubId", "latitude", "longitude"}) {
            // A missing key gives -1, which is not above the starting -1 nor above a later
            // position, so absence fails like a wrong order. The pattern has no blank before or
            // after the colon, so the text must be compact.
            const qsizetype at = text.indexOf(QByteArray("\"") + key + "\":");
            QVERIFY2(at > previous, key);
            previous = at;
        }
        // Holds for 0 as well as 51.1694, but not for a number written as text.
        QVERIFY(body.value("latitude").isDouble());
        QVERIFY(body.value("longitude").isDouble());
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file.
ZT_TEST_MAIN(ObjectLocationBodyTest)
#include "ObjectLocationBodyTest.moc"
