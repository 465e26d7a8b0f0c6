/*
 * Checks how a device's network JSON becomes the titles, tones, signal bars and detail rows of a
 * settings panel. Except in signalLevels, which takes a bare number, the tests turn a JSON text
 * into a state with stateOf and hand that state to the rule functions, then compare the returned
 * view field by field. The same facts can arrive in a nested net object or in top-level keys, and
 * many rows pin down which source wins. Expected texts are English literals, so the English text
 * table has to be current when a rule runs; that table is the one thing the tests share.
 */
#include "areas/devices/settings/NetworkPanelRules.h"
#include "l10n/AppTexts.h"
#include "support/OptionalMetaTypes.h"
#include "support/TestMain.h"

#include <QtCore/QJsonDocument>

using namespace zt;

// Test table columns store their values through Qt's metatype system, so NetTone must be known to
// it before addColumn and QFETCH can use it. The macro has to stay at global scope, outside any
// namespace.
Q_DECLARE_METATYPE(zt::NetTone)

namespace network_rules_test {

// Broken JSON raises no error here: fromJson then gives a null document, whose object() is empty,
// so a typo in a row behaves like "{}". When a row that expects "No data" passes unexpectedly,
// check its JSON first.
DeviceNetworkState stateOf(const char* json)
{
    return readDeviceNetworkState(QJsonDocument::fromJson(json).object());
}

} // namespace network_rules_test

using namespace network_rules_test;

