/*
 * Delivers raw configuration-change messages to a signed-in fixture and checks which workstation
 * id reaches the relay controller. The fixture is given the relay's live handlers and a recording
 * controller in place of the real one, so one delivered message runs through parsing and dispatch
 * and ends as one entry in the recorder's list.
 */
#include "areas/relay/RelayLive.h"
#include "areas/relay/RelayController.h"
#include "support/SignedIn.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

namespace relay_live_test {

// The forwarding engine as a record of the settings changes that reached it.
class RecordingRelay : public RelayController
{
public:
    void onConfigChanged(const std::optional<QString>& machineId) override
    {
        // An absent id is kept as an empty optional instead of being skipped, so the list also
        // counts the calls.
        configChanges.append(machineId);
    }

    QList<std::optional<QString>> configChanges;
};

} // namespace relay_live_test

using namespace relay_live_test;

class RelayLiveTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void relayConfigChangesNameTheirWorkstationAsText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QVariant>("machineId");
        QTest::newRow("a text") << "{\"type\":\"CMS_RELAY_CONFIG_CHANGED\",\"machineId\":\"ws-1\"}"
                                << QVariant(u"ws-1"_qs);
        QTest::newRow("a number") << "{\"type\":\"CMS_RELAY_CONFIG_CHANGED\",\"machineId\":7}"
                                  << QVariant(u"7"_qs);
        // The invalid QVariant becomes nullopt in the test body, which stays distinct from an
        // empty text.
        QTest::newRow("absent") << "{\"type\":\"CMS_RELAY_CONFIG_CHANGED\"}" << QVariant();
    }

    void relayConfigChangesNameTheirWorkstationAsText()
    {
        QFETCH(QString, message);
        QFETCH(QVariant, machineId);
        const auto relay = std::make_shared<RecordingRelay>();
        SignedIn f({.overrides = {relayControllerProvider.overrideWith([relay] { return relay; })},
                    .live = relayLiveHandlers(),
                    .stillTime = true});
        f.deliver(message.toUtf8());
        const std::optional<QString> expected =
            machineId.isValid() ? std::optional<QString>(machineId.toString()) : std::nullopt;
        // Comparing the whole list catches a second notification as well as a missing one.
        QCOMPARE(relay->configChanges, QList<std::optional<QString>>{expected});
    }
};

ZT_TEST_MAIN(RelayLiveTest)
#include "RelayLiveTest.moc"
