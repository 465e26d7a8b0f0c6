/*
 * Pins the text form and the equality of the journal's value types. The text rows compare
 * toString() with a literal, down to field order, the form of numbers and how an absent value is
 * written. The equality rows build pairs that differ in one chosen place, and checkPair() compares
 * them with the expected verdict. Both parts start from alarmEntry(), so a change to that sample
 * also changes the expected text.
 */
#include "areas/journal/JournalColumnWidthsNotifier.h"
#include "areas/journal/JournalEvent.h"
#include "areas/journal/JournalEventType.h"
#include "support/TestMain.h"
#include "support/ValueTesting.h"

using namespace zt;
using namespace zt::testing;

namespace {

// Fills every field that the text form prints, so a field dropped from toString() shows up in the
// comparison. Each call builds a new value, which lets the equality rows alter one copy without
// touching another.
JournalEvent alarmEntry()
{
    JournalEvent e;
    e.id = QStringLiteral("9001");
    e.event = QStringLiteral("Тревога в зоне 3");
    e.user = QStringLiteral("system");
    // The comma inside the address shows that toString() writes values as they are, without quotes
    // or escapes.
    e.address = QStringLiteral("Абая, 10");
    e.createDate = QStringLiteral("2024-05-01T10:15:00");
    e.hubNumber = QStringLiteral("0042");
    e.hubId = QStringLiteral("H-42");
    e.typeName = QStringLiteral("ALARM");
    e.typeDescription = QStringLiteral("Тревога");
    e.alarmType = QStringLiteral("HIGH");
    e.latitude = 43.2567;
    // A whole number on purpose: it has to print as 76.0 and not as 76.
    e.longitude = 76.0;
    e.eventCode = QStringLiteral("ALARM_INTRUSION");
    e.severity = QStringLiteral("CRITICAL");
    e.objectName = QStringLiteral("Склад");
    e.incidentId = QStringLiteral("inc-7");
    e.eventDate = QStringLiteral("2024-05-01T10:14:58");
    return e;
}

} // namespace

class JournalValuesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textForm_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        QTest::newRow("JournalEvent with every field")
            << alarmEntry().toString()
            << "JournalEvent(id: 9001, event: Тревога в зоне 3, user: system, address: Абая, 10, "
               "createDate: 2024-05-01T10:15:00, hubNumber: 0042, hubId: H-42, typeName: ALARM, "
               "typeDescription: Тревога, alarmType: HIGH, latitude: 43.2567, longitude: 76.0, "
               "eventCode: ALARM_INTRUSION, severity: CRITICAL, objectName: Склад, incidentId: "
               "inc-7, eventDate: 2024-05-01T10:14:58)";
        // Two kinds of emptiness appear here. Plain strings such as id print as nothing after the
        // colon, while optional fields such as typeName print null.
        QTest::newRow("JournalEvent as read from an empty object")
            << JournalEvent{}.toString()
            << "JournalEvent(id: , event: , user: , address: , createDate: , hubNumber: , hubId: , "
               "typeName: null, typeDescription: null, alarmType: null, latitude: null, "
               "longitude: null, eventCode: null, severity: null, objectName: null, incidentId: "
               "null, eventDate: null)";
        QTest::newRow("JournalEventType")
            << JournalEventType{QStringLiteral("t-1"), QStringLiteral("ALARM"), QString()}
                   .toString()
            << "JournalEventType(id: t-1, name: ALARM, description: )";
        // The widths are given with event first but print with notifiedAt first, so the order
        // comes from the columns and not from insertion. The integer 120 prints as 120.0.
        QTest::newRow("JournalColumnWidths in column order")
            << JournalColumnWidths{{{JournalColumn::event, 420.5},
                                    {JournalColumn::notifiedAt, 120}}}
                   .toString()
            << "JournalColumnWidths(widths: {JournalColumn.notifiedAt: 120.0, "
               "JournalColumn.event: 420.5})";
    }
    void textForm()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void equality_data()
    {
        // Declares the columns that each addPair() fills, so it has to come before the first pair.
        pairColumns();

        addPair("JournalEvent, separately built", alarmEntry(), alarmEntry(), true);
        // The changed field is the last one in the text form, and by one second only, so a
        // comparison that stops early would call the two equal.
        JournalEvent lastDiffers = alarmEntry();
        lastDiffers.eventDate = QStringLiteral("2024-05-01T10:14:59");
        addPair("JournalEvent, last field differs", alarmEntry(), lastDiffers, false);
        JournalEvent noCoordinate = alarmEntry();
        // The other side holds 76.0, so an absent coordinate must differ from a present one.
        noCoordinate.longitude.reset();
        addPair("JournalEvent, longitude absent", alarmEntry(), noCoordinate, false);
        // An empty code and no code are different values, just as they print differently: nothing
        // against null. The two copies differ in that alone.
        JournalEvent emptyCode = alarmEntry();
        emptyCode.eventCode = QString();
        JournalEvent noCode = alarmEntry();
        noCode.eventCode.reset();
        addPair("JournalEvent, empty code against none", emptyCode, noCode, false);
        addPair("JournalEventType, same fields", JournalEventType{"t", "n", "d"},
                JournalEventType{"t", "n", "d"}, true);
        // The descriptions are "d" and an empty string; id and name match, so only the last field
        // can tell the two apart.
        addPair("JournalEventType, description differs", JournalEventType{"t", "n", "d"},
                JournalEventType{"t", "n", ""}, false);
    }
    void equality() { checkPair(); }
};

ZT_TEST_MAIN(JournalValuesTest)
#include "JournalValuesTest.moc"
