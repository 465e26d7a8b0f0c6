/*
 * Checks how a device's network JSON becomes optional values, and how network modes turn into
 * labels and messages. Most tests are table-driven: a slot ending in _data fills the rows, and the
 * slot of the same name runs once for each, fetching its columns by name. A value that can't be
 * read comes out as an empty optional, so the tests compare optionals and not defaults. The label
 * and message tests depend on the shared current texts and set them before asking for a text.
 */
#include "areas/devices/settings/DeviceNetworkState.h"
#include "areas/devices/NodaNetMode.h"
#include "l10n/AppTexts.h"
#include "support/OptionalMetaTypes.h"
#include "support/TestMain.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

using namespace zt;

// QtTest stores table cells by meta type, so the type must be declared before addColumn() and
// QFETCH use it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::optional<NodaNetMode>)

namespace network_state_test {

// Text that doesn't parse, or whose top level isn't an object, gives an empty object here. A slip
// in a literal therefore looks like a device without keys, not like a parse error.
QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace network_state_test

using namespace network_state_test;

class DeviceNetworkStateTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this after each table row as well as after each plain test, so texts set by one
    // row don't reach the next.
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void flagsAreReadLoosely_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<std::optional<bool>>("flag");
        QTest::newRow("true") << QJsonValue(true) << std::optional<bool>(true);
        QTest::newRow("one") << QJsonValue(1) << std::optional<bool>(true);
        QTest::newRow("zero") << QJsonValue(0) << std::optional<bool>(false);
        // A number is compared with zero and not cut to an integer first: 0.5 cut to 0 would read
        // false.
        QTest::newRow("fraction") << QJsonValue(0.5) << std::optional<bool>(true);
        QTest::newRow("TRUE") << QJsonValue("TRUE") << std::optional<bool>(true);
        QTest::newRow("False") << QJsonValue("False") << std::optional<bool>(false);
        // Letter case is forgiven in a text but blanks are not, so " true" gives no flag at all.
        QTest::newRow("padded") << QJsonValue(" true") << std::optional<bool>();
        QTest::newRow("yes") << QJsonValue("yes") << std::optional<bool>();
        QTest::newRow("list") << QJsonValue(QJsonArray{true}) << std::optional<bool>();
        // A default QJsonValue is null. It reads as unknown, which is kept apart from false.
        QTest::newRow("null") << QJsonValue() << std::optional<bool>();
    }
    void flagsAreReadLoosely()
    {
        QFETCH(QJsonValue, value);
        QFETCH(std::optional<bool>, flag);
        QCOMPARE(readLooseBool(value), flag);
    }

    void channelNamesAreNormalised_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<std::optional<QString>>("name");
        // Three steps meet in this row: the blanks go, letter case is ignored, and "eth" is
        // renamed to "lan".
        QTest::newRow("ETH padded") << QJsonValue(" ETH ") << std::optional<QString>("lan");
        QTest::newRow("GSM") << QJsonValue("GSM") << std::optional<QString>("gsm");
        // A dash is a name like others and is kept; only text that is empty after trimming counts
        // as no name.
        QTest::newRow("dash") << QJsonValue("-") << std::optional<QString>("-");
        QTest::newRow("empty") << QJsonValue("") << std::optional<QString>();
        QTest::newRow("blanks") << QJsonValue("   ") << std::optional<QString>();
        // Undefined is what QJsonObject gives for a key it doesn't hold.
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << std::optional<QString>();
        QTest::newRow("number") << QJsonValue(5) << std::optional<QString>("5");
    }
    void channelNamesAreNormalised()
    {
        QFETCH(QJsonValue, value);
        QFETCH(std::optional<QString>, name);
        QCOMPARE(normaliseChannelName(value), name);
    }

    void signalPercentIsAWholeNumber_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<std::optional<int>>("percent");
        // The fraction is cut, not rounded; rounding would give 58.
        QTest::newRow("57.9") << QJsonValue(57.9) << std::optional<int>(57);
        QTest::newRow("text 57") << QJsonValue("57") << std::optional<int>(57);
        // A text must be a number as a whole. The digits before the percent sign are not picked
        // out.
        QTest::newRow("57%") << QJsonValue("57%") << std::optional<int>();
        QTest::newRow("-10") << QJsonValue(-10) << std::optional<int>(-10);
        // There is no clamping to 0..100: both -10 and 250 come through unchanged, so code that
        // draws the value has to expect them.
        QTest::newRow("250") << QJsonValue(250) << std::optional<int>(250);
        QTest::newRow("object") << QJsonValue(QJsonObject{}) << std::optional<int>();
    }
    void signalPercentIsAWholeNumber()
    {
        QFETCH(QJsonValue, value);
        QFETCH(std::optional<int>, percent);
        // The value goes through the full reader, so the key name is checked along with the
        // conversion.
        QCOMPARE(readDeviceNetworkState(QJsonObject{{"signalPercent", value}}).signalPercent,
                 percent);
    }

    void nestedValuesAreReadOnlyAsObjects()
    {
        // The active channel inside "net" gets the same renaming as a name read alone, "eth" to
        // "lan". Naming it active doesn't create the lan or gsm entries, which stay empty.
        const DeviceNetworkState onlyActive =
            readDeviceNetworkState(object(R"({"net": {"active": "eth"}})"));
        QVERIFY(onlyActive.net);
        QCOMPARE(onlyActive.net->active, std::optional<QString>("lan"));
        QVERIFY(!onlyActive.net->lan);
        QVERIFY(!onlyActive.net->gsm);

        QVERIFY(!readDeviceNetworkState(object(R"({"net": "lan"})")).net);
        // A child of the wrong kind empties only itself: the list under "lan" is dropped while
        // "net" and "gsm" survive. In the same way an unreadable rssi leaves its gsm entry in
        // place.
        const DeviceNetworkState listedLan =
            readDeviceNetworkState(object(R"({"net": {"lan": [true], "gsm": {"rssi": "x"}}})"));
        QVERIFY(listedLan.net);
        QVERIFY(!listedLan.net->lan);
        QVERIFY(listedLan.net->gsm);
        QCOMPARE(listedLan.net->gsm->rssi, std::nullopt);
    }

    void textsAreKeptOrUpperCased()
    {
        const DeviceNetworkState state = readDeviceNetworkState(object(
            R"({"powerMode": "eco", "gsmOffReason": "no_sim", "localIp": 10, "netMode": "g2_lte",
                "operatorName": "<b>Beeline</b>", "networkType": "LTE"})"));
        // Only powerMode and gsmOffReason are raised to capitals. netMode keeps its case, so
        // "g2_lte" stays as sent and would then give no mode in parseNetMode(), which matches
        // exactly.
        QCOMPARE(state.powerMode, std::optional<QString>("ECO"));
        QCOMPARE(state.gsmOffReason, std::optional<QString>("NO_SIM"));
        QCOMPARE(state.localIp, std::optional<QString>("10"));
        QCOMPARE(state.netMode, std::optional<QString>("g2_lte"));
        // Markup is neither escaped nor removed by the reader, so whoever displays the name must
        // treat it as plain text.
        QCOMPARE(state.operatorName, std::optional<QString>("<b>Beeline</b>"));
        QCOMPARE(state.networkType, std::optional<QString>("LTE"));
    }

    void aDeviceWithoutEntryReadsEmpty()
    {
        // No entry and an empty entry both equal a default state, so a caller can't tell them
        // apart from the result.
        QCOMPARE(readDeviceNetworkState(std::nullopt), DeviceNetworkState{});
        QCOMPARE(readDeviceNetworkState(QJsonObject{}), DeviceNetworkState{});
    }

    void modesParseByTheirExactWireValue_data()
    {
        QTest::addColumn<std::optional<QString>>("text");
        QTest::addColumn<std::optional<NodaNetMode>>("mode");
        QTest::newRow("AUTO") << std::optional<QString>("AUTO")
                              << std::optional<NodaNetMode>(NodaNetMode::auto_);
        QTest::newRow("G2_LTE") << std::optional<QString>("G2_LTE")
                                << std::optional<NodaNetMode>(NodaNetMode::g2lte);
        QTest::newRow("LTE") << std::optional<QString>("LTE")
                             << std::optional<NodaNetMode>(NodaNetMode::lte);
        QTest::newRow("lower case")
            << std::optional<QString>("g2_lte") << std::optional<NodaNetMode>();
        QTest::newRow("padded") << std::optional<QString>("G2 ") << std::optional<NodaNetMode>();
        // "4G" is what netModeLabel() shows for lte. Labels and wire values are separate sets and
        // must not be mixed.
        QTest::newRow("label") << std::optional<QString>("4G") << std::optional<NodaNetMode>();
        QTest::newRow("absent") << std::optional<QString>() << std::optional<NodaNetMode>();
    }
    void modesParseByTheirExactWireValue()
    {
        QFETCH(std::optional<QString>, text);
        QFETCH(std::optional<NodaNetMode>, mode);
        QCOMPARE(parseNetMode(text), mode);
    }

    void labelsAndConfirmations_data()
    {
        // Locale and mode travel through the table as ints and are cast back to their enums in the
        // test, so each row casts both.
        QTest::addColumn<int>("locale");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("confirmation");
        QTest::newRow("en auto") << int(AppLocale::en) << int(NodaNetMode::auto_) << "AUTO"
                                 << "Network type changed to AUTO";
        QTest::newRow("ru auto") << int(AppLocale::ru) << int(NodaNetMode::auto_) << "АВТО"
                                 << "Тип сети изменён на АВТО";
        QTest::newRow("kk auto") << int(AppLocale::kk) << int(NodaNetMode::auto_) << "АВТО"
                                 << "Желі түрі АВТО режиміне ауыстырылды";
        // The mode stands in the middle of the Kazakh sentence, so the confirmation can't be built
        // by adding the label to a fixed beginning.
        QTest::newRow("kk 2G") << int(AppLocale::kk) << int(NodaNetMode::g2) << "2G"
                               << "Желі түрі 2G режиміне ауыстырылды";
        QTest::newRow("en g2lte") << int(AppLocale::en) << int(NodaNetMode::g2lte) << "2G+LTE"
                                  << "Network type changed to 2G+LTE";
        QTest::newRow("ru lte") << int(AppLocale::ru) << int(NodaNetMode::lte) << "4G"
                                << "Тип сети изменён на 4G";
    }
    void labelsAndConfirmations()
    {
        QFETCH(int, locale);
        QFETCH(int, mode);
        QFETCH(QString, label);
        QFETCH(QString, confirmation);
        // Must come before the two calls below: neither takes a locale, both follow the current
        // texts.
        setCurrentTexts(appTextsFor(AppLocale(locale)));
        QCOMPARE(netModeLabel(NodaNetMode(mode)), label);
        QCOMPARE(netModeChangedText(NodaNetMode(mode)), confirmation);
    }

    void modeChangeFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("400") << 400 << "Invalid network mode";
        QTest::newRow("401") << 401 << "Device authorization error";
        QTest::newRow("408") << 408 << "Device unavailable — try again later";
        QTest::newRow("422") << 422 << "Could not save the setting, please retry";
        // 403 has no text of its own and shares the general one with 500 and with 0, the value
        // used when no answer came.
        QTest::newRow("403") << 403 << "Failed to change network type";
        QTest::newRow("500") << 500 << "Failed to change network type";
        QTest::newRow("no answer") << 0 << "Failed to change network type";
    }
    void modeChangeFailures()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        // Set in the test itself because cleanup() has put the Russian texts back after the row
        // before.
        setCurrentTexts(AppTextsEn);
        QCOMPARE(netModeErrorText(status), text);
    }
};

ZT_TEST_MAIN(DeviceNetworkStateTest)
#include "DeviceNetworkStateTest.moc"
