/*
 * Checks which indicators an incident gets from its codes, texts and alarm level, and in what
 * order. incidentFrom parses the row's JSON, incidentIndicators works out the list and briefs
 * turns it into lines of icon, label and colour. There are two ways through: when events carry
 * codes, they alone decide and keep their order; otherwise codes and texts are gathered from the
 * incident's fields and lists, freed of duplicates and sorted by colour, with the alarm level as
 * the last resort. The second test asks eventIndicatorForCode directly for single codes.
 */
#include "areas/monitoring/IncidentIndicators.h"
#include "areas/monitoring/Incident.h"
#include "support/IndicatorTesting.h"
#include "support/JsonTesting.h"
#include "support/TestMain.h"

using namespace zt;
using namespace zt::testing;

namespace {

// The JSON is written with single quotes, which become double ones.
Incident incidentFrom(const char* json)
{
    // Each apostrophe is replaced, also inside a value, so test texts can't contain one.
    return Incident::fromJson(jsonObject(QByteArray(json).replace('\'', '"')));
}

} // namespace

class IncidentIndicatorsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void indicators_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QStringList>("expected");

        // With events, each event gives its row: duplicates stay, nothing is sorted, texts and
        // other codes are not read.
        QTest::newRow("one per event, unknown code as the UNKNOWN row")
            << "{'events': [{'code': 'TAMPER_OPENED'}, {'code': 'TAMPER_OPENED'}, "
               "{'code': 'SLEEP_MODE'}], "
               "'eventCode': 'ALARM_FIRE', 'description': 'Пожар'}"
            << QStringList{"Lid-M tamper #DC2222", "Lid-M tamper #DC2222",
                           "Notifications-M unknownCode #F59E0B"};
        QTest::newRow("events in their order, amber before red")
            << "{'events': [{'eventCode': 'battery_low'}, {'code': 'ALARM_PANIC'}]}"
            << QStringList{"BatteryError-M battery #F59E0B", "HoldUpAlarm-M panicButton #DC2222"};

        // From here on no event carries a code. When neither codes nor texts give anything, the
        // alarm level decides: HIGH, in upper or lower case, gives the alarm row, LOW the generic
        // one.
        QTest::newRow("nothing found, high alarm level")
            << "{'alarmLevel': 'HIGH', 'description': 'Плановая проверка'}"
            << QStringList{"Alarm-M alarm #DC2222"};
        QTest::newRow("nothing found, other alarm level")
            << "{'alarmLevel': 'LOW'}" << QStringList{"Notifications-M generic #F59E0B"};
        // SLEEP_MODE gives the unknown row inside events, but as the incident's own code it is
        // passed over, so the alarm level still decides.
        QTest::newRow("a code without a row adds nothing")
            << "{'eventCode': 'SLEEP_MODE', 'eventCodes': ['ARMED'], 'alarmLevel': 'high'}"
            << QStringList{"Alarm-M alarm #DC2222"};

        QTest::newRow("own code, lower case")
            << "{'eventCode': 'alarm_general'}" << QStringList{"Alarm-M alarm #DC2222"};
        QTest::newRow("own code under code")
            << "{'code': 'DEVICE_FAULT'}" << QStringList{"Malfunction-M deviceFault #F59E0B"};
        // Entries that are no text, and the empty text, are skipped without failing the read.
        QTest::newRow("eventCodes: plain codes, numbers and nulls")
            << "{'eventCodes': ['power_lost', 42, null, '']}"
            << QStringList{"ExternalPower-M power #F59E0B"};
        // An alarm may be an object or a plain code. The object gives two finds, battery from its
        // code and fire from its text; the plain HUB_OFFLINE adds the third.
        QTest::newRow("alarms: the code and the texts of each object")
            << "{'alarms': [{'code': 'BATTERY_LOW', 'message': 'Пожар', 'cause': 'в зоне 2'}, "
               "'HUB_OFFLINE']}"
            << QStringList{"Fire-M fire #FF6B00", "BatteryError-M battery #F59E0B",
                           "ConnectionOffline-M hubOffline #F59E0B"};
        QTest::newRow("events without codes still give their texts")
            << "{'events': [{'message': 'Задымление', 'description': '', 'cause': 'кухня'}]}"
            << QStringList{"Fire-M smoke #FF6B00"};
        QTest::newRow("message, description and cause joined by blanks")
            << "{'alarms': [{'message': 'Вход', 'description': '2'}]}"
            << QStringList{"Impulse-M door #DC2222"};
        QTest::newRow("history: codes and texts")
            << "{'historyList': [{'eventCode': 'NETWORK_FAULT', 'message': 'Вскрытие', "
               "'description': 'корпуса', 'cause': 'пожар'}]}"
            << QStringList{"Lid-M tamper #DC2222", "Interference-M networkFault #F59E0B"};
        QTest::newRow("description, cause and location")
            << "{'description': 'Сработка', 'cause': 'утечка газа', 'location': 'Зона 3'}"
            << QStringList{"Fire-M gas #FF6B00", "Alarm-M securityZone #DC2222"};
        QTest::newRow("description and location joined by a blank")
            << "{'description': 'Зона', 'location': '3'}"
            << QStringList{"Alarm-M securityZone #DC2222"};

        // An indicator is a duplicate only when its label matches too: fire found by code and by
        // text is one row, while intrusion and motion below share an icon but stay two.
        QTest::newRow("code and text of one key give one indicator")
            << "{'eventCode': 'ALARM_FIRE', 'description': 'Пожар на кухне'}"
            << QStringList{"Fire-M fire #FF6B00"};
        QTest::newRow("one icon with two labels gives two")
            << "{'eventCode': 'ALARM_INTRUSION', 'description': 'Движение'}"
            << QStringList{"Motion-M intrusion #DC2222", "Motion-M motion #DC2222"};
        // Colour sets the order; within a colour the order found holds here, so TAMPER_OPEN stays
        // before ALARM_DURESS and BATTERY_LOW before POWER_FAULT.
        QTest::newRow("fire orange first, then red, then amber")
            << "{'eventCodes': ['BATTERY_LOW', 'TAMPER_OPEN', 'ALARM_FIRE', 'POWER_FAULT', "
               "'ALARM_DURESS']}"
            << QStringList{"Fire-M fire #FF6B00", "Lid-M tamper #DC2222",
                           "DisarmedUnderDuress-M duress #DC2222", "BatteryError-M battery #F59E0B",
                           "Voltage-M powerFault #F59E0B"};
    }
    void indicators()
    {
        QFETCH(QString, json);
        QFETCH(QStringList, expected);
        // The bytes from toUtf8() live until the end of this whole expression, so the pointer is
        // good while incidentFrom copies and parses them.
        QCOMPARE(briefs(incidentIndicators(incidentFrom(json.toUtf8().constData()))), expected);
    }

    void codeLookup_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("known, any case") << "hub_offline"
                                         << "ConnectionOffline-M hubOffline #F59E0B";
        // The lookup answers a code it doesn't know with the unknown row, not with nothing,
        // whereas the same ARMED in eventCodes above adds no row at all.
        QTest::newRow("unknown") << "ARMED"
                                 << "Notifications-M unknownCode #F59E0B";
        QTest::newRow("empty") << ""
                               << "Notifications-M unknownCode #F59E0B";
    }
    void codeLookup()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QCOMPARE(brief(eventIndicatorForCode(code)), expected);
    }
};

ZT_TEST_MAIN(IncidentIndicatorsTest)
#include "IncidentIndicatorsTest.moc"