// Qt Test finds its tests through the private slots, so a function moved out of that section
// silently stops running. A slot ending in _data is paired by name with the test it feeds, so the
// two must be renamed together.
class NetworkPanelRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row, not just once per test function. The _data functions run earlier
    // than this, so their rows must hold literal English strings; a text looked up from the
    // current table there could come from the Russian one that cleanup puts back.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void activeChannelCardTakesTheFirstCaseThatHolds_data()
    {
        // The column types must match the values streamed into each row exactly, and the names
        // must match the QFETCH variables, otherwise the test aborts at run time rather than
        // failing to compile.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("title");
        QTest::addColumn<NetTone>("tone");
        QTest::addColumn<bool>("explained");
        // An active channel of "-" means none is chosen yet. One connected channel is enough to
        // call that switching, shown as degraded instead of down.
        QTest::newRow("switching with LAN up")
            << QByteArray(R"({"net": {"active": "-", "lan": {"link": true, "connected": true}}})")
            << "Switching channels…" << NetTone::degraded << true;
        // Only connected counts for the choice between switching and no link: LAN has its link and
        // GSM is powered here, yet neither is connected, so the result is "No link".
        QTest::newRow("no link")
            << QByteArray(R"({"net": {"active": "-", "lan": {"link": true, "connected": false},
                             "gsm": {"powered": true, "connected": false}}})")
            << "No link" << NetTone::down << true;
        QTest::newRow("GSM up keeps it switching")
            << QByteArray(
                   R"({"net": {"active": "-", "gsm": {"powered": true, "connected": true}}})")
            << "Switching channels…" << NetTone::degraded << true;
        QTest::newRow("lan") << QByteArray(R"({"net": {"active": "eth"}})") << "Ethernet (LAN)"
                             << NetTone::good << false;
        // Upper case is deliberate input: the channel name is matched here as "GSM", while the
        // activeNet rows further down use "gsm".
        QTest::newRow("gsm") << QByteArray(R"({"net": {"active": "GSM"}})") << "GSM"
                             << NetTone::good << false;
        // A channel name the rules do not know ends up like a missing one, with no data and no
        // explanation, rather than as an error or as "No link".
        QTest::newRow("unknown") << QByteArray(R"({"net": {"active": "wifi"}})") << "No data"
                                 << NetTone::noData << false;
        QTest::newRow("absent") << QByteArray(R"({"net": {}})") << "No data" << NetTone::noData
                                << false;
    }
    void activeChannelCardTakesTheFirstCaseThatHolds()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, title);
        QFETCH(NetTone, tone);
        QFETCH(bool, explained);
        const ChannelCase shown = activeChannelCase(stateOf(json));
        QCOMPARE(shown.title, title);
        QCOMPARE(shown.tone, tone);
        // Only the presence of an explanation is checked, not its wording, so the text can be
        // edited without touching this table.
        QCOMPARE(shown.explanation.has_value(), explained);
    }

    void lanRow_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("status");
        QTest::addColumn<NetTone>("tone");
        QTest::addColumn<std::optional<QString>>("detail");
        QTest::newRow("nothing") << QByteArray("{}") << "No data" << NetTone::noData
                                 << std::optional<QString>();
        // A false top-level lanLink is enough to report "No link" even when net has no lan object.
        QTest::newRow("top-level link false")
            << QByteArray(R"({"lanLink": false, "net": {}})") << "No link" << NetTone::down
            << std::optional<QString>();
        // The opposite does not hold: a true lanLink without a lan object says nothing about the
        // connection, so the row stays at "No data".
        QTest::newRow("top-level link true, no lan")
            << QByteArray(R"({"lanLink": true, "net": {}})") << "No data" << NetTone::noData
            << std::optional<QString>();
        QTest::newRow("link up, not connected")
            << QByteArray(R"({"net": {"lan": {"link": true, "connected": false}}})")
            << "Link up, not connected" << NetTone::degraded << std::optional<QString>();
        QTest::newRow("connected with IP")
            << QByteArray(
                   R"({"localIp": "192.168.1.20", "net": {"lan": {"link": true, "connected": true}}})")
            << "Connected" << NetTone::good << std::optional<QString>("IP 192.168.1.20");
        // When both sources give a link value, the nested one decides: false inside lan beats true
        // at the top level.
        QTest::newRow("lan link false wins over top-level")
            << QByteArray(R"({"lanLink": true, "net": {"lan": {"link": false}}})") << "No link"
            << NetTone::down << std::optional<QString>();
        // With no link inside lan, the top-level value fills the gap. The missing link is also
        // tested ahead of the connection, so connected being true does not rescue the row.
        QTest::newRow("lan without link, top-level false")
            << QByteArray(R"({"lanLink": false, "net": {"lan": {"connected": true}}})") << "No link"
            << NetTone::down << std::optional<QString>();
        QTest::newRow("zero address")
            << QByteArray(R"({"localIp": "0.0.0.0", "net": {"lan": {"link": true}}})")
            << "Link up, not connected" << NetTone::degraded << std::optional<QString>();
        // An empty lan object is not the same as an absent one: the text is "No data" in both
        // cases, but the tone here is degraded, where the absent object gives noData.
        QTest::newRow("empty address")
            << QByteArray(R"({"localIp": "", "net": {"lan": {}}})") << "No data"
            << NetTone::degraded << std::optional<QString>();
    }
    void lanRow()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, status);
        QFETCH(NetTone, tone);
        QFETCH(std::optional<QString>, detail);
        const ChannelRowView row = lanRowView(stateOf(json));
        QCOMPARE(row.status, status);
        QCOMPARE(row.tone, tone);
        QCOMPARE(row.detail, detail);
        // The LAN and GSM rows share one view type. A LAN row must leave the warning, note and
        // signal fields empty, whatever the input.
        QVERIFY(!row.warning && !row.note && !row.signalPercent);
    }

    void gsmRow_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("status");
        QTest::addColumn<NetTone>("tone");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<std::optional<QString>>("note");
        // The two notes are compared word for word, so editing either English text means editing
        // it here too.
        const std::optional<QString> eco(
            "In eco mode the modem is powered down while LAN is up — this is normal, not a fault.");
        const std::optional<QString> itself(
            "The device powered the modem down itself and will not bring it back until a "
            "reboot. LAN carries the traffic — this is not a fault.");
        // The mode itself is AUTO; it is hasPower being false that makes the row read as eco. The
        // note then explains why a powered-down modem is expected.
        QTest::newRow("eco by auto without power")
            << QByteArray(R"({"powerMode": "AUTO", "hasPower": false,
                             "net": {"gsm": {"powered": false}}})")
            << "Off (eco)" << NetTone::noData << false << eco;
        // There is no gsm object to say the modem is off, so the row relies on the top-level
        // gsmState of 0 and the reason. The reason is in upper case here and in lower case in the
        // next row, and both are recognised.
        QTest::newRow("no SIM, state 0")
            << QByteArray(R"({"gsmState": 0, "gsmOffReason": "NO_SIM", "net": {}})")
            << "No SIM card (modem off)" << NetTone::noData << false << itself;
        QTest::newRow("SIM not registered")
            << QByteArray(R"({"gsmOffReason": "sim_not_registered",
                             "net": {"gsm": {"powered": false}}})")
            << "SIM not on the network (modem off)" << NetTone::noData << false << itself;
        // Being off without a reason gives neither a note nor a warning, since there is nothing to
        // explain.
        QTest::newRow("modem off, no reason")
            << QByteArray(R"({"net": {"gsm": {"powered": false}}})") << "Modem off"
            << NetTone::noData << false << std::optional<QString>();
        QTest::newRow("no gsm") << QByteArray(R"({"net": {}})") << "No data" << NetTone::noData
                                << false << std::optional<QString>();
        // The only row with a warning: the modem has power but is not registered. The warning's
        // own text is not compared.
        QTest::newRow("powered, not registered")
            << QByteArray(R"({"net": {"gsm": {"powered": true, "registered": false}}})")
            << "No network" << NetTone::degraded << true << std::optional<QString>();
        QTest::newRow("connected")
            << QByteArray(R"({"net": {"gsm": {"powered": true, "registered": true,
                             "connected": true, "signalPercent": 80}}})")
            << "Connected" << NetTone::good << false << std::optional<QString>();
        // This row and "modem powered" are both registered and not connected, yet their texts
        // differ. Their inputs differ in gsmState, in powered and in whether connected is present,
        // so keep all three when editing either row.
        QTest::newRow("connecting")
            << QByteArray(R"({"gsmState": 5, "net": {"gsm": {"registered": true,
                             "connected": false}}})")
            << "Connecting…" << NetTone::noData << false << std::optional<QString>();
        QTest::newRow("modem powered")
            << QByteArray(R"({"gsmState": 12, "net": {"gsm": {"powered": true,
                             "registered": true}}})")
            << "Modem powered" << NetTone::noData << false << std::optional<QString>();
    }
    void gsmRow()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, status);
        QFETCH(NetTone, tone);
        QFETCH(bool, warned);
        QFETCH(std::optional<QString>, note);
        const ChannelRowView row = gsmRowView(stateOf(json));
        QCOMPARE(row.status, status);
        QCOMPARE(row.tone, tone);
        QCOMPARE(row.warning.has_value(), warned);
        QCOMPARE(row.note, note);
    }

    void signalLevels_data()
    {
        // Bars and tone change at different points. The bars step up at 1, 25, 50 and 75, which
        // fits 1 + percent / 25 capped at 4, while the tone changes after 20 and after 50. So 20
        // and 21 both show one bar but differ in tone, and 50 and 51 both show three. Values
        // outside 0 to 100 are held to the ends: -10 gives no bars and 250 gives four.
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("bars");
        QTest::addColumn<NetTone>("tone");
        QTest::newRow("-10") << -10 << 0 << NetTone::down;
        QTest::newRow("0") << 0 << 0 << NetTone::down;
        QTest::newRow("1") << 1 << 1 << NetTone::down;
        QTest::newRow("20") << 20 << 1 << NetTone::down;
        QTest::newRow("21") << 21 << 1 << NetTone::degraded;
        QTest::newRow("25") << 25 << 2 << NetTone::degraded;
        QTest::newRow("50") << 50 << 3 << NetTone::degraded;
        QTest::newRow("51") << 51 << 3 << NetTone::good;
        QTest::newRow("75") << 75 << 4 << NetTone::good;
        QTest::newRow("250") << 250 << 4 << NetTone::good;
    }
    void signalLevels()
    {
        QFETCH(int, percent);
        QFETCH(int, bars);
        QFETCH(NetTone, tone);
        // The extra parentheses are required: without them the preprocessor would split the braced
        // initialiser at its comma and pass QCOMPARE too many arguments.
        QCOMPARE(signalLevel(percent), (SignalLevel{bars, tone}));
    }

    void summaryWithoutNet_data()
    {
        QTest::addColumn<QByteArray>("json");
        // The kind travels as an int because only NetTone is registered as a metatype in this
        // file; the test casts it back before comparing.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<int>("bars");
        QTest::addColumn<std::optional<QString>>("chip");
        // The kind and the signal view are worked out independently: even for Ethernet only, the
        // view still gives "40%" and 1 + 40 / 25 = 2 bars.
        QTest::newRow("lan only") << QByteArray(R"({"activeNet": "eth", "signalPercent": 40})")
                                  << int(NetworkSummaryKind::ethernetOnly) << "40%" << 2
                                  << std::optional<QString>();
        QTest::newRow("no signal")
            << QByteArray(R"({"activeNet": "gsm"})") << int(NetworkSummaryKind::noSignalData)
            << "0%" << 0 << std::optional<QString>();
        // An RSSI of 99 overrides a usable percentage. Without it, 60 would give three bars and an
        // LTE chip, as the next row shows; with it the bars drop to 0 and the chip disappears.
        QTest::newRow("rssi 99")
            << QByteArray(R"({"activeNet": "gsm", "signalPercent": 60, "signalRssi": 99,
                             "networkType": "LTE"})")
            << int(NetworkSummaryKind::signalSummary) << "No network" << 0
            << std::optional<QString>();
        QTest::newRow("with type")
            << QByteArray(R"({"activeNet": "gsm", "signalPercent": 60, "networkType": "LTE"})")
            << int(NetworkSummaryKind::signalSummary) << "60%" << 3
            << std::optional<QString>("LTE");
        QTest::newRow("dash type")
            << QByteArray(R"({"signalPercent": 10, "networkType": "-"})")
            << int(NetworkSummaryKind::signalSummary) << "10%" << 1 << std::optional<QString>();
        // gsmRegistered arrives as the text "false" and still counts as not registered, which
        // beats a signal of 90 that would otherwise fill four bars.
        QTest::newRow("not registered")
            << QByteArray(R"({"signalPercent": 90, "gsmRegistered": "false"})")
            << int(NetworkSummaryKind::signalSummary) << "No network" << 0
            << std::optional<QString>();
    }
    void summaryWithoutNet()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, kind);
        QFETCH(QString, headline);
        QFETCH(int, bars);
        QFETCH(std::optional<QString>, chip);
        const DeviceNetworkState state = stateOf(json);
        QCOMPARE(networkSummaryKind(state), NetworkSummaryKind(kind));
        const SignalSummaryView view = signalSummaryView(state);
        QCOMPARE(view.headline, headline);
        QCOMPARE(view.level.bars, bars);
        QCOMPARE(view.chip, chip);
    }

    void activeChannelRowWithoutNet_data()
    {
        // In these top-level keys "-" means no data, whereas the active field inside net, read by
        // activeChannelCase, takes it as switching or no link. "off" is a separate case with the
        // down tone.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("text");
        QTest::addColumn<NetTone>("tone");
        QTest::newRow("lan") << QByteArray(R"({"activeNet": "lan"})") << "Ethernet (LAN)"
                             << NetTone::good;
        QTest::newRow("gsm") << QByteArray(R"({"activeNet": "gsm"})") << "GSM" << NetTone::good;
        QTest::newRow("off") << QByteArray(R"({"activeNet": "off"})") << "Off" << NetTone::down;
        QTest::newRow("dash") << QByteArray(R"({"activeNet": "-"})") << "No data"
                              << NetTone::noData;
        QTest::newRow("absent") << QByteArray("{}") << "No data" << NetTone::noData;
    }
    void activeChannelRowWithoutNet()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, text);
        QFETCH(NetTone, tone);
        const ChannelCase shown = activeChannelRowCase(stateOf(json));
        QCOMPARE(shown.title, text);
        QCOMPARE(shown.tone, tone);
    }

    void gsmDetails()
    {
        // The top-level and nested values contradict each other on purpose. With the net flag
        // true, registration comes from the nested true, not the top-level false, and the RSSI
        // from the nested 99, not the top-level 12.
        const QList<DetailRow> withNet =
            gsmDetailRows(stateOf(R"({"networkType": "-", "gsmRegistered": false, "signalRssi": 12,
                        "signalDbm": -999, "operatorCode": "", "operatorName": "Kcell",
                        "net": {"gsm": {"powered": true, "registered": true, "rssi": 99}}})"),
                          true);
        // The size check comes first because a failed QCOMPARE leaves the function, so the
        // indexing below cannot run past a shorter list. The order of rows is type, registration,
        // operator, RSSI, dBm.
        QCOMPARE(withNet.size(), 5);
        QCOMPARE(withNet[0].value, QString("No data"));
        QCOMPARE(withNet[1].value, QString("Registered"));
        // The operator row shows the code: with an empty code it reads "No data" although a name
        // was supplied.
        QCOMPARE(withNet[2].value, QString("No data"));
        QCOMPARE(withNet[3].value, QString("No data"));
        // A dBm value of -999 is shown as missing instead of as a number.
        QCOMPARE(withNet[4].value, QString("No data"));

        // With the flag false the same five rows are filled from the top-level keys alone, and a
        // real dBm value gains its unit.
        const QList<DetailRow> topLevel = gsmDetailRows(
            stateOf(R"({"networkType": "LTE", "gsmRegistered": false, "signalRssi": 18,
                        "signalDbm": -77, "operatorCode": "40101", "operatorName": ""})"),
            false);
        QCOMPARE(topLevel[0].value, QString("LTE"));
        QCOMPARE(topLevel[1].value, QString("Not registered"));
        QCOMPARE(topLevel[2].value, QString("40101"));
        QCOMPARE(topLevel[3].value, QString("18"));
        QCOMPARE(topLevel[4].value, QString("-77 dBm"));

        // Unlike the operator row above, operatorText prefers the name when both name and code are
        // present.
        QCOMPARE(operatorText(stateOf(R"({"operatorCode": "40101", "operatorName": "Beeline"})")),
                 QString("Beeline"));
    }
};

// The class with Q_OBJECT lives in a .cpp file, so the generated .moc has to be included after its
// definition; without that line the meta-object code is missing at link time.
ZT_TEST_MAIN(NetworkPanelRulesTest)
#include "NetworkPanelRulesTest.moc"
