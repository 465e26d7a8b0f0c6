/*
 * Checks how an alarm code is turned into a Contact ID rule: by guessing one from the code's words
 * and severity, by the built-in rules, and by a receiver's own table of overrides laid over them.
 * Expected values are written as short texts such as "E401", which the two helpers build and
 * print, so that a failed row reads plainly. The tests need neither a relay nor a connection; what
 * they share is the current interface language, set before each test because a suggestion's reason
 * is worded in it. The last tests cover gathering the known codes and looking up a code's severity
 * in the catalogue.
 */
#include "areas/relay/RelayState.h"
#include "areas/relay/model/ReceiverCodeTable.h"
#include "areas/relay/translation/BuiltInCidTables.h"
#include "areas/relay/translation/CidCodeSuggester.h"
#include "areas/relay/translation/KnownEventCodes.h"
#include "l10n/AppTexts.h"
#include "support/TestMain.h"

using namespace zt;

namespace code_rule_logic_test {

// The first letter becomes the qualifier and the rest the number: "R401" gives 401 with the flag
// true, "E110" gives 110 with it false. Only 'R' is looked for, so any other first letter counts
// as E, and a rest that is no number would give 0.
CidCodeRule cid(const char* key, bool enabled = true)
{
    const QString text = QString::fromLatin1(key);
    return CidCodeRule{text.mid(1).toInt(), text.startsWith(u'R'), enabled};
}

// "R401 By the word «ARM» in the code", or "none".
QString described(const std::optional<CidSuggestion>& suggestion)
{
    // Having no suggestion is an expected outcome in several rows, so it gets a text of its own
    // and the optional is never read while empty.
    if (!suggestion)
        return QStringLiteral("none");
    // Rule and reason go into one string, so a row fails if the right rule was found for the wrong
    // reason.
    QString text = suggestion->rule.key() + u' ' + suggestion->reason;
    // None of the expected texts has this suffix, so a suggestion that came back switched off
    // would fail its row.
    if (!suggestion->rule.enabled)
        text += QStringLiteral(" (disabled)");
    return text;
}

} // namespace code_rule_logic_test

using namespace code_rule_logic_test;

