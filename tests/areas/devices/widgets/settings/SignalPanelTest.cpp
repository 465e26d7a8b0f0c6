/*
 * Feeds live device reports to a signal panel and checks which cards, labels and network mode it
 * shows, and what a mode change sends. A report goes as JSON through DeviceStatusReport::read into
 * the live states notifier, and the panel on the same scope follows it without any wait. Cards are
 * recognised by object name, so renaming one in the panel changes these results. Mode changes run
 * through changeNetMode, a pending state, one POST and then the selector's text.
 */
#include "areas/devices/widgets/settings/SignalPanel.h"
#include "areas/devices/DeviceLiveStatesNotifier.h"
#include "areas/devices/DeviceStatusReport.h"
#include "areas/devices/widgets/settings/NetworkTypeSelector.h"
#include "l10n/AppTexts.h"
#include "support/Await.h"
#include "support/JsonTesting.h"
#include "support/ServiceDouble.h"
#include "support/TestMain.h"

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

using namespace zt;
using namespace zt::testing;
using dev::CannedReply;

namespace signal_panel_test {

// The request paths in the tests spell this id out, so a change here has to be made there too.
const QString kSignalDevice = QStringLiteral("n-71");

// Delivers the payload the way a parsed device message arrives. The device is a parameter so that
// a test can also send news about a device other than the panel's own.
void reportLive(ProviderScope& scope, const QString& device, const QJsonObject& payload)
{
    scope.notifier(deviceLiveStatesProvider)
        .onDeviceStatusReport(DeviceStatusReport::read(QJsonObject{
            {"type", "NODA_DEVICE_STATE"}, {"deviceId", device}, {"payload", payload}}));
}

// Gives the visible cards in the order of the list below, not in layout order, and each name once
// at most. Expected lists have to keep that order, for example "detailsTable" before
// "activeChannelRow".
QStringList shownNetworkCards(const QWidget& panel)
{
    QStringList names;
    for (const char* name :
         {"activeChannelCard", "linkChannelsCard", "detailsTable", "activeChannelRow",
          "ethernetOnlyCard", "noSignalDataCard", "signalSummaryCard"}) {
        for (QWidget* child : panel.findChildren<QWidget*>(QLatin1StringView(name))) {
            // isVisibleTo asks whether the card would show if the panel did, so a hidden parent
            // between the two counts as well.
            if (child->isVisibleTo(&panel)) {
                names.append(QLatin1StringView(name));
                break;
            }
        }
    }
    return names;
}

// Unlike the card names, each visible label with this name adds its text, so repeated texts are
// kept.
QStringList shownLabelTexts(const QWidget& panel, const char* name)
{
    QStringList texts;
    for (QLabel* label : panel.findChildren<QLabel*>(QLatin1StringView(name))) {
        if (label->isVisibleTo(&panel))
            texts.append(label->text());
    }
    return texts;
}

// The window owns the panel, and it is destroyed before the scope and the service because it is
// declared after them. The panel is made before the window is shown, so it appears together with
// it.
struct OpenSignalPanel
{
    ServiceDouble service;
    std::unique_ptr<ProviderScope> scope = service.start();
    QWidget window;
    SignalPanel* panel = nullptr;

    OpenSignalPanel()
    {
        setCurrentTexts(AppTextsEn);
        window.resize(1280, 800);
        panel = new SignalPanel(*scope, kSignalDevice, &window);
        panel->resize(800, 760);
        window.show();
        // The first layout is done when this returns, since tests inspect the panel straight after
        // construction.
        panel->ensureStarted();
    }
    ~OpenSignalPanel() { setCurrentTexts(AppTextsRu); }
};

} // namespace signal_panel_test

using namespace signal_panel_test;

class SignalPanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { setCurrentTexts(AppTextsRu); }

    void withoutAnyLiveStateEverythingSaysNoData()
    {
        OpenSignalPanel open;
        QCOMPARE(shownNetworkCards(*open.panel),
                 (QStringList{"activeChannelRow", "noSignalDataCard"}));
        QCOMPARE(shownLabelTexts(*open.panel, "activeChannelTitle"), QStringList{"No data"});
        QCOMPARE(open.panel->selector()->shownText(), QString("—"));
        // A missing report must not lock the choice: the mode reads as a dash but can still be
        // picked.
        QVERIFY(open.panel->selector()->dropDown()->isEnabled());
    }

    // A "net" object selects the newer channel cards, and without one the panel falls back to
    // "activeNet" and the single row. The details table needs signal data or a powered modem.
    void theCardsFollowTheState_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("cards");
        QTest::newRow("lan without net") << QByteArray(R"({"activeNet": "eth"})")
                                         << QStringList{"activeChannelRow", "ethernetOnlyCard"};
        // The percentage is a text here and still has to count as signal data.
        QTest::newRow("signal without net")
            << QByteArray(R"({"activeNet": "gsm", "signalPercent": "57"})")
            << QStringList{"detailsTable", "activeChannelRow", "signalSummaryCard"};
        QTest::newRow("net with powered modem")
            << QByteArray(R"({"net": {"active": "lan", "lan": {"link": true},
                             "gsm": {"powered": true}}})")
            << QStringList{"activeChannelCard", "linkChannelsCard", "detailsTable"};
        // The modem is reported but has no power, so the details table stays away although "gsm"
        // is present.
        QTest::newRow("net with the modem off")
            << QByteArray(R"({"net": {"active": "lan", "gsm": {"powered": false}}})")
            << QStringList{"activeChannelCard", "linkChannelsCard"};
        // A "net" that is not an object is ignored, and the result equals the first row, which has
        // no "net" at all.
        QTest::newRow("net as a text") << QByteArray(R"({"net": "lan", "activeNet": "lan"})")
                                       << QStringList{"activeChannelRow", "ethernetOnlyCard"};
    }
    void theCardsFollowTheState()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, cards);
        OpenSignalPanel open;
        reportLive(*open.scope, kSignalDevice, jsonValue(json).toObject());
        QCOMPARE(shownNetworkCards(*open.panel), cards);
    }

    // A live change of another device lays nothing out; a bare repeat neither.
    void onlyItsOwnDevicesNewsRebuildsIt()
    {
        OpenSignalPanel open;
        // Counted from here, because opening the panel may already have rendered it.
        const int first = open.panel->renderCount();
        reportLive(*open.scope, "n-99", QJsonObject{{"signalPercent", 10}});
        QCOMPARE(open.panel->renderCount(), first);
        reportLive(*open.scope, kSignalDevice, QJsonObject{{"signalPercent", 10}});
        QCOMPARE(open.panel->renderCount(), first + 1);
        reportLive(*open.scope, kSignalDevice, QJsonObject{{"signalPercent", 10}});
        QCOMPARE(open.panel->renderCount(), first + 1);
        // "net" is replaced whole: the older channels go with it.
        reportLive(*open.scope, kSignalDevice,
                   QJsonObject{{"net", QJsonObject{{"active", "gsm"}, {"gsm", QJsonObject{}}}}});
        reportLive(*open.scope, kSignalDevice,
                   QJsonObject{{"net", QJsonObject{{"active", "lan"}}}});
        // The second "net" has no "gsm", so a merge key by key would still hold the old one. The
        // state must have a "net" at this point, as it is dereferenced.
        QVERIFY(!open.panel->shownState().net->gsm);
    }

    // The operator name comes from the device, and a QLabel left on automatic format could take
    // the tag for rich text. The name must come through character for character.
    void anOperatorWithMarkupStaysText()
    {
        OpenSignalPanel open;
        reportLive(*open.scope, kSignalDevice,
                   jsonValue(R"({"activeNet": "gsm", "signalPercent": 250, "operatorCode": "1",
                             "operatorName": "<img src=x>Beeline"})")
                       .toObject());
        const QStringList values = shownLabelTexts(*open.panel, "detailValue");
        QVERIFY(values.contains("<img src=x>Beeline"));
        // Hidden labels are included here, since findChildren does not look at visibility.
        for (QLabel* label : open.panel->findChildren<QLabel*>("detailValue"))
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // Mode names are matched by exact case: "LTE" is shown as 4G, while "lte" and the unknown "5G"
    // both give the dash.
    void theShownModeIsTheAppliedThenTheReportedOne_data()
    {
        QTest::addColumn<QJsonValue>("reported");
        QTest::addColumn<QString>("shown");
        QTest::newRow("LTE") << QJsonValue("LTE") << "4G";
        QTest::newRow("lower case") << QJsonValue("lte") << "—";
        QTest::newRow("AUTO") << QJsonValue("AUTO") << "AUTO";
        QTest::newRow("unknown") << QJsonValue("5G") << "—";
    }
    // Only the reported mode is fed here. That an applied mode goes before it is checked at the
    // end of aModeChange.
    void theShownModeIsTheAppliedThenTheReportedOne()
    {
        QFETCH(QJsonValue, reported);
        QFETCH(QString, shown);
        OpenSignalPanel open;
        reportLive(*open.scope, kSignalDevice, QJsonObject{{"netMode", reported}});
        QCOMPARE(open.panel->selector()->shownText(), shown);
    }

    // The shown mode only confirms; another is sent, and while it goes the selector waits.
    void aModeChange_data()
    {
        // Refusals must bring back 4G, the reported LTE, while the accepted reply leaves the
        // chosen 2G.
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<QString>("shownAfter");
        QTest::newRow("accepted") << CannedReply::json(200, QJsonObject{}) << "2G";
        QTest::newRow("refused 422") << CannedReply::json(422, QJsonObject{}) << "4G";
        QTest::newRow("refused 400") << CannedReply::json(400, QJsonObject{}) << "4G";
    }
    void aModeChange()
    {
        QFETCH(CannedReply, reply);
        QFETCH(QString, shownAfter);
        OpenSignalPanel open;
        reportLive(*open.scope, kSignalDevice, QJsonObject{{"netMode", "LTE"}});
        // LTE is already the shown mode, so nothing may become pending. No reply is queued yet
        // either, as no request is expected.
        open.panel->changeNetMode(NodaNetMode::lte);
        QVERIFY(!open.panel->panelState().pendingMode);
        // The delay holds the request open, so that the pending mode and the locked selector can
        // be checked before the answer.
        open.service.server().enqueue("POST", "/api/v1/noda/n-71/net-mode", reply.delayed(100));
        open.panel->changeNetMode(NodaNetMode::g2);
        QCOMPARE(open.panel->panelState().pendingMode, std::optional<NodaNetMode>(NodaNetMode::g2));
        QVERIFY(open.panel->selector()->isPending());
        QVERIFY(!open.panel->selector()->dropDown()->isEnabled());
        // A second choice while one is pending does nothing.
        open.panel->changeNetMode(NodaNetMode::auto_);
        QVERIFY(awaitUntil([&] { return !open.panel->panelState().pendingMode; }));
        QCOMPARE(open.panel->selector()->shownText(), shownAfter);
        const auto sent = open.service.requestsTo("noda/n-71/net-mode");
        // Three calls were made, for lte, g2 and auto_, and only the middle one may reach the
        // service.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().json(), QJsonValue(QJsonObject{{"mode", "G2"}}));
        // The applied mode stands for the reported one from now on.
        reportLive(*open.scope, kSignalDevice, QJsonObject{{"netMode", "G2_LTE"}});
        // After the accepted change the 2G stays although the device now reports G2_LTE. After a
        // refusal nothing was applied, so the new report shows as 2G+LTE.
        QCOMPARE(open.panel->selector()->shownText(), shownAfter == "2G" ? "2G" : "2G+LTE");
    }

    // Deletes the panel while its request is on the way; scope and service live on, so the answer
    // still arrives with nobody to take it. The test passes when that causes no crash.
    void aPanelClosedWhileTheChangeRunsTakesNoAnswer()
    {
        auto open = std::make_unique<OpenSignalPanel>();
        open->service.server().enqueue("POST", "/api/v1/noda/n-71/net-mode",
                                       CannedReply::json(200, QJsonObject{}).delayed(150));
        open->panel->changeNetMode(NodaNetMode::g2lte);
        // Deleting a child takes it out of its parent, so the window will not delete it again. The
        // pointer must not be used after this.
        delete open->panel;
        QVERIFY(
            awaitUntil([&] { return !open->service.requestsTo("noda/n-71/net-mode").isEmpty(); }));
        // The reply is delayed by 150 ms, so 250 ms lets it arrive while the test is still
        // running.
        QTest::qWait(250);
    }
};

ZT_WIDGET_TEST_MAIN(SignalPanelTest)
#include "SignalPanelTest.moc"
