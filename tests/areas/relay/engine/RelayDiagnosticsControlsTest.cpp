/*
 * Checks two controls of the diagnostics view on an offline relay: clearing the exchange log and
 * switching the feed's show-all flag. Logged lines first wait and reach the state when
 * publishLog() runs, so the clearing test publishes at chosen moments.
 */
#include "areas/relay/support/OfflineRelayScope.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

class RelayDiagnosticsControlsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Clearing empties the published log at once; lines that were still waiting for their
    // publication do not come back with it, and the next line starts a log of its own.
    void clearingEmptiesTheLogAtOnce_data()
    {
        QTest::addColumn<bool>("pending");
        QTest::newRow("everything published") << false;
        QTest::newRow("lines waiting to be published") << true;
    }

    void clearingEmptiesTheLogAtOnce()
    {
        QFETCH(bool, pending);
        OfflineRelayScope engine;
        RelayController& relay = engine.relay();
        relay.logExchange("Пульт", "Channel opened", false);
        relay.logExchange("Пульт", "→ frame", false);
        engine.publishLog();
        QCOMPARE(engine.state().exchangeLog.size(), 2);
        // This line is logged but not published, so at the time of clearing it exists outside the
        // state's log.
        if (pending)
            relay.logExchange("Пульт", "← <0x06>", false);

        relay.clearExchangeLog();
        QVERIFY(engine.state().exchangeLog.isEmpty());
        // A waiting line that had survived the clearing would appear with this publication.
        engine.publishLog();
        QVERIFY(engine.state().exchangeLog.isEmpty());

        relay.logExchange("Пульт", "No acknowledgement", true);
        engine.publishLog();
        QCOMPARE(engine.state().exchangeLog.size(), 1);
        QCOMPARE(engine.state().exchangeLog.first().text, u"No acknowledgement");
    }

    void showAllChangesTheFlagAndNothingElse_data()
    {
        QTest::addColumn<bool>("showAll");
        QTest::newRow("on") << true;
        QTest::newRow("off again") << false;
    }

    void showAllChangesTheFlagAndNothingElse()
    {
        QFETCH(bool, showAll);
        OfflineRelayScope engine;
        RelayController& relay = engine.relay();
        relay.pushRelayFeedEntry({engine.time->now(), "Вскрытие", "TAMPER_OPENED", {}});
        // The opposite value is set first, so the call under test really has something to change
        // in both rows.
        relay.setShowAllFeedEvents(!showAll);
        // A copy of the whole state with one field altered: comparing it afterwards shows that the
        // feed entry and the rest stayed as they were.
        RelayState expected = engine.state();
        expected.showAllFeedEvents = showAll;

        relay.setShowAllFeedEvents(showAll);
        QCOMPARE(engine.state(), expected);
    }
};

ZT_TEST_MAIN(RelayDiagnosticsControlsTest)
#include "RelayDiagnosticsControlsTest.moc"