// The suggestion tests come first, then the word matching they rest on, then the built-in rules
// and the overrides, and last the code catalogue. Data-driven tests take their rows from the slot
// of the same name ending in _data.
class CodeRuleLogicTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so a test that
    // switches the language can't affect the next one. The _data slots run ahead of it, which is
    // why their expected texts are literals and not looked up.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanupTestCase() { setCurrentTexts(AppTextsRu); }

    // The rows follow the order in which a suggestion is sought: the default table, then a word in
    // the code, then the severity, then nothing.
    void suggestion_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("severity");
        QTest::addColumn<QString>("expected");
        const QString table = QStringLiteral(" From the default table");
        const auto byWord = [](const char* word) {
            return QStringLiteral(" By the word «%1» in the code").arg(QLatin1String(word));
        };
        QTest::newRow("a built-in code") << "ALARM_RESTORED"
                                         << ""
                                         << "R132" + table;
        // The INFO severity has no say here, since the table already knows the code.
        QTest::newRow("built-in, after trimming and upper-casing") << " power_lost "
                                                                   << "INFO"
                                                                   << "E301" + table;
        // The whole code is not in the default table, though "ARMED" alone is. It splits into
        // ARMED, BY and KEY, and ARMED is ARM plus the ending ED.
        QTest::newRow("ARMED as a piece holds ARM: arming is R401") << "ARMED_BY_KEY"
                                                                    << ""
                                                                    << "R401" + byWord("ARM");
        QTest::newRow("DISARMED holds DISARM, not ARM: disarming is E401")
            << "DISARMED_REMOTE"
            << ""
            << "E401" + byWord("DISARM");
        // FIRE gives the number 110 and RESTORE only turns E into R. ALARM is in the code as well,
        // but the reason names FIRE.
        QTest::newRow("a restore word sets R") << "FIRE_ALARM_RESTORE"
                                               << ""
                                               << "R110" + byWord("FIRE");
        QTest::newRow("the table's order decides: GAS before LEAK") << "GAS_LEAK"
                                                                    << ""
                                                                    << "E151" + byWord("GAS");
        QTest::newRow("FIRE before ALARM, whatever the code's order") << "ALARM_FIRE_ZONE"
                                                                      << ""
                                                                      << "E110" + byWord("FIRE");
        QTest::newRow("an ending: DOORS") << "DOORS_OPENED"
                                          << ""
                                          << "E134" + byWord("DOOR");
        QTest::newRow("an ending: TESTING") << "TESTING_MODE"
                                            << ""
                                            << "E602" + byWord("TEST");
        // Upper-cased, the code splits at '-' and '.' into ZONE, ALARM and END. ALARM gives 132,
        // and END is a restore word, hence R132.
        QTest::newRow("any run of other characters splits") << "zone-alarm.end"
                                                            << ""
                                                            << "R132" + byWord("ALARM");
        // The severity is empty, so once the word fails to match there is nothing left to fall
        // back on.
        QTest::newRow("a digit belongs to the piece: FIRE2 is not FIRE") << "FIRE2_SENSOR"
                                                                         << ""
                                                                         << "none";
        // The restore word works on a severity guess too: WARNING gives 380, and OK makes it R380
        // instead of E380.
        QTest::newRow("no word; a restore word and WARNING: a fault restored")
            << "HUB_LINK_OK"
            << "WARNING"
            << "R380 By severity — treated as a fault";
        // FIREWALL must not match FIRE, or the answer would be E110 by word and the severity would
        // never be reached.
        QTest::newRow("ERROR is a fault too") << "FIREWALL_ALERT"
                                              << "ERROR"
                                              << "E380 By severity — treated as a fault";
        QTest::newRow("CRITICAL in any case is an alarm")
            << "DOORBELL_PRESSED"
            << "critical"
            << "E132 By CRITICAL severity — treated as an alarm";
        QTest::newRow("the severity is compared whole") << "DOORBELL_PRESSED"
                                                        << "CRITICAL_HIGH"
                                                        << "none";
        QTest::newRow("no word and an informative severity: nothing") << "DOORBELL_PRESSED"
                                                                      << "INFO"
                                                                      << "none";
        // CRITICAL alone would give E132, so this row shows that an empty code is turned away
        // before its severity is looked at. The blank code below is the same case after trimming.
        QTest::newRow("an empty code") << ""
                                       << "CRITICAL"
                                       << "none";
        QTest::newRow("a blank code") << "  \t"
                                      << "CRITICAL"
                                      << "none";
    }
    void suggestion()
    {
        QFETCH(QString, code);
        QFETCH(QString, severity);
        QFETCH(QString, expected);
        QCOMPARE(described(CidCodeSuggester::suggest(code, severity)), expected);
    }

    // The matching rule by itself: a piece of the code must be the word, or the word with exactly
    // one of the endings ED, D, S or ING.
    void wordMatch_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("holds");
        QTest::newRow("the piece itself") << "ARM"
                                          << "ARM" << true;
        QTest::newRow("+ED") << "HUB_ARMED"
                             << "ARM" << true;
        QTest::newRow("+D") << "ARMD"
                            << "ARM" << true;
        QTest::newRow("+S") << "ARMS"
                            << "ARM" << true;
        QTest::newRow("+ING") << "ARMING_NOW"
                              << "ARM" << true;
        // ARMINGS leaves INGS after ARM, which is not one of the endings, though ING and S each
        // are.
        QTest::newRow("two endings are no ending") << "ARMINGS"
                                                   << "ARM" << false;
        QTest::newRow("the word inside a piece") << "DISARM"
                                                 << "ARM" << false;
        QTest::newRow("a longer word") << "FIREWALL"
                                       << "FIRE" << false;
        QTest::newRow("a compound") << "DOORBELL"
                                    << "DOOR" << false;
        // The matcher does not change case itself, so a caller has to upper-case the code first,
        // as the suggestion for " power_lost " shows.
        QTest::newRow("case-sensitive: the code is already upper case") << "door"
                                                                        << "DOOR" << false;
        QTest::newRow("between spaces and dots") << "A. DOOR .B"
                                                 << "DOOR" << true;
    }
    void wordMatch()
    {
        QFETCH(QString, code);
        QFETCH(QString, word);
        QFETCH(bool, holds);
        QCOMPARE(matchesCodeWord(code, word), holds);
    }

    // Restore words are matched with the same endings: ENDS is END plus S, while OKAY leaves AY
    // after OK and is no match.
    void restoreWords_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("restore");
        QTest::newRow("RESTORE") << "ZONE_RESTORE" << true;
        QTest::newRow("CLEARED") << "TROUBLE_CLEARED" << true;
        QTest::newRow("OK") << "LINK_OK" << true;
        QTest::newRow("END, +S") << "ALARM_ENDS" << true;
        QTest::newRow("a word that only begins with one") << "OKAY_BUTTON" << false;
        QTest::newRow("none") << "ALARM_INTRUSION" << false;
    }
    void restoreWords()
    {
        QFETCH(QString, code);
        QFETCH(bool, restore);
        QCOMPARE(hasRestoreWord(code), restore);
    }

    // The reason is stored as finished text. The Kazakh suggestion is made first and read only
    // after the switch to Russian, and it must still be in Kazakh; a text looked up on reading
    // would come out in Russian.
    void reasonIsBuiltInTheLanguageOfTheMoment()
    {
        setCurrentTexts(AppTextsKk);
        const std::optional<CidSuggestion> kk = CidCodeSuggester::suggest("GAS_LEAK", "");
        setCurrentTexts(AppTextsRu);
        QCOMPARE(kk->reason, QStringLiteral("Кодтағы «GAS» сөзі бойынша"));
        // "X" holds no known word, so the severity decides and the reason is the one for CRITICAL.
        QCOMPARE(CidCodeSuggester::suggest("X", "CRITICAL")->reason,
                 QStringLiteral("По важности CRITICAL — как тревога"));
    }

    // Unlike the suggester, this lookup neither trims nor upper-cases: "armed" and "POWER_LOST "
    // find nothing, although the suggester does find a rule for " power_lost ". An empty expected
    // rule stands for none.
    void builtInRules_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("rule");
        QTest::newRow("an event code") << "ARMED"
                                       << "R401";
        QTest::newRow("a Contact ID key") << "E602"
                                          << "E602";
        QTest::newRow("matched exactly: case") << "armed"
                                               << "";
        QTest::newRow("matched exactly: spaces") << "POWER_LOST "
                                                 << "";
        QTest::newRow("unknown") << "DOORBELL_PRESSED"
                                 << "";
    }
    void builtInRules()
    {
        QFETCH(QString, code);
        QFETCH(QString, rule);
        const std::optional<CidCodeRule> found = builtInRuleFor(code);
        QCOMPARE(found ? found->key() : QString(), rule);
        // A table without overrides has exactly these rules.
        QCOMPARE(ReceiverCodeTable::empty().effectiveRuleFor(code), found);
    }

    // The second argument is true for R and false for E, and the two are separate entries: 602 is
    // known as E602 but not as R602. The descriptions are in Russian although English is the
    // current language here, so they don't follow the interface texts. An unknown code gives an
    // empty string.
    void builtInCidLookups()
    {
        QCOMPARE(cidDescriptionFor(401, true), QStringLiteral("Пользователь поставил на охрану"));
        QCOMPARE(cidDescriptionFor(401, false), QStringLiteral("Пользователь снял с охраны"));
        QVERIFY(isKnownCid(602, false));
        QVERIFY(!isKnownCid(602, true));
        QCOMPARE(cidDescriptionFor(999, false), QString());
    }

    // What setting, switching and resetting a rule leaves in the table.
    void overridesAgainstBuiltInRules_data()
    {
        // The last column says whether the table still holds an override afterwards. One is kept
        // only where it differs from the built-in rule, and the enabled flag counts as a
        // difference: R401 for ARMED is dropped, but R401 switched off is kept.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("kept");
        QTest::newRow("exactly the built-in rule: no override") << "ARMED"
                                                                << "R401" << true << false;
        QTest::newRow("the built-in rule of a Contact ID key") << "R110"
                                                               << "R110" << true << false;
        QTest::newRow("the built-in rule switched off") << "ARMED"
                                                        << "R401" << false << true;
        QTest::newRow("another qualifier") << "ARMED"
                                           << "E401" << true << true;
        QTest::newRow("another code") << "ARMED"
                                      << "R402" << true << true;
        // With no built-in rule to equal, whatever is set for GATE_OPEN stays, switched off or
        // not.
        QTest::newRow("a code without a built-in rule") << "GATE_OPEN"
                                                        << "E132" << true << true;
        QTest::newRow("the same, switched off") << "GATE_OPEN"
                                                << "E132" << false << true;
    }
    void overridesAgainstBuiltInRules()
    {
        QFETCH(QString, code);
        QFETCH(QString, rule);
        QFETCH(bool, enabled);
        QFETCH(bool, kept);
        const CidCodeRule set = cid(rule.toLatin1().constData(), enabled);
        // The table starts with an override for another code and a fallback, so that the checks
        // below can tell whether changing one code leaves the rest alone.
        ReceiverCodeTable before;
        before.overrides.insert(QStringLiteral("OTHER"), cid("E110"));
        before.fallback = cid("E999");

        // The change comes back as a new table; the old one must stay without the override, as
        // checked below.
        const ReceiverCodeTable after = before.withOverride(code, set);
        QCOMPARE(after.overrides.contains(code), kept);
        QCOMPARE(after.isCodeRuleChanged(code), kept);
        // This holds whether or not the override was kept: one that was dropped equals the
        // built-in rule, which then takes effect in its place.
        QCOMPARE(after.effectiveRuleFor(code), std::optional(set));
        QCOMPARE(after.overrides.value(QStringLiteral("OTHER")), cid("E110"));
        QCOMPARE(after.fallback, before.fallback);
        QVERIFY(!before.overrides.contains(code));

        // Set back to what it was built in with, the override goes again.
        if (const std::optional<CidCodeRule> builtIn = builtInRuleFor(code)) {
            QVERIFY(!after.withOverride(code, *builtIn).overrides.contains(code));
            QVERIFY(!after.withOverride(code, *builtIn).isCodeRuleChanged(code));
        }
        // For a code without a built-in rule, such as GATE_OPEN, a reset leaves no rule at all,
        // and both sides of the last comparison are empty.
        const ReceiverCodeTable reset = after.withoutOverride(code);
        QVERIFY(!reset.overrides.contains(code));
        QCOMPARE(reset.fallback, before.fallback);
        QCOMPARE(reset.effectiveRuleFor(code), builtInRuleFor(code));
    }

    void anOverrideEqualToTheBuiltInRuleThatIsStoredAlreadyIsNotChanged()
    {
        // As a table loaded from an older store can hold.
        ReceiverCodeTable table;
        // Written straight into the map, because withOverride would drop a rule equal to the
        // built-in one. Being changed is therefore judged by comparing the rules and not by
        // whether an entry exists.
        table.overrides.insert(QStringLiteral("ARMED"), cid("R401"));
        QVERIFY(!table.isCodeRuleChanged(QStringLiteral("ARMED")));
        table.overrides.insert(QStringLiteral("ARMED"), cid("R401", false));
        QVERIFY(table.isCodeRuleChanged(QStringLiteral("ARMED")));
    }

    // A fallback is kept beside the rules and is not mixed into the lookup by code: GATE_OPEN
    // still has no effective rule. Whoever wants the fallback must ask for it separately, and
    // passing nullopt clears it.
    void fallbackIsNoRuleOfACode()
    {
        const ReceiverCodeTable table = ReceiverCodeTable::empty().withFallback(cid("E132"));
        QCOMPARE(table.fallback, std::optional(cid("E132")));
        QVERIFY(!table.effectiveRuleFor(QStringLiteral("GATE_OPEN")));
        QVERIFY(!table.withFallback(std::nullopt).fallback);
    }

    void knownCodes()
    {
        // Each source adds a code of its own: the catalogue, the observed codes, one receiver's
        // overrides and the built-in rules. ARMED comes from three of them and must be listed
        // once, and the empty observed code must be left out.
        RelayState state;
        state.codeCatalogue = {CidCatalogEntry{"ZZ_FROM_CATALOGUE", "", "INFO"},
                               CidCatalogEntry{"ARMED", "", ""}};
        state.observedCodes = {{"AA_OBSERVED", 3}, {"", 1}};
        ReceiverCodeTable a;
        a.overrides.insert(QStringLiteral("CUSTOM_OF_A"), cid("E132"));
        a.overrides.insert(QStringLiteral("ARMED"), cid("E401"));
        state.codeTables = {{"a", a}, {"b", ReceiverCodeTable::empty()}};

        const QStringList codes = allKnownEventCodes(state);
        QVERIFY(codes.contains("ZZ_FROM_CATALOGUE"));
        QVERIFY(codes.contains("AA_OBSERVED"));
        QVERIFY(codes.contains("CUSTOM_OF_A"));
        QVERIFY(codes.contains("POWER_LOST"));
        QVERIFY(codes.contains("R627"));
        QVERIFY(!codes.contains(QString()));
        QCOMPARE(codes.count("ARMED"), 1);
        // A set drops duplicates, so equal sizes mean that no code is repeated, whichever sources
        // it came from.
        QCOMPARE(codes.size(), QSet<QString>(codes.begin(), codes.end()).size());
        QStringList sorted = codes;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(codes, sorted);
        QVERIFY(codes.indexOf("ALARM_FIRE") < codes.indexOf("E100"));
        QVERIFY(codes.indexOf("E100") < codes.indexOf("R110"));
        // By character code: the underscore (0x5F) sorts after every capital letter.
        QVERIFY(codes.indexOf("ZONE_BYPASSED") < codes.indexOf("ZONE_BYPASS_RESTORED"));
    }

    // The first entry for a code wins, so GATE is WARNING and not CRITICAL. Codes are compared
    // exactly, including the trailing space and the case, and an unknown code gives an empty
    // string.
    void catalogueSeverity()
    {
        const QList<CidCatalogEntry> catalogue{
            {"GATE", "", "WARNING"}, {"GATE", "", "CRITICAL"}, {"GATE ", "", "INFO"}};
        QCOMPARE(catalogueSeverityOf(catalogue, "GATE"), QStringLiteral("WARNING"));
        QCOMPARE(catalogueSeverityOf(catalogue, "GATE "), QStringLiteral("INFO"));
        QCOMPARE(catalogueSeverityOf(catalogue, "gate"), QString());
    }

    // The hash must agree with the single lookup, including that the first of two GATE entries
    // wins; filling it by plain overwriting would leave CRITICAL.
    void catalogueSeveritiesReadLikeOneCodeAtATime()
    {
        const QList<CidCatalogEntry> catalogue{{"GATE", "", "WARNING"},
                                               {"GATE", "", "CRITICAL"},
                                               {"GATE ", "", "INFO"},
                                               {"DOOR", "", ""}};
        const QHash<QString, QString> severities = catalogueSeverities(catalogue);
        // Four entries give three keys, as GATE occurs twice. DOOR is counted despite its empty
        // severity, which the value alone could not show, since a missing key also reads as empty.
        QCOMPARE(severities.size(), 3);
        for (const QString& code : {QStringLiteral("GATE"), QStringLiteral("GATE "),
                                    QStringLiteral("DOOR"), QStringLiteral("gate")})
            QCOMPARE(severities.value(code), catalogueSeverityOf(catalogue, code));
        QVERIFY(catalogueSeverities({}).isEmpty());
    }
};

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included here, after
// the class.
ZT_TEST_MAIN(CodeRuleLogicTest)
#include "CodeRuleLogicTest.moc"
