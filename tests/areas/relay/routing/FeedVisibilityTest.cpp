/*
 * Checks which feed entries are shown when the feed is limited to events the receivers' code
 * tables cover. isCidTableEvent decides for one code against the tables of all receivers;
 * visibleFeedEntries and hiddenFeedCount apply that choice to the feed in RelayState. The show-all
 * setting changes what is listed but not what is counted as hidden.
 */
#include "areas/relay/routing/FeedVisibility.h"
#include "support/TestMain.h"

using namespace zt;

namespace feed_visibility_test {

// The receivers' code tables and the code of one feed entry.
struct CidCase
{
    // Keyed by receiver id. An empty map stands for a relay with no receivers set up.
    QMap<QString, ReceiverCodeTable> tables;
    std::optional<QString> code;
};

ReceiverCodeTable withRule(const QString& code, const CidCodeRule& rule)
{
    return ReceiverCodeTable::empty().withOverride(code, rule);
}

// The time and title are fixed and there are no routings, because the filter cases differ in the
// code alone.
RelayFeedEntry entryWithCode(const std::optional<QString>& code)
{
    return RelayFeedEntry{
        QDateTime::fromSecsSinceEpoch(1'700'000'000), QStringLiteral("Событие"), code, {}};
}

} // namespace feed_visibility_test

Q_DECLARE_METATYPE(feed_visibility_test::CidCase)

using namespace feed_visibility_test;

class FeedVisibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tellsCidTableEvents_data()
    {
        QTest::addColumn<CidCase>("given");
        QTest::addColumn<bool>("inTable");
        const ReceiverCodeTable plain = ReceiverCodeTable::empty();
        const ReceiverCodeTable probeRule = withRule("MANUAL_PROBE", CidCodeRule{601, false});
        // The last argument switches the rule off, so this table excludes a code that is otherwise
        // covered.
        const ReceiverCodeTable fireOff = withRule("ALARM_FIRE", CidCodeRule{110, false, false});
        // The table named plain is const, so this yields a separate table and plain stays without
        // a fallback for the rows below.
        const ReceiverCodeTable catchAll = plain.withFallback(CidCodeRule{130, false});
        QTest::newRow("no code") << CidCase{{}, std::nullopt} << false;
        QTest::newRow("an empty code") << CidCase{{}, QString()} << false;
        // With no receivers the built-in codes still decide: ALARM_FIRE is covered and
        // TAMPER_OPENED is not.
        QTest::newRow("built-in code, no receivers") << CidCase{{}, "ALARM_FIRE"} << true;
        QTest::newRow("service code, no receivers") << CidCase{{}, "TAMPER_OPENED"} << false;
        QTest::newRow("built-in code, a receiver without rules")
            << CidCase{{{"a", plain}}, "ALARM_FIRE"} << true;
        // Codes match regardless of letter case.
        QTest::newRow("code written in lower case")
            << CidCase{{{"a", plain}}, "alarm_fire"} << true;
        QTest::newRow("manual probe without a rule")
            << CidCase{{{"a", plain}}, "MANUAL_PROBE"} << true;
        QTest::newRow("manual probe with a rule at one of two receivers")
            << CidCase{{{"a", plain}, {"b", probeRule}}, "MANUAL_PROBE"} << true;
        // An explicit switched-off rule beats the built-in code. The next row shows the limit: one
        // receiver that still takes the code is enough to keep the event in.
        QTest::newRow("code switched off at the only receiver")
            << CidCase{{{"a", fireOff}}, "ALARM_FIRE"} << false;
        QTest::newRow("code switched off at one receiver only")
            << CidCase{{{"a", fireOff}, {"b", plain}}, "ALARM_FIRE"} << true;
        QTest::newRow("a fallback takes any code")
            << CidCase{{{"a", catchAll}}, "TAMPER_OPENED"} << true;
        // A fallback replaces a missing rule, not a missing code, so an entry without a code stays
        // out even here.
        QTest::newRow("a fallback does not take an entry without a code")
            << CidCase{{{"a", catchAll}}, std::nullopt} << false;
    }

    void tellsCidTableEvents()
    {
        QFETCH(CidCase, given);
        QFETCH(bool, inTable);
        RelayState state;
        state.codeTables = given.tables;
        QCOMPARE(isCidTableEvent(state, given.code), inTable);
    }

    // The hidden count is the same whether show-all is on or off; the visible entries keep the
    // feed's order.
    void filtersTheFeedAndCountsWhatItHides_data()
    {
        QTest::addColumn<bool>("showAll");
        QTest::addColumn<QStringList>("visible");
        // Four of the six entries remain. TAMPER_OPENED and the entry without a code drop out,
        // which makes the hidden count 2.
        QTest::newRow("only from the table")
            << false << QStringList{"ALARM_FIRE", "ALARM_PANIC", "MANUAL_PROBE", "POWER_LOST"};
        QTest::newRow("show all") << true
                                  << QStringList{"ALARM_FIRE", "TAMPER_OPENED", "ALARM_PANIC",
                                                 "(none)",     "MANUAL_PROBE",  "POWER_LOST"};
    }

    void filtersTheFeedAndCountsWhatItHides()
    {
        QFETCH(bool, showAll);
        QFETCH(QStringList, visible);
        RelayState state;
        state.codeTables.insert("a", ReceiverCodeTable::empty());
        state.showAllFeedEvents = showAll;
        // The empty string in this list marks the entry that gets no code at all; it is appended
        // with an unset code, not an empty one.
        for (const char* code :
             {"ALARM_FIRE", "TAMPER_OPENED", "ALARM_PANIC", "", "MANUAL_PROBE", "POWER_LOST"})
            state.feed.append(entryWithCode(*code ? std::optional<QString>(code) : std::nullopt));

        QStringList shown;
        for (const RelayFeedEntry& entry : visibleFeedEntries(state))
            shown.append(entry.code.value_or("(none)"));
        QCOMPARE(shown, visible);
        // Expected to be 2 in both rows, so with show-all on it tells how many entries the filter
        // would hide, not how many are missing from the list.
        QCOMPARE(hiddenFeedCount(state), 2);
    }

    // With no entries the list is empty and the count is zero, without needing any receiver or
    // code table.
    void anEmptyFeedHidesNothing()
    {
        RelayState state;
        QVERIFY(visibleFeedEntries(state).isEmpty());
        QCOMPARE(hiddenFeedCount(state), 0);
    }
};

ZT_TEST_MAIN(FeedVisibilityTest)
#include "FeedVisibilityTest.moc"
