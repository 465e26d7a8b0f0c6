/*
 * Checks how translateEvent() turns one JSON payload and a receiver's context into either an event
 * or a refusal. A row names a receiver, context() builds its code table, registrations and
 * mapping, and summary() folds the result into one line of text to compare. The rows also fix the
 * order of the decisions: the code rule comes first, then registration, then the account number.
 * The remaining tests cover refusal texts, copied details, dates and event ids. The current UI
 * texts are shared state, so they are set before a test and put back after it.
 */
#include "areas/relay/translation/EventTranslator.h"
#include "l10n/AppTexts.h"
#include "support/FakeTime.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTimeZone>

using namespace zt;
using namespace zt::testing;

namespace {

// All the keys go into one object, so a payload that matches any one of them counts as registered.
RegisteredObjects registered(const QStringList& keys)
{
    return RegisteredObjects({RegisteredObject{keys, QStringLiteral("Объект"), QString()}});
}

// The receivers the table translates for, by name.
TranslationContext context(const QString& name)
{
    // A name without a branch below, such as "open", keeps this base: objects registered, no
    // overrides, no fallback, no mapping. A misspelt name would therefore quietly behave like
    // "open".
    TranslationContext c;
    // " ABC " carries blanks and capitals on purpose, for the row that sends " abc ". "12" is
    // there to match an object number by its digits.
    c.registeredObjects = registered({"H1", " ABC ", "12", "1234", "H", "H9"});
    if (name == "nothing registered") {
        c.registeredObjects = {};
    } else if (name == "fallback E132") {
        // In a CidCodeRule the first value is the code, the second chooses R (restore) over E (new
        // event), and the third is the enabled flag. This one therefore sends E132.
        c.codeTable.fallback = CidCodeRule{132, false, true};
    } else if (name == "disabled fallback") {
        // The enabled flag is off here, yet the rows expect R999: a fallback is used without
        // regard to that flag.
        c.codeTable.fallback = CidCodeRule{999, true, false};
    } else if (name == "R401 off") {
        c.codeTable.overrides.insert("R401", CidCodeRule{401, true, false});
        // The fallback is set beside the disabled override so that the rows can tell a final
        // refusal from a search that goes on and ends in E132.
        c.codeTable.fallback = CidCodeRule{132, false, true};
    } else if (name == "fire off, custom code") {
        // The code stays the built-in 110 and only the flag is off, so a refusal can come from
        // nothing but the override.
        c.codeTable.overrides.insert("ALARM_FIRE", CidCodeRule{110, false, false});
        c.codeTable.overrides.insert("CUSTOM_LEAK", CidCodeRule{154, false, true});
        // The key and the rule differ on purpose: a payload with cid E130 must go out as R131,
        // which shows that the rule's content is sent and not the key.
        c.codeTable.overrides.insert("E130", CidCodeRule{131, true, true});
    } else if (name == "mapped") {
        // H has an entry for the whole hub and one for partition 2. H9 has two entries for the
        // whole hub, of which the second, 9001, must win.
        c.mappingIndex = ObjectMappingIndex({{"H", "4000", std::nullopt},
                                             {"H", "5001", 2},
                                             {"H9", "A-17", std::nullopt},
                                             {"H9", "9001", std::nullopt}});
    } else if (name == "partition entry only") {
        // With no entry for the whole hub, any partition of H other than 2 is left to the number
        // in the payload.
        c.mappingIndex = ObjectMappingIndex({{"H", "5001", 2}});
    } else if (name == "mapped to nothing") {
        // An entry with an empty number still counts as found, which differs from having no entry
        // at all.
        c.mappingIndex = ObjectMappingIndex({{"H1", "", std::nullopt}});
    }
    // Only what the chosen branch changed differs from the base, so a row's outcome can be traced
    // to that one setting.
    return c;
}

// Folds a result into one line, so that a single comparison covers every part. An accepted event
// reads like "E110 #1234 p1 z5 hub=H1 src=ALARM_FIRE key=ALARM_FIRE", and a refusal starts with
// "refused". The source code is taken from the event when there is one and from the result
// otherwise, because a translated result leaves its own sourceCode empty.
QString summary(const TranslationResult& r)
{
    const QString key = QStringLiteral(" key=") + r.matchedKey.value_or("none");
    if (!r.event) {
        // Without an event the refusal is dereferenced unchecked, so a result has to hold one or
        // the other. A missing text shows as "?" and fails the row.
        return QStringLiteral("refused ") + enumName(*r.refusal) + QStringLiteral(": ") +
               r.refusalText.value_or("?") + QStringLiteral(" src=") +
               r.sourceCode.value_or("none") + key;
    }
    const CmsEvent& e = *r.event;
    return e.qualifiedCode() + QStringLiteral(" #") + e.objectNumber + QStringLiteral(" p") +
           QString::number(e.partition) + QStringLiteral(" z") + QString::number(e.zone) +
           QStringLiteral(" hub=") + e.hubId.value_or("none") + QStringLiteral(" src=") +
           e.sourceCode.value_or("none") + key;
}

} // namespace

