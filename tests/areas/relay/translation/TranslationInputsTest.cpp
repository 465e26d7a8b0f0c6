/*
 * Checks the lookups that feed translation, each by itself: the choice of a code rule, the
 * built-in Contact ID tables, the mapping of hubs to account numbers, and the matching of
 * registered objects. Most tests are tables of rows run against one call, with empty optionals
 * standing for values a payload did not send. The built-in tables are instead checked against each
 * other, since they must name the same keys.
 */
#include "areas/relay/model/ReceiverCodeTable.h"
#include "areas/relay/model/RegisteredObjects.h"
#include "areas/relay/translation/BuiltInCidTables.h"
#include "areas/relay/translation/ObjectMappingIndex.h"
#include "support/TestMain.h"

#include <QtCore/QRegularExpression>

using namespace zt;

using Rule = std::optional<CidCodeRule>;
using OptionalText = std::optional<QString>;

// Each object under test is built afresh from its row, so the tests share no state and may run in
// any order.
class TranslationInputsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows follow the search order: the cid key first, then the event code, then the fallback.
    // An empty expected rule means that the event is not to be forwarded.
    void ruleChoice_data()
    {
        QTest::addColumn<ReceiverCodeTable>("table");
        QTest::addColumn<OptionalText>("cid");
        QTest::addColumn<OptionalText>("eventCode");
        QTest::addColumn<Rule>("rule");

        // Without overrides and fallback, only the built-in rules can answer.
        ReceiverCodeTable empty;
        ReceiverCodeTable custom;
        custom.overrides.insert("R401", CidCodeRule{401, true, false});
        // The code is 111 where the built-in rule has 110, so the result shows which of the two
        // was used.
        custom.overrides.insert("ALARM_FIRE", CidCodeRule{111, false, true});
        custom.overrides.insert("ALARM_PANIC", CidCodeRule{120, false, false});
        // Stored in lower case on purpose, with a code that no row expects: if 999 turned up, the
        // stored key would have been folded.
        custom.overrides.insert("e130", CidCodeRule{999, false, true});
        custom.fallback = CidCodeRule{132, false, false};

        QTest::newRow("built-in event rule")
            << empty << OptionalText() << OptionalText("alarm_fire")
            << Rule(CidCodeRule{110, false, true});
        // The event code here has no rule, so the result can only come from the cid key, which is
        // folded to R401.
        QTest::newRow("built-in CID rule for a cid key, event code not consulted")
            << empty << OptionalText("r401") << OptionalText("NO_SUCH_CODE")
            << Rule(CidCodeRule{401, true, true});
        QTest::newRow("an unknown cid key defers to the event code")
            << empty << OptionalText("E999") << OptionalText("ARMED")
            << Rule(CidCodeRule{401, true, true});
        QTest::newRow("an empty cid key defers to the event code")
            << empty << OptionalText("") << OptionalText("DISARMED")
            << Rule(CidCodeRule{401, false, true});
        QTest::newRow("no rule and no fallback")
            << empty << OptionalText() << OptionalText("NO_SUCH_CODE") << Rule();
        // ALARM_FIRE has an enabled override and there is a fallback, yet neither is asked once
        // the cid key has hit a disabled override.
        QTest::newRow("a disabled cid override is final")
            << custom << OptionalText("R401") << OptionalText("ALARM_FIRE") << Rule();
        QTest::newRow("an event-code override beats the built-in rule")
            << custom << OptionalText() << OptionalText("Alarm_Fire")
            << Rule(CidCodeRule{111, false, true});
        QTest::newRow("a disabled event-code override does not fall back")
            << custom << OptionalText() << OptionalText("ALARM_PANIC") << Rule();
        // A disabled override gives no rule, but a disabled fallback is handed back with its flag
        // still off. The caller decides what that means.
        QTest::newRow("the fallback answers with its own flag")
            << custom << OptionalText() << OptionalText("NO_SUCH_CODE")
            << Rule(CidCodeRule{132, false, false});
        QTest::newRow("no event code at all gives the fallback")
            << custom << OptionalText() << OptionalText() << Rule(CidCodeRule{132, false, false});
        // The cid is looked up as E130, which does not match "e130". Nothing else answers for it,
        // so the search ends at the fallback.
        QTest::newRow("an override stored under a lower-case key is not found")
            << custom << OptionalText("E130") << OptionalText()
            << Rule(CidCodeRule{132, false, false});
    }
    void ruleChoice()
    {
        QFETCH(ReceiverCodeTable, table);
        QFETCH(OptionalText, cid);
        QFETCH(OptionalText, eventCode);
        QFETCH(Rule, rule);
        QCOMPARE(table.ruleFor(cid, eventCode), rule);
    }

    // Checks that the table with descriptions and the rules used for translation describe the same
    // set of codes.
    void builtInTablesAgree()
    {
        const auto& table = builtInCidTable();
        const auto& rules = builtInCidRules();
        QCOMPARE(table.first(),
                 std::pair(QStringLiteral("E100"), QStringLiteral("Медицинская тревога")));
        QCOMPARE(table.last().first, QStringLiteral("R627"));
        QSet<QString> keys;
        // Anchored at both ends: one letter E or R and exactly three digits, as in E110.
        const QRegularExpression form(QStringLiteral("^[ER]\\d{3}$"));
        for (const auto& [key, description] : table) {
            QVERIFY2(form.match(key).hasMatch(), qPrintable(key));
            // Has to come before the insert, or every key would be reported as a repeat.
            QVERIFY2(!keys.contains(key), qPrintable(key));
            keys.insert(key);
            QVERIFY(!description.isEmpty());
            // The key names its own rule, so the screens can show a rule by its key.
            QCOMPARE(rules.value(key).key(), key);
            QVERIFY(rules.value(key).enabled);
        }
        // The loop starts from the table, so it cannot notice a rule that has no row there.
        // Comparing the two sets catches that.
        QCOMPARE(QSet<QString>(rules.keyBegin(), rules.keyEnd()), keys);
        // Searches the list from the start and gives an empty text when the key is missing.
        const auto description = [&](const char* key) {
            for (const auto& entry : table) {
                if (entry.first == QLatin1StringView(key))
                    return entry.second;
            }
            return QString();
        };
        // Only the keys must be unique. Two codes may share one description.
        QCOMPARE(description("E344"), description("E345"));
        QCOMPARE(description("R401"), QStringLiteral("Пользователь поставил на охрану"));
        // Every built-in event rule is a code the receivers know.
        for (auto it = builtInEventRules().constBegin(); it != builtInEventRules().constEnd(); ++it)
            QVERIFY2(keys.contains(it->key()), qPrintable(it.key()));
    }

    // A mapped number pairs the account with the partition to send. An entry made for one
    // partition gives partition 0, and an entry for the whole hub passes the partition through.
    void mappingLookup_data()
    {
        QTest::addColumn<QList<ObjectMappingEntry>>("entries");
        QTest::addColumn<OptionalText>("hubId");
        QTest::addColumn<int>("partition");
        QTest::addColumn<std::optional<MappedObjectNumber>>("mapped");
        using Mapped = std::optional<MappedObjectNumber>;
        // An entry without a partition stands for the whole hub.
        const QList<ObjectMappingEntry> both{{"H", "4000", std::nullopt}, {"H", "5001", 2}};

        QTest::newRow("the partition's entry, as a whole account")
            << both << OptionalText("H") << 2 << Mapped(MappedObjectNumber{"5001", 0});
        QTest::newRow("the hub's entry keeps the partition")
            << both << OptionalText("H") << 3 << Mapped(MappedObjectNumber{"4000", 3});
        // 0 is a real partition in an entry and not the same as none, so 6000 is taken before the
        // hub's 4000.
        QTest::newRow("partition 0 is looked up as a partition too")
            << QList<ObjectMappingEntry>{{"H", "4000", std::nullopt}, {"H", "6000", 0}}
            << OptionalText("H") << 0 << Mapped(MappedObjectNumber{"6000", 0});
        // Case matters here, unlike in the matching of registered objects below.
        QTest::newRow("hub ids are matched as stored")
            << both << OptionalText("h") << 2 << Mapped();
        QTest::newRow("no hub id") << both << OptionalText() << 2 << Mapped();
        // The entry and the hub id are the same blank text, and still they do not match: a blank
        // id counts as none.
        QTest::newRow("a blank hub id") << QList<ObjectMappingEntry>{{" ", "1", std::nullopt}}
                                        << OptionalText(" ") << 0 << Mapped();
        QTest::newRow("a later entry wins")
            << QList<ObjectMappingEntry>{{"H", "1", 2}, {"H", "2", 2}} << OptionalText("H") << 2
            << Mapped(MappedObjectNumber{"2", 0});
    }
    void mappingLookup()
    {
        QFETCH(QList<ObjectMappingEntry>, entries);
        QFETCH(OptionalText, hubId);
        QFETCH(int, partition);
        QFETCH(std::optional<MappedObjectNumber>, mapped);
        QCOMPARE(ObjectMappingIndex(entries).lookup(hubId, partition), mapped);
    }

    // A registered key can name a hub, a hub with a partition as in "h1#2", or the digits of an
    // object number. One match is enough.
    void registration_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<OptionalText>("hubId");
        QTest::addColumn<OptionalText>("objectNumber");
        QTest::addColumn<int>("partition");
        QTest::addColumn<bool>("registered");
        QTest::newRow("hub id, any case and blanks")
            << QStringList{" ABC "} << OptionalText(" abc ") << OptionalText() << 0 << true;
        QTest::newRow("hub and partition")
            << QStringList{"h1#2"} << OptionalText("H1") << OptionalText() << 2 << true;
        // "h1#0" can never match, because partition 0 adds no key of its own to look for.
        QTest::newRow("partition 0 has no partition key")
            << QStringList{"h1#0"} << OptionalText("H1") << OptionalText() << 0 << false;
        QTest::newRow("another partition")
            << QStringList{"h1#2"} << OptionalText("H1") << OptionalText() << 3 << false;
        QTest::newRow("digits of the object number")
            << QStringList{"12"} << OptionalText() << OptionalText("1-2") << 0 << true;
        // The key, the hub id and the number are all blank. If blanks were compared as text, an
        // object without data would pass as registered.
        QTest::newRow("a blank key registers nothing")
            << QStringList{" "} << OptionalText(" ") << OptionalText(" ") << 0 << false;
    }
    void registration()
    {
        QFETCH(QStringList, keys);
        QFETCH(OptionalText, hubId);
        QFETCH(OptionalText, objectNumber);
        QFETCH(int, partition);
        QFETCH(bool, registered);
        const RegisteredObjects objects({RegisteredObject{keys, {}, {}}});
        QCOMPARE(objects.contains(hubId, objectNumber, partition), registered);
    }

    void registrationKeysInOrder()
    {
        // The hub id is trimmed and lowered but keeps its dash, while the number keeps only its
        // digits, including the leading zero: "N 0-7" gives 07. The hub's keys come before the
        // number.
        QCOMPARE(
            RegisteredObjects::registrationKeys(OptionalText(" Hub-A "), OptionalText("N 0-7"), 3),
            (QStringList{"hub-a", "hub-a#3", "07"}));
        // Registered keys are folded the same way, which is what lets the two sides meet. The
        // empty key is left out.
        QCOMPARE(RegisteredObjects({RegisteredObject{{" X ", "", "Y#1"}, {}, {}}}).keys(),
                 (QSet<QString>{"x", "y#1"}));
    }
};

ZT_TEST_MAIN(TranslationInputsTest)
#include "TranslationInputsTest.moc"
