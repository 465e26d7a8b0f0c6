/*
 * Checks how a journal entry gets its icon name: the event code is looked up first, then the
 * category, and Notifications-M is the default when neither is known. Qt Test runs a function
 * ending in _data first and then calls its namesake once for each row, so the tables hold the
 * expected pairs and the short functions hold the rules. The tests ask either eventCodeIconName
 * with a bare code or iconName with an entry built by iconTestEntry. Icons are compared as exact
 * strings, so renaming one means changing its rows here too.
 */
#include "areas/journal/EventCodeIcons.h"
#include "areas/journal/JournalEvent.h"
#include "support/TestMain.h"

#include <optional>

using namespace zt;

namespace {

// A null text stands for a key the entry does not have.
std::optional<QString> iconTestText(const QString& text)
{
    // Both branches need one type, and nullopt and QString have none in common, so the text is
    // wrapped explicitly. The check is isNull, not isEmpty: an empty but non-null text comes back
    // as a present value holding an empty string.
    return text.isNull() ? std::nullopt : std::optional<QString>(text);
}

// Sets the two fields the icon tests vary; the rest of the event keeps what default construction
// gives it. A null QString for either argument leaves that field without a value.
JournalEvent iconTestEntry(const QString& code, const QString& category)
{
    JournalEvent event;
    event.eventCode = iconTestText(code);
    event.typeName = iconTestText(category);
    return event;
}

} // namespace