// Qt Test runs the private slots as tests and feeds each one the rows of the slot with the same
// name plus "_data". It calls init() and cleanup() around every row, so a test may switch the
// language without affecting the next.
class EventTranslatorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected refusals in the table are English, so the texts must be English before a row
    // runs.
    void init() { setCurrentTexts(AppTextsEn); }
    void cleanup() { setCurrentTexts(AppTextsRu); }

    // A row gives a receiver name for context(), the payload as received, and the line summary()
    // must return.
    void translation_data()
    {
        QTest::addColumn<QString>("receiver");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("outcome");

        // Which code and qualifier.
        QTest::newRow("event code in lower case, built-in rule")
            << "open" << QByteArray(R"({"eventCode": "alarm_fire", "hubId": "H1",
                "objectNumber": "1234", "partitionNum": 1, "zoneNum": 5})")
            << "E110 #1234 p1 z5 hub=H1 src=ALARM_FIRE key=ALARM_FIRE";
        // The qualifier follows Contact ID, where opening is the event and closing its restore.
        // Arming is thus R401 and disarming E401.
        QTest::newRow("arming is a restore of 401")
            << "open" << QByteArray(R"({"eventCode": "ARMED", "hubId": "H1", "number": "12"})")
            << "R401 #12 p0 z0 hub=H1 src=ARMED key=ARMED";
        QTest::newRow("disarming is a new 401")
            << "open" << QByteArray(R"({"eventCode": "DISARMED", "hubId": "H1", "number": "12"})")
            << "E401 #12 p0 z0 hub=H1 src=DISARMED key=DISARMED";
        QTest::newRow("alarm restored")
            << "open"
            << QByteArray(R"({"eventCode": "ALARM_RESTORED", "hubId": "H1", "number": "12"})")
            << "R132 #12 p0 z0 hub=H1 src=ALARM_RESTORED key=ALARM_RESTORED";
        // The rule comes from the cid key, but src still reports the event code the payload sent.
        QTest::newRow("a cid key in lower case wins over the event code")
            << "open" << QByteArray(R"({"cid": "r401", "eventCode": "ALARM_FIRE",
                "hubId": "H1", "number": "12"})")
            << "R401 #12 p0 z0 hub=H1 src=ALARM_FIRE key=R401";
        // The rule is found through ALARM_PANIC, hence E120, while the reported key stays the cid
        // that was tried first.
        QTest::newRow("an unknown cid key falls back to the event code")
            << "open" << QByteArray(R"({"cid": "E999", "eventCode": "ALARM_PANIC",
                "hubId": "H1", "number": "12"})")
            << "E120 #12 p0 z0 hub=H1 src=ALARM_PANIC key=E999";
        // ARMED has a built-in rule and the receiver has a fallback, so either would have let the
        // event through had the search gone on after the disabled override.
        QTest::newRow("a disabled cid override refuses, event code and fallback notwithstanding")
            << "R401 off" << QByteArray(R"({"cid": "R401", "eventCode": "ARMED", "hubId": "H1"})")
            << "refused codeNotForwarded: Code R401 is not forwarded per the CID table src=ARMED "
               "key=R401";
        // The refusal names the cid key, since there is no event code to name.
        QTest::newRow("a disabled cid key refuses its code even without an event code")
            << "R401 off" << QByteArray(R"({"cid": "R401", "hubId": "H1"})")
            << "refused codeNotForwarded: Code R401 is not forwarded per the CID table src=none "
               "key=R401";
        QTest::newRow("an override of a cid key")
            << "fire off, custom code"
            << QByteArray(
                   R"({"cid": "e130", "eventCode": "ALARM_FIRE", "hubId": "H1", "number": 12})")
            << "R131 #12 p0 z0 hub=H1 src=ALARM_FIRE key=E130";
        QTest::newRow("a disabled override of a built-in event code")
            << "fire off, custom code"
            << QByteArray(R"({"eventCode": "ALARM_FIRE", "hubId": "H1"})")
            << "refused codeNotForwarded: Code ALARM_FIRE is not forwarded per the CID table "
               "src=ALARM_FIRE key=ALARM_FIRE";
        // The payload spells the code in lower case and the override is stored in upper case, so
        // the code is folded before the lookup. The number here is a JSON integer and is read like
        // text.
        QTest::newRow("an override for a code of the receiver's own")
            << "fire off, custom code"
            << QByteArray(R"({"eventCode": "custom_leak", "hubId": "H1", "number": 12})")
            << "E154 #12 p0 z0 hub=H1 src=CUSTOM_LEAK key=CUSTOM_LEAK";
        // UNKNOWN without a rule is refused as a missing code, not as a code that is not
        // forwarded, although src and key still show it.
        QTest::newRow("UNKNOWN without a fallback")
            << "open" << QByteArray(R"({"eventCode": "UNKNOWN", "hubId": "H1"})")
            << "refused noEventCode: The backend did not send an event code src=UNKNOWN "
               "key=UNKNOWN";
        QTest::newRow("UNKNOWN with the fallback E132")
            << "fallback E132"
            << QByteArray(R"({"eventCode": "UNKNOWN", "hubId": "H1", "number": 12})")
            << "E132 #12 p0 z0 hub=H1 src=UNKNOWN key=UNKNOWN";
        QTest::newRow("a fallback is used whatever its own flag says")
            << "disabled fallback"
            << QByteArray(R"({"eventCode": "WHATEVER", "hubId": "H1", "number": 12})")
            << "R999 #12 p0 z0 hub=H1 src=WHATEVER key=WHATEVER";
        // The blanks are trimmed and the case folded before the code reaches the refusal text, so
        // the user sees HUB_REBOOTED.
        QTest::newRow("a code without a rule, named in upper case")
            << "open" << QByteArray(R"({"eventCode": " hub_rebooted ", "hubId": "H1"})")
            << "refused codeNotForwarded: Code HUB_REBOOTED is not forwarded per the CID table "
               "src=HUB_REBOOTED key=HUB_REBOOTED";
        // A code of blanks alone counts as absent, so src and key are both none.
        QTest::newRow("no event code at all")
            << "open" << QByteArray(R"({"eventCode": "  ", "hubId": "H1"})")
            << "refused noEventCode: The backend did not send an event code src=none key=none";
        // This payload would fail both checks. The refusal about the code shows which check runs
        // first.
        QTest::newRow("the code rule is tested before registration")
            << "nothing registered" << QByteArray(R"({"eventCode": "NOPE", "hubId": "H1"})")
            << "refused codeNotForwarded: Code NOPE is not forwarded per the CID table "
               "src=NOPE key=NOPE";

        // Whether the object goes to this receiver.
        QTest::newRow("a receiver without registered objects refuses everything")
            << "nothing registered" << QByteArray(R"({"eventCode": "ALARM_FIRE", "hubId": "H1"})")
            << "refused noObjectRegistered: No object is registered for forwarding "
               "src=ALARM_FIRE key=ALARM_FIRE";
        // Neither the hub id H2 nor the number 7 is among the registered keys. Either one would
        // have been enough.
        QTest::newRow("an object not among the registered ones")
            << "open" << QByteArray(R"({"eventCode": "ALARM_FIRE", "hubId": "H2", "number": "7"})")
            << "refused objectNotRegistered: The object is not registered for forwarding "
               "src=ALARM_FIRE key=ALARM_FIRE";
        // deviceId stands in for the missing hubId. The event carries the id trimmed but in its
        // own case, and folding is only for the comparison.
        QTest::newRow("a registered key matches a hub id in another case, with blanks")
            << "open" << QByteArray(R"({"eventCode": "ALARM_FIRE", "deviceId": " abc ",
                "objectNumber": "77"})")
            << "E110 #77 p0 z0 hub=abc src=ALARM_FIRE key=ALARM_FIRE";
        QTest::newRow("a registered number matches the digits of the object number")
            << "open" << QByteArray(R"({"eventCode": "ALARM_FIRE", "objectNumber": "1-2"})")
            << "E110 #12 p0 z0 hub=none src=ALARM_FIRE key=ALARM_FIRE";

        // Which account it carries.
        QTest::newRow("a partition's own entry sends its number as a whole account")
            << "mapped" << QByteArray(R"({"eventCode": "ALARM_FIRE", "hubId": "H",
                "partitionNum": 2, "objectNumber": "55"})")
            << "E110 #5001 p0 z0 hub=H src=ALARM_FIRE key=ALARM_FIRE";
        // Partition 3 has no entry, so the number is 4000 and p3 stays. For partition 2 the entry
        // 5001 already stands for that partition, so the event goes out with p0.
        QTest::newRow("another partition uses the hub's entry and keeps its partition")
            << "mapped" << QByteArray(R"({"eventCode": "ALARM_FIRE", "hubId": "H",
                "partitionNum": 3, "objectNumber": "55"})")
            << "E110 #4000 p3 z0 hub=H src=ALARM_FIRE key=ALARM_FIRE";
        // The index holds only partition 2 of H, so "N-55" from the payload is reduced to 55.
        QTest::newRow("without a hub entry, the payload's digits")
            << "partition entry only" << QByteArray(R"({"eventCode": "ALARM_FIRE", "hubId": "H",
                "partitionNum": 3, "objectNumber": "N-55"})")
            << "E110 #55 p3 z0 hub=H src=ALARM_FIRE key=ALARM_FIRE";
        // The payload has no number of its own, so 9001 can only come from the mapping.
        QTest::newRow("a later entry replaces an earlier one")
            << "mapped" << QByteArray(R"({"eventCode": "ALARM_FIRE", "hubId": "H9"})")
            << "E110 #9001 p0 z0 hub=H9 src=ALARM_FIRE key=ALARM_FIRE";
        QTest::newRow("a payload number keeps only its digits")
            << "open" << QByteArray(R"({"eventCode": "ALARM_FIRE", "hubId": "H1",
                "objectNumber": "A-17"})")
            << "E110 #17 p0 z0 hub=H1 src=ALARM_FIRE key=ALARM_FIRE";
        // The text holds no digit, so nothing is left to send. The hub id is registered, which
        // takes the event past the earlier check.
        QTest::newRow("no number anywhere")
            << "open" << QByteArray(R"({"eventCode": "ALARM_FIRE", "hubId": "H1",
                "objectNumber": "—"})")
            << "refused noAccountNumber: The object has no numeric number src=ALARM_FIRE "
               "key=ALARM_FIRE";
        // The entry found is final: the usable 5 in the payload is not taken in its place.
        QTest::newRow("a mapping to an empty number")
            << "mapped to nothing"
            << QByteArray(R"({"eventCode": "ALARM_FIRE", "hubId": "H1", "objectNumber": "5"})")
            << "refused noAccountNumber: The object has no numeric number src=ALARM_FIRE "
               "key=ALARM_FIRE";
        // The key is chosen before the digits are picked out. "abc" is chosen, leaves no digits,
        // and hubNumber is not asked.
        QTest::newRow("the first number key that holds text decides, even without digits")
            << "open" << QByteArray(R"({"eventCode": "ALARM_FIRE", "hubId": "H1",
                "objectNumber": "abc", "hubNumber": "12"})")
            << "refused noAccountNumber: The object has no numeric number src=ALARM_FIRE "
               "key=ALARM_FIRE";
        // Blanks do not count as text, so the search moves on to hubNumber, whose integer value is
        // accepted too.
        QTest::newRow("a blank number key gives way to the next")
            << "open" << QByteArray(R"({"eventCode": "ALARM_FIRE", "hubId": "H1",
                "objectNumber": " ", "hubNumber": 1234})")
            << "E110 #1234 p0 z0 hub=H1 src=ALARM_FIRE key=ALARM_FIRE";

        // Partition and zone.
        QTest::newRow("partition null gives way, a text partition is read")
            << "open" << QByteArray(R"({"eventCode": "ALARM_FIRE", "hubId": "H1",
                "partitionNum": null, "partition": " 3 ", "zone": "-4", "number": 12})")
            << "E110 #12 p3 z-4 hub=H1 src=ALARM_FIRE key=ALARM_FIRE";
        // Only null or a missing key gives way to the next one. An empty text is a value, so
        // neither 3 nor 4 is taken.
        QTest::newRow("an empty partition text is present and reads as 0")
            << "open" << QByteArray(R"({"eventCode": "ALARM_FIRE", "hubId": "H1",
                "partitionNum": "", "partition": 3, "groupNum": 4, "number": 12})")
            << "E110 #12 p0 z0 hub=H1 src=ALARM_FIRE key=ALARM_FIRE";
        // Truncation is towards zero: 2.9 gives 2 and -7.9 gives -7, where rounding down would
        // give -8.
        QTest::newRow("numbers are truncated, group number is the last resort")
            << "open" << QByteArray(R"({"eventCode": "ALARM_FIRE", "hubId": "H1",
                "groupNum": 2.9, "zoneNum": -7.9, "number": 12})")
            << "E110 #12 p2 z-7 hub=H1 src=ALARM_FIRE key=ALARM_FIRE";
        // "2a" is not read as far as its digits go, and true is a value that is present, so the 5
        // under zone is not looked at.
        QTest::newRow("what is no integer reads as 0")
            << "open" << QByteArray(R"({"eventCode": "ALARM_FIRE", "hubId": "H1",
                "partitionNum": "2a", "zoneNum": true, "zone": 5, "number": 12})")
            << "E110 #12 p0 z0 hub=H1 src=ALARM_FIRE key=ALARM_FIRE";
        // Both values lie above 2147483647. They become 0 and are neither wrapped nor cut to the
        // largest int.
        QTest::newRow("a number beyond int reads as 0")
            << "open" << QByteArray(R"({"eventCode": "ALARM_FIRE", "hubId": "H1",
                "partitionNum": 1e30, "zoneNum": "99999999999", "number": 12})")
            << "E110 #12 p0 z0 hub=H1 src=ALARM_FIRE key=ALARM_FIRE";
    }
    void translation()
    {
        QFETCH(QString, receiver);
        QFETCH(QByteArray, payload);
        QFETCH(QString, outcome);
        // No clock is passed, which is fine here because summary() leaves out the id and the
        // times, the parts that could depend on it.
        QCOMPARE(summary(translateEvent(context(receiver), jsonObject(payload))), outcome);
    }

    void refusalsUseTheLanguageOfTheMoment_data()
    {
        QTest::addColumn<AppLocale>("locale");
        QTest::addColumn<QString>("codeRefusal");
        QTest::addColumn<QString>("registrationRefusal");
        QTest::newRow("ru") << AppLocale::ru << "Код NOPE не передаётся по таблице CID"
                            << "Ни один объект не зарегистрирован для передачи";
        QTest::newRow("kk") << AppLocale::kk << "NOPE коды CID кестесі бойынша берілмейді"
                            << "Беруге бірде-бір нысан тіркелмеген";
        QTest::newRow("en") << AppLocale::en << "Code NOPE is not forwarded per the CID table"
                            << "No object is registered for forwarding";
    }
    // Checks that a refusal is worded in the language current at translation time and keeps that
    // wording afterwards.
    void refusalsUseTheLanguageOfTheMoment()
    {
        QFETCH(AppLocale, locale);
        QFETCH(QString, codeRefusal);
        QFETCH(QString, registrationRefusal);
        // Replaces the English texts that init() has just set. cleanup() undoes this even when a
        // comparison below fails and leaves the function early.
        setCurrentTexts(appTextsFor(locale));
        // NOPE has no rule, so this stops at the code check although nothing is registered either.
        const auto refused =
            translateEvent(context("nothing registered"), jsonObject(R"({"eventCode": "NOPE"})"));
        QCOMPARE(refused.refusalText, std::optional<QString>(codeRefusal));
        // ARMED has a built-in rule, so it passes the code check and is stopped by the
        // registration check instead.
        const auto unregistered =
            translateEvent(context("nothing registered"), jsonObject(R"({"eventCode": "ARMED"})"));
        QCOMPARE(unregistered.refusalText, std::optional<QString>(registrationRefusal));
        // Switching the language after the fact must not change a result already made: the text is
        // stored in it, not looked up when read.
        setCurrentTexts(AppTextsEn);
        QCOMPARE(refused.refusalText, std::optional<QString>(codeRefusal));
    }

    void theEventCarriesThePayloadsDetails()
    {
        // The clock is set nearly two seconds after the payload's date, so that the time of
        // creation and the time of the event cannot be mistaken for each other.
        const FakeTime clock(QDateTime(QDate(2024, 5, 1), QTime(10, 15), QTimeZone::utc()));
        // Several fields are set up to give way: eventDate is null, so createDate is read, and
        // event is blank, so objectName becomes the description. The id has blanks to trim.
        const auto result = translateEvent(context("open"), jsonObject(R"({"id": " j-1 ",
            "eventCode": "ALARM_FIRE", "hubId": "H1", "objectNumber": "1234",
            "eventDate": null, "createDate": "2024-05-01T10:14:58.250Z",
            "event": "  ", "objectName": "Склад №1"})"),
                                           clock);
        QVERIFY(result.event);
        const CmsEvent& e = *result.event;
        QCOMPARE(e.id, QStringLiteral("j-1"));
        QCOMPARE(e.createdAt, clock.now());
        // Two QDateTime values are equal when they mean the same moment, whatever their time zone,
        // so the local form needs a check of its own.
        QCOMPARE(e.createdAt.timeSpec(), Qt::LocalTime);
        // The 250 milliseconds must survive the reading.
        QCOMPARE(e.eventAt, std::optional(QDateTime(QDate(2024, 5, 1), QTime(10, 14, 58, 250),
                                                    QTimeZone::utc())));
        QCOMPARE(e.description, std::optional<QString>("Склад №1"));
        QVERIFY(!e.linkTest);
        // The result's own sourceCode is for refusals. A translated event carries the code itself.
        QVERIFY(!result.refusal && !result.refusalText && !result.sourceCode);
    }

    // Found by the translator fuzz target: such a date was read, then written as a text no
    // reader takes, and the spool dropped the event as a broken record.
    void datesNoRecordCanHoldReadAsNone_data()
    {
        QTest::addColumn<QByteArray>("date");
        // In UTC this is 13:59:59 on 1 January of the year 10000, which no longer fits a
        // four-digit year.
        QTest::newRow("past year 9999 in UTC") << QByteArray("9999-12-31T23:59:59-14:00");
        // In UTC this is 10:00 on the day before year 1 begins.
        QTest::newRow("before year 1 in UTC") << QByteArray("0001-01-01T00:00:00+14:00");
        // The moment itself is within range, at 09:00 UTC on the last day of year 1, so only the
        // offset can be the reason to drop it.
        QTest::newRow("an offset beyond any zone's") << QByteArray("0002-01-01T00:00:00+15:00");
    }
    void datesNoRecordCanHoldReadAsNone()
    {
        QFETCH(QByteArray, date);
        const auto result = translateEvent(
            context("open"),
            jsonObject(
                R"({"eventCode": "ALARM_FIRE", "hubId": "H1", "number": 12, "eventDate": ")" +
                date + R"("})"));
        // A date that cannot be kept costs the event only its date. The alarm itself still goes
        // out.
        QVERIFY(result.event);
        QCOMPARE(result.event->eventAt, std::nullopt);
        // Writing the event and reading it back must give an equal one, which is what the spool
        // depends on.
        QCOMPARE(CmsEvent::fromJson(result.event->toJson()), *result.event);
        // The id still takes the date text as received.
        QVERIFY(result.event->id.endsWith(QString::fromLatin1(date)));
    }

    // An id is the payload's own or else is joined as hub|code|partition|zone|date. A missing code
    // leaves its place empty, and a missing partition or zone reads as 0.
    void eventIds_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("id");
        QTest::newRow("the payload's own id")
            << QByteArray(R"({"id": 981, "hubId": "H1"})") << "981";
        // The code is folded and the date trimmed. The partition stays 2, although the mapping
        // sends this event as account 5001 with partition 0.
        QTest::newRow("made of the entry, with the partition as sent and not as mapped")
            << QByteArray(R"({"hubId": "H", "eventCode": "alarm_fire", "partitionNum": 2,
                "zoneNum": 5, "eventDate": " 2024-05-01 10:00 "})")
            << "H|ALARM_FIRE|2|5|2024-05-01 10:00";
        // With no hub id the number passed by the caller, 12, takes its place.
        QTest::newRow("the date text as received, even when it is no date")
            << QByteArray(R"({"createDate": "вчера", "objectNumber": "12"})") << "12||0|0|вчера";
        QTest::newRow("a null id and null date give way")
            << QByteArray(R"({"id": null, "hubId": "H", "eventCode": "X", "eventDate": null,
                "createDate": "2024"})")
            << "H|X|0|0|2024";
    }
    void eventIds()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QString, id);
        const QJsonObject p = jsonObject(payload);
        // A missing hubId must stay an empty optional and not become an empty text, so that the
        // number can stand in for the hub.
        const auto hub =
            p.contains("hubId") ? std::optional(p.value("hubId").toString()) : std::nullopt;
        QCOMPARE(eventIdFor(p, hub, QStringLiteral("12")), id);
        if (p.contains("hubId")) {
            // Through translation the mapped account does not change it.
            const auto result = translateEvent(context("mapped"), p);
            // Rows without a usable code are refused and have no event to compare. The alarm_fire
            // row is the one that gets here, through the mapping for partition 2.
            if (result.event)
                QCOMPARE(result.event->id, id);
        }
    }

    // With neither an id nor a date nothing identifies the entry, so two equal payloads must count
    // as two events.
    void anEntryWithoutIdOrDateIsNewEachTime()
    {
        const FakeTime clock;
        const QJsonObject p =
            jsonObject(R"({"eventCode": "ALARM_FIRE", "hubId": "H1", "number": 12})");
        const auto first = translateEvent(context("open"), p, clock);
        // The test does not move the clock between the calls, so the ids must differ even within
        // the same millisecond.
        const auto second = translateEvent(context("open"), p, clock);
        QVERIFY(first.event && second.event);
        QVERIFY(first.event->id != second.event->id);
        const QRegularExpression form(QStringLiteral("^(\\d+)-H1$"));
        const auto match = form.match(first.event->id);
        QVERIFY2(match.hasMatch(), qPrintable(first.event->id));
        const qint64 micros = match.captured(1).toLongLong();
        // The digits are microseconds inside the clock's current millisecond: at 5 ms they would
        // lie from 5000 to 5999.
        QVERIFY(micros >= clock.nowMs() * 1000 && micros < clock.nowMs() * 1000 + 1000);
        // Without a hub id the number follows the dash. section() returns everything after the
        // first dash, which skips the changing part.
        QCOMPARE(eventIdFor(QJsonObject(), std::nullopt, "77", clock).section(u'-', 1),
                 QStringLiteral("77"));
    }
};

ZT_TEST_MAIN(EventTranslatorTest)
#include "EventTranslatorTest.moc"
