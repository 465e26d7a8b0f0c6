/*
 * Checks the text forms and the equality of the relay's value types and exceptions. Two helpers
 * build events and log entries from fixed data, so a row states just the fields that matter to it.
 * The text table holds strings already made by toString() or what(), while the equality table
 * holds pairs of values with the expected verdict. The two tables complement each other: some
 * fields are left out of the text yet must still count in a comparison.
 */
#include "areas/relay/api/RelayConfigException.h"
#include "areas/relay/model/CidCodeRule.h"
#include "areas/relay/model/CmsEvent.h"
#include "areas/relay/model/ExchangeLogEntry.h"
#include "areas/relay/model/ObjectMappingEntry.h"
#include "areas/relay/model/ReceiverCodeTable.h"
#include "areas/relay/model/ReceiverConfig.h"
#include "areas/relay/model/RegisteredObjects.h"
#include "areas/relay/records/RelayRecordException.h"
#include "areas/relay/validation/ReceiverIssue.h"
#include "support/TestMain.h"
#include "support/ValueTesting.h"

using namespace zt;
using namespace zt::testing;

namespace {

// Builds an event whose other fields have fixed values, so two calls with the same arguments must
// compare equal. Fields not assigned here, such as eventAt and linkTest, keep their defaults until
// a test sets them.
CmsEvent cmsEvent(int code, bool restore, std::optional<QString> sourceCode)
{
    CmsEvent e;
    e.id = QStringLiteral("j-100");
    e.createdAt = QDateTime(QDate(2024, 5, 1), QTime(10, 15, 0));
    e.objectNumber = QStringLiteral("1234");
    e.code = code;
    e.restore = restore;
    e.partition = 1;
    e.zone = 5;
    // The parameter is taken by value, so it can be moved into the event without touching the
    // caller's string.
    e.sourceCode = std::move(sourceCode);
    return e;
}

// Builds a log entry with a fixed date, receiver name and message. The arguments cover what the
// rows vary: the time of day, the error flag and the repeat count.
ExchangeLogEntry entry(QTime time, bool error, int repeatCount)
{
    return ExchangeLogEntry{QDateTime(QDate(2024, 5, 1), time), QStringLiteral("Пульт-1"),
                            QStringLiteral("→ 501 18 1401 01 005"), error, repeatCount};
}

} // namespace

class RelayValuesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void qualifiedCode_data()
    {
        // The prefix is R for a restore and E for a new event. The code is padded with zeros to at
        // least three digits and never cut: 9 gives E009, 132 gives E132 and 1401 gives E1401.
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("restore");
        QTest::addColumn<QString>("qualified");
        QTest::newRow("restore of code 1") << 1 << true << "R001";
        QTest::newRow("new event, four digits") << 1401 << false << "E1401";
        QTest::newRow("new event, one digit") << 9 << false << "E009";
        QTest::newRow("new event, three digits") << 132 << false << "E132";
        QTest::newRow("restore, three digits") << 401 << true << "R401";
        QTest::newRow("code 0") << 0 << false << "E000";
    }
    void qualifiedCode()
    {
        QFETCH(int, code);
        QFETCH(bool, restore);
        QFETCH(QString, qualified);
        QCOMPARE(cmsEvent(code, restore, std::nullopt).qualifiedCode(), qualified);
    }

    void textForm_data()
    {
        // The texts are made while the table is filled, so values of unrelated types fit the same
        // two string columns.
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");

        QTest::newRow("CmsEvent, restore R001")
            << cmsEvent(1, true, QStringLiteral("ALARM_INTRUSION")).toString()
            << "CmsEvent(объект=1234, R001, раздел=1, шлейф=5, источник=ALARM_INTRUSION)";
        // An absent source code is written as null rather than dropped, so the text keeps the same
        // parts in the same order.
        QTest::newRow("CmsEvent, E1401 without a source code")
            << cmsEvent(1401, false, std::nullopt).toString()
            << "CmsEvent(объект=1234, E1401, раздел=1, шлейф=5, источник=null)";
        // Sets fields that the text does not carry. The expected line has the same parts as the
        // rows above, so adding one of these fields to toString() would fail this row.
        CmsEvent full = cmsEvent(130, false, QStringLiteral("ALARM_INTRUSION"));
        full.eventAt = QDateTime(QDate(2024, 5, 1), QTime(10, 14, 58));
        full.hubId = QStringLiteral("H-42");
        full.description = QStringLiteral("Склад");
        full.linkTest = true;
        QTest::newRow("CmsEvent leaves the other fields out")
            << full.toString()
            << "CmsEvent(объект=1234, E130, раздел=1, шлейф=5, источник=ALARM_INTRUSION)";

        QTest::newRow("ExchangeLogEntry, once") << entry(QTime(9, 5, 7), false, 1).toString()
                                                << "09:05:07  Пульт-1  → 501 18 1401 01 005";
        // The repeat count appears from two upwards: an entry seen once has no suffix, and this
        // one ends in ×2.
        QTest::newRow("ExchangeLogEntry, twice") << entry(QTime(9, 5, 7), false, 2).toString()
                                                 << "09:05:07  Пульт-1  → 501 18 1401 01 005 ×2";
        // Milliseconds are cut, not rounded: 23:59:59.999 stays 23:59:59. The error flag leaves no
        // trace in the text.
        QTest::newRow("ExchangeLogEntry, three times, an error")
            << entry(QTime(23, 59, 59, 999), true, 3).toString()
            << "23:59:59  Пульт-1  → 501 18 1401 01 005 ×3";
        QTest::newRow("ExchangeLogEntry, afternoon in 24-hour time")
            << entry(QTime(14, 3, 0), true, 1).toString()
            << "14:03:00  Пульт-1  → 501 18 1401 01 005";

        const QString m = QStringLiteral("Сервер недоступен");
        // The failure is written with its enumeration's name in front, and the message follows the
        // colon unchanged.
        QTest::newRow("RelayConfigException, unavailable")
            << RelayConfigException(RelayConfigFailure::unavailable, m).toString()
            << "RelayConfigException(RelayConfigFailure.unavailable): Сервер недоступен";
        QTest::newRow("RelayConfigException, notRegistered")
            << RelayConfigException(RelayConfigFailure::notRegistered, m).toString()
            << "RelayConfigException(RelayConfigFailure.notRegistered): Сервер недоступен";
        // what() returns a pointer into the exception, which is a temporary here. Copying it into
        // a QString within the same expression is required, because the exception is gone once the
        // statement ends. The bytes are decoded as UTF-8 because the message is Cyrillic.
        QTest::newRow("RelayConfigException caught as std::exception")
            << QString::fromUtf8(RelayConfigException(RelayConfigFailure::forbidden, m).what())
            << "RelayConfigException(RelayConfigFailure.forbidden): Сервер недоступен";

        QTest::newRow("RelayRecordException")
            << RelayRecordException("port", RecordProblem::notNumber).toString()
            << "RelayRecordException(port: RecordProblem.notNumber)";
        // A key outside ASCII must also survive the trip through what(), so it is decoded in the
        // same way before the exception goes away.
        QTest::newRow("RelayRecordException caught as std::exception")
            << QString::fromUtf8(RelayRecordException("Порт", RecordProblem::missing).what())
            << "RelayRecordException(Порт: RecordProblem.missing)";
        // The braces fill code, restore and enabled in that order. The last two are both bool, so
        // swapping them would compile and show up just in the text.
        QTest::newRow("CidCodeRule") << CidCodeRule{401, true, false}.toString()
                                     << "CidCodeRule(code: 401, restore: true, enabled: false)";
        // The field member is not given here, and its absence is printed as null.
        QTest::newRow("ReceiverIssue")
            << ReceiverIssue{ReceiverProblem::lineNumberNotFramable, "Ж"}.toString()
            << "ReceiverIssue(problem: ReceiverProblem.lineNumberNotFramable, detail: Ж, field: "
               "null)";
        ReceiverCodeTable table;
        // The override is stored under the qualified form of its rule's code, R401 for a restore
        // of 401. The table's text nests the rule's own text after that key, and a table without a
        // fallback prints null for it.
        table.overrides.insert("R401", CidCodeRule{401, true, false});
        QTest::newRow("ReceiverCodeTable")
            << table.toString()
            << "ReceiverCodeTable(overrides: {R401: CidCodeRule(code: 401, restore: true, "
               "enabled: false)}, fallback: null)";
    }
    void textForm()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void equality_data()
    {
        // Qt Test needs a table's columns before its first row, so this call has to come ahead of
        // the pairs.
        pairColumns();

        // The last argument is the expected verdict. The unequal rows that follow change one field
        // each, so a field left out of the comparison is caught by its own row.
        addPair("CidCodeRule, same fields", CidCodeRule{130, false, true},
                CidCodeRule{130, false, true}, true);
        addPair("CidCodeRule, qualifier differs", CidCodeRule{130, false, true},
                CidCodeRule{130, true, true}, false);
        addPair("CidCodeRule, disabled", CidCodeRule{130, false, true},
                CidCodeRule{130, false, false}, false);
        addPair("CidCodeRule, code differs", CidCodeRule{130, false, true},
                CidCodeRule{131, false, true}, false);

        // The two events come from separate calls, so they must be equal by content and not by
        // being the same object.
        addPair("CmsEvent, separately built", cmsEvent(130, false, QStringLiteral("A")),
                cmsEvent(130, false, QStringLiteral("A")), true);
        CmsEvent happened = cmsEvent(130, false, QStringLiteral("A"));
        // The copied time equals createdAt, yet the events must differ: a present eventAt is not
        // the same as an absent one, whatever time it holds.
        happened.eventAt = happened.createdAt;
        addPair("CmsEvent, eventAt present on one side", cmsEvent(130, false, QStringLiteral("A")),
                happened, false);
        // linkTest is missing from the text form, so these two events print alike. Equality
        // therefore cannot be built on toString().
        CmsEvent probe = cmsEvent(130, false, QStringLiteral("A"));
        probe.linkTest = true;
        addPair("CmsEvent, a field the text leaves out still counts",
                cmsEvent(130, false, QStringLiteral("A")), probe, false);

        addPair("ExchangeLogEntry, same fields", entry(QTime(9, 5, 7), false, 2),
                entry(QTime(9, 5, 7), false, 2), true);
        addPair("ExchangeLogEntry, repeated once more", entry(QTime(9, 5, 7), false, 2),
                entry(QTime(9, 5, 7), false, 3), false);
        addPair("ExchangeLogEntry, error flag differs", entry(QTime(9, 5, 7), false, 1),
                entry(QTime(9, 5, 7), true, 1), false);

        addPair("RelayConfigException, same fields",
                RelayConfigException(RelayConfigFailure::forbidden, "m"),
                RelayConfigException(RelayConfigFailure::forbidden, "m"), true);
        // The message is the same on both sides, so the failure kind alone has to make them
        // unequal.
        addPair("RelayConfigException, kind differs",
                RelayConfigException(RelayConfigFailure::forbidden, "m"),
                RelayConfigException(RelayConfigFailure::unavailable, "m"), false);

        // The receivers are copies of this one with a single field changed, which leaves that
        // field as the sole reason for a difference.
        ReceiverConfig receiver;
        receiver.id = "r1";
        ReceiverConfig otherTimeout = receiver;
        // The value has to differ from the default timeout, or the pair would be equal and its row
        // would fail.
        otherTimeout.ackTimeout = std::chrono::milliseconds(10001);
        ReceiverConfig otherParity = receiver;
        // The changed field sits in the nested serial settings, so comparing the receiver must
        // reach into them.
        otherParity.serial.parity = SerialParity::odd;
        addPair("ReceiverConfig, separately built", receiver, ReceiverConfig(receiver), true);
        addPair("ReceiverConfig, a millisecond of timeout", receiver, otherTimeout, false);
        addPair("ReceiverConfig, the parity inside serial", receiver, otherParity, false);

        // No partition and partition 0 are different mappings, so the optional must not be
        // flattened to a number before comparing.
        addPair("ObjectMappingEntry, partition absent or 0",
                ObjectMappingEntry{"H", "1", std::nullopt}, ObjectMappingEntry{"H", "1", 0}, false);
        addPair("ObjectMappingEntry, same", ObjectMappingEntry{"H", "1", 2},
                ObjectMappingEntry{"H", "1", 2}, true);

        ReceiverCodeTable none;
        ReceiverCodeTable disabledZero;
        // A rule with code 0 is still a rule. A table that has it as fallback must not equal one
        // without a fallback.
        disabledZero.fallback = CidCodeRule{0, false, true};
        addPair("ReceiverCodeTable, no fallback or a zero rule", none, disabledZero, false);
        addPair("ReceiverCodeTable, the empty table", none, ReceiverCodeTable::empty(), true);

        // The braces give the keys, the title and the number. The unequal pair below keeps the
        // keys and the number and changes the title, so matching by key is not enough for
        // equality.
        const RegisteredObject object{{"H1"}, "Склад", "12"};
        addPair("RegisteredObjects, same objects", RegisteredObjects({object}),
                RegisteredObjects({object}), true);
        addPair("RegisteredObjects, another title", RegisteredObjects({object}),
                RegisteredObjects({RegisteredObject{{"H1"}, "Офис", "12"}}), false);

        // Both exceptions name the same problem, so the key has to take part in the comparison.
        addPair("RelayRecordException, another key",
                RelayRecordException("a", RecordProblem::missing),
                RelayRecordException("b", RecordProblem::missing), false);
    }
    void equality() { checkPair(); }
};

ZT_TEST_MAIN(RelayValuesTest)
#include "RelayValuesTest.moc"