// A table is tied to its test by name alone, so a function and its _data partner have to be
// renamed together or the test loses its rows.
class EventCodeIconsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The row name repeats the code, so a failing run names the code. Values are streamed in the
    // order of the addColumn calls: code first, icon second.
    void everyCodeHasItsIcon_data()
    {
        // Columns have to exist before the first row, and their type has to match what is
        // streamed. Qt Test turns a plain char literal into a QString for such a column.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("icon");
        QTest::newRow("INCIDENT_CREATED") << "INCIDENT_CREATED"
                                          << "PlusCircle-M";
        QTest::newRow("INCIDENT_TAKEN") << "INCIDENT_TAKEN"
                                        << "TapFilled-M";
        QTest::newRow("INCIDENT_CLOSED") << "INCIDENT_CLOSED"
                                         << "CheckCircle-M";
        QTest::newRow("INCIDENT_GBR_ASSIGNED") << "INCIDENT_GBR_ASSIGNED"
                                               << "GBRAdded-M";
        QTest::newRow("GBR_ARRIVED") << "GBR_ARRIVED"
                                     << "SecurityCompany-M";
        QTest::newRow("GBR_COMPLETED") << "GBR_COMPLETED"
                                       << "Check-M";
        QTest::newRow("ALARM_INTRUSION") << "ALARM_INTRUSION"
                                         << "Motion-M";
        QTest::newRow("ALARM_FIRE") << "ALARM_FIRE"
                                    << "Fire-M";
        QTest::newRow("ALARM_PANIC") << "ALARM_PANIC"
                                     << "HoldUpAlarm-M";
        QTest::newRow("ALARM_DURESS") << "ALARM_DURESS"
                                      << "DisarmedUnderDuress-M";
        QTest::newRow("ALARM_GENERAL") << "ALARM_GENERAL"
                                       << "Alarm-M";
        QTest::newRow("ALARM_RESTORED") << "ALARM_RESTORED"
                                        << "RestoreAfterAlarm-M";
        QTest::newRow("ALARM_RESET") << "ALARM_RESET"
                                     << "Restored-M";
        QTest::newRow("ALARM_SUPPRESSED_SLEEP") << "ALARM_SUPPRESSED_SLEEP"
                                                << "ShieldPause-M";
        // ARMED is also the beginning of ARMED_PARTIAL and the two icons differ, so the lookup has
        // to take the whole code. Matching by prefix could give Armed-M for both.
        QTest::newRow("ARMED") << "ARMED"
                               << "Armed-M";
        QTest::newRow("ARMED_PARTIAL") << "ARMED_PARTIAL"
                                       << "NightMode-M";
        QTest::newRow("ARM_FAILED") << "ARM_FAILED"
                                    << "ShieldNo-M";
        QTest::newRow("ARM_DELAY_STARTED") << "ARM_DELAY_STARTED"
                                           << "Timer-M";
        QTest::newRow("DISARMED") << "DISARMED"
                                  << "Disarmed-M";
        QTest::newRow("DISARM_DELAY_STARTED") << "DISARM_DELAY_STARTED"
                                              << "Timer-M";
        QTest::newRow("ZONE_BYPASSED") << "ZONE_BYPASSED"
                                       << "TemporaryDeactivation-M";
        QTest::newRow("ZONE_BYPASS_RESTORED") << "ZONE_BYPASS_RESTORED"
                                              << "ShieldOk-M";
        // Loss and return of power expect the same icon, so the icon name does not tell them
        // apart. The tamper, DEVICE_LOST and monitoring pairs below behave the same way.
        QTest::newRow("POWER_LOST") << "POWER_LOST"
                                    << "ExternalPower-M";
        QTest::newRow("POWER_RESTORED") << "POWER_RESTORED"
                                        << "ExternalPower-M";
        QTest::newRow("POWER_FAULT") << "POWER_FAULT"
                                     << "Voltage-M";
        // Unlike the power pair, the battery pair changes its icon on recovery, from
        // BatteryError-M to Battery-M.
        QTest::newRow("BATTERY_LOW") << "BATTERY_LOW"
                                     << "BatteryError-M";
        QTest::newRow("BATTERY_RESTORED") << "BATTERY_RESTORED"
                                          << "Battery-M";
        QTest::newRow("TAMPER_OPEN") << "TAMPER_OPEN"
                                     << "Lid-M";
        QTest::newRow("TAMPER_RESTORED") << "TAMPER_RESTORED"
                                         << "Lid-M";
        QTest::newRow("DEVICE_FAULT") << "DEVICE_FAULT"
                                      << "Malfunction-M";
        QTest::newRow("DEVICE_FAULT_RESTORED") << "DEVICE_FAULT_RESTORED"
                                               << "Restored-M";
        // The hub has a separate icon for each state, while DEVICE_LOST, DEVICE_RESTORED and
        // NETWORK_RESTORED share the plain Connection-M.
        QTest::newRow("HUB_ONLINE") << "HUB_ONLINE"
                                    << "ConnectionOnline-M";
        QTest::newRow("HUB_OFFLINE") << "HUB_OFFLINE"
                                     << "ConnectionOffline-M";
        QTest::newRow("DEVICE_LOST") << "DEVICE_LOST"
                                     << "Connection-M";
        QTest::newRow("DEVICE_RESTORED") << "DEVICE_RESTORED"
                                         << "Connection-M";
        QTest::newRow("NETWORK_FAULT") << "NETWORK_FAULT"
                                       << "Interference-M";
        QTest::newRow("NETWORK_RESTORED") << "NETWORK_RESTORED"
                                          << "Connection-M";
        QTest::newRow("OBJECT_CREATED") << "OBJECT_CREATED"
                                        << "Object-M";
        QTest::newRow("OBJECT_EDITED") << "OBJECT_EDITED"
                                       << "ObjectInfoEdited-M";
        QTest::newRow("MONITORING_STOPPED") << "MONITORING_STOPPED"
                                            << "Monitoring-M";
        QTest::newRow("MONITORING_RESUMED") << "MONITORING_RESUMED"
                                            << "Monitoring-M";
        QTest::newRow("MAINTENANCE_STOPPED") << "MAINTENANCE_STOPPED"
                                             << "ServiceMaintanceRemove-M";
        QTest::newRow("DEVICE_ADDED") << "DEVICE_ADDED"
                                      << "Plus-M";
        QTest::newRow("DEVICE_REMOVED") << "DEVICE_REMOVED"
                                        << "Delete-M";
        QTest::newRow("DEVICE_COMMAND") << "DEVICE_COMMAND"
                                        << "OnOff-M";
        QTest::newRow("CONFIG_CHANGED") << "CONFIG_CHANGED"
                                        << "Settings-M";
        QTest::newRow("CONFIG_TEMPLATE_APPLIED") << "CONFIG_TEMPLATE_APPLIED"
                                                 << "DataImport-M";
        QTest::newRow("PHOTO_SAVED") << "PHOTO_SAVED"
                                     << "Photo-M";
        QTest::newRow("CONTACTS_CHANGED") << "CONTACTS_CHANGED"
                                          << "ResponsiblesEdited-M";
        QTest::newRow("SLEEP_MODE_ON") << "SLEEP_MODE_ON"
                                       << "VolumeOff-M";
        QTest::newRow("SLEEP_MODE_OFF") << "SLEEP_MODE_OFF"
                                        << "Bell-M";
        QTest::newRow("TEST_EVENT") << "TEST_EVENT"
                                    << "DeviceTest-M";
        QTest::newRow("HISTORY_ACCESS") << "HISTORY_ACCESS"
                                        << "IncidentWatch-M";
        QTest::newRow("USER_LOGIN") << "USER_LOGIN"
                                    << "SystemLogin-M";
        QTest::newRow("USER_LOGOUT") << "USER_LOGOUT"
                                     << "SystemLogout-M";
        QTest::newRow("USER_ADDED") << "USER_ADDED"
                                    << "User-M";
        QTest::newRow("USER_UPDATED") << "USER_UPDATED"
                                      << "Edit-M";
        QTest::newRow("EMPLOYEE_UPDATED") << "EMPLOYEE_UPDATED"
                                          << "Engineer-M";
        QTest::newRow("PIN_UPDATED") << "PIN_UPDATED"
                                     << "Keyboard-M";
    }
    // Each row passes three checks: the bare code, the code in lower case, and a whole entry that
    // also has a category. That category is VIDEO because its own icon, VideoEvents-S, is expected
    // by no code row. An entry with armed and VIDEO must give Armed-M, and asking the category
    // first would fail every row.
    void everyCodeHasItsIcon()
    {
        // QFETCH finds a column by the variable's name and type, so both must agree with
        // addColumn.
        QFETCH(QString, code);
        QFETCH(QString, icon);
        QCOMPARE(eventCodeIconName(code), icon);
        // The server's codes come in either case.
        QCOMPARE(eventCodeIconName(code.toLower()), icon);
        // The code speaks before the category.
        QCOMPARE(iconName(iconTestEntry(code.toLower(), QStringLiteral("VIDEO"))), icon);
    }

    // Categories are looked up apart from codes: SECURITY_ACTIVATE gives Armed-M here, but the
    // default when it arrives as a code.
    void everyCategoryHasItsIcon_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("icon");
        QTest::newRow("ALARM") << "ALARM"
                               << "Alarm-M";
        // This icon is also the default, so INCIDENTS and an unknown category end in the same
        // name.
        QTest::newRow("INCIDENTS") << "INCIDENTS"
                                   << "Notifications-M";
        QTest::newRow("SERVICE") << "SERVICE"
                                 << "Settings-M";
        QTest::newRow("NORMAL") << "NORMAL"
                                << "CheckCircle-M";
        QTest::newRow("SECURITY_ACTIVATE") << "SECURITY_ACTIVATE"
                                           << "Armed-M";
        QTest::newRow("SECURITY_DEACTIVATE") << "SECURITY_DEACTIVATE"
                                             << "Disarmed-M";
        // The one expected icon in this class that ends in -S; the others end in -M.
        QTest::newRow("VIDEO") << "VIDEO"
                               << "VideoEvents-S";
        QTest::newRow("DEFECT") << "DEFECT"
                                << "Malfunction-M";
        QTest::newRow("AUTOMATION") << "AUTOMATION"
                                    << "Impulse-M";
        QTest::newRow("OPERATOR_AVAILABLE") << "OPERATOR_AVAILABLE"
                                            << "Phone-M";
        QTest::newRow("HUB_AVAILABLE") << "HUB_AVAILABLE"
                                       << "Connection-M";
        QTest::newRow("USER") << "USER"
                              << "User-M";
    }
    // Reaches the category by both routes: an entry without a code, and an entry whose code is not
    // known.
    void everyCategoryHasItsIcon()
    {
        QFETCH(QString, category);
        QFETCH(QString, icon);
        QCOMPARE(iconName(iconTestEntry(QString(), category)), icon);
        // The category is in lower case to show that its lookup ignores case as well. For the
        // DEFECT row the entry holds SOMETHING_NEW and defect, and must give Malfunction-M.
        QCOMPARE(iconName(iconTestEntry(QStringLiteral("SOMETHING_NEW"), category.toLower())),
                 icon);
    }

    void anythingElseHasTheDefaultIcon_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("category");
        // Null texts, so both fields of the entry stay without a value.
        QTest::newRow("neither") << QString() << QString();
        // An empty char literal becomes an empty, non-null QString, so here both fields are
        // present and hold nothing, unlike in the row above.
        QTest::newRow("empty both") << ""
                                    << "";
        QTest::newRow("UNKNOWN code, no category") << "UNKNOWN" << QString();
        QTest::newRow("unknown category") << "SOMETHING_NEW"
                                          << "WEATHER";
        // The lookup does not trim: without its blanks this text would be ARMED and give Armed-M.
        QTest::newRow("a code with blanks is no code") << " ARMED " << QString();
        // The known code ARMED is a prefix here, yet the text as a whole is no code.
        QTest::newRow("a code that only starts like one") << "ARMED_AWAY" << QString();
        QTest::newRow("a category given as a code") << "SECURITY_ACTIVATE" << QString();
    }
    void anythingElseHasTheDefaultIcon()
    {
        QFETCH(QString, code);
        QFETCH(QString, category);
        QCOMPARE(iconName(iconTestEntry(code, category)), QStringLiteral("Notifications-M"));
    }

    // An unknown code must not settle the icon by itself. If UNKNOWN counted as found with the
    // default icon, this entry would give Notifications-M and not Malfunction-M.
    void anUnknownCodeFallsBackToTheCategory()
    {
        QCOMPARE(iconName(iconTestEntry(QStringLiteral("UNKNOWN"), QStringLiteral("defect"))),
                 QStringLiteral("Malfunction-M"));
        // A bare code has no category to fall back on, so the same text gives the default.
        QCOMPARE(eventCodeIconName(QStringLiteral("UNKNOWN")), QStringLiteral("Notifications-M"));
    }
};

// The class is declared in a source file, so moc's output is included after it; without that, the
// members Q_OBJECT declares would have no definitions.
ZT_TEST_MAIN(EventCodeIconsTest)

#include "EventCodeIconsTest.moc"
