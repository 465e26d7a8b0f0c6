/*
 * Picks the drawing of a journal entry from two constant tables, one keyed by event code and one
 * by category. Each table is copied into a hash on its first lookup, and that hash then serves
 * until the program ends. An entry is tried by its code first, then by its category, and last gets
 * the default icon, so a caller is never left without a name. The tables can also be read directly
 * as spans, which keep the row order that the hashes lose.
 */
#include "areas/journal/EventCodeIcons.h"

#include "areas/journal/JournalEvent.h"

#include <QtCore/QHash>

#include <iterator>
#include <optional>

namespace zt {

namespace {

// Keys must be upper case: eventCodeIconName upper-cases the code before the lookup, so a key with
// a lower-case letter would never be found through it. Drawings may repeat, as POWER_LOST and
// POWER_RESTORED both give "ExternalPower-M", so an icon cannot be turned back into a code.
constexpr IconNameRow kEventCodeIcons[] = {
    {u"INCIDENT_CREATED", u"PlusCircle-M"},
    {u"INCIDENT_TAKEN", u"TapFilled-M"},
    {u"INCIDENT_CLOSED", u"CheckCircle-M"},
    {u"INCIDENT_GBR_ASSIGNED", u"GBRAdded-M"},
    {u"GBR_ARRIVED", u"SecurityCompany-M"},
    {u"GBR_COMPLETED", u"Check-M"},
    {u"ALARM_INTRUSION", u"Motion-M"},
    {u"ALARM_FIRE", u"Fire-M"},
    {u"ALARM_PANIC", u"HoldUpAlarm-M"},
    {u"ALARM_DURESS", u"DisarmedUnderDuress-M"},
    {u"ALARM_GENERAL", u"Alarm-M"},
    {u"ALARM_RESTORED", u"RestoreAfterAlarm-M"},
    {u"ALARM_RESET", u"Restored-M"},
    {u"ALARM_SUPPRESSED_SLEEP", u"ShieldPause-M"},
    {u"ARMED", u"Armed-M"},
    {u"ARMED_PARTIAL", u"NightMode-M"},
    {u"ARM_FAILED", u"ShieldNo-M"},
    {u"ARM_DELAY_STARTED", u"Timer-M"},
    {u"DISARMED", u"Disarmed-M"},
    {u"DISARM_DELAY_STARTED", u"Timer-M"},
    {u"ZONE_BYPASSED", u"TemporaryDeactivation-M"},
    {u"ZONE_BYPASS_RESTORED", u"ShieldOk-M"},
    {u"POWER_LOST", u"ExternalPower-M"},
    {u"POWER_RESTORED", u"ExternalPower-M"},
    {u"POWER_FAULT", u"Voltage-M"},
    {u"BATTERY_LOW", u"BatteryError-M"},
    {u"BATTERY_RESTORED", u"Battery-M"},
    {u"TAMPER_OPEN", u"Lid-M"},
    {u"TAMPER_RESTORED", u"Lid-M"},
    {u"DEVICE_FAULT", u"Malfunction-M"},
    {u"DEVICE_FAULT_RESTORED", u"Restored-M"},
    {u"HUB_ONLINE", u"ConnectionOnline-M"},
    {u"HUB_OFFLINE", u"ConnectionOffline-M"},
    {u"DEVICE_LOST", u"Connection-M"},
    {u"DEVICE_RESTORED", u"Connection-M"},
    {u"NETWORK_FAULT", u"Interference-M"},
    {u"NETWORK_RESTORED", u"Connection-M"},
    {u"OBJECT_CREATED", u"Object-M"},
    {u"OBJECT_EDITED", u"ObjectInfoEdited-M"},
    {u"MONITORING_STOPPED", u"Monitoring-M"},
    {u"MONITORING_RESUMED", u"Monitoring-M"},
    {u"MAINTENANCE_STOPPED", u"ServiceMaintanceRemove-M"},
    {u"DEVICE_ADDED", u"Plus-M"},
    {u"DEVICE_REMOVED", u"Delete-M"},
    {u"DEVICE_COMMAND", u"OnOff-M"},
    {u"CONFIG_CHANGED", u"Settings-M"},
    {u"CONFIG_TEMPLATE_APPLIED", u"DataImport-M"},
    {u"PHOTO_SAVED", u"Photo-M"},
    {u"CONTACTS_CHANGED", u"ResponsiblesEdited-M"},
    {u"SLEEP_MODE_ON", u"VolumeOff-M"},
    {u"SLEEP_MODE_OFF", u"Bell-M"},
    {u"TEST_EVENT", u"DeviceTest-M"},
    {u"HISTORY_ACCESS", u"IncidentWatch-M"},
    {u"USER_LOGIN", u"SystemLogin-M"},
    {u"USER_LOGOUT", u"SystemLogout-M"},
    {u"USER_ADDED", u"User-M"},
    {u"USER_UPDATED", u"Edit-M"},
    {u"EMPLOYEE_UPDATED", u"Engineer-M"},
    {u"PIN_UPDATED", u"Keyboard-M"},
};

// Only iconName consults these rows, and only after the code has found nothing. An entry whose
// code is not in the table above and whose type key is "VIDEO" gets "VideoEvents-S" from here.
constexpr IconNameRow kCategoryIcons[] = {
    {u"ALARM", u"Alarm-M"},
    {u"INCIDENTS", u"Notifications-M"},
    {u"SERVICE", u"Settings-M"},
    {u"NORMAL", u"CheckCircle-M"},
    {u"SECURITY_ACTIVATE", u"Armed-M"},
    {u"SECURITY_DEACTIVATE", u"Disarmed-M"},
    {u"VIDEO", u"VideoEvents-S"},
    {u"DEFECT", u"Malfunction-M"},
    {u"AUTOMATION", u"Impulse-M"},
    {u"OPERATOR_AVAILABLE", u"Phone-M"},
    {u"HUB_AVAILABLE", u"Connection-M"},
    {u"USER", u"User-M"},
};

// Every journal row asks for its icon on each paint, so the rows are hashed once.
QHash<QString, QString> iconHashOf(std::span<const IconNameRow> rows)
{
    // The strings are copied out of the table, each read up to its terminating null. Inserting
    // replaces an earlier value, so if a key stood in two rows the last row would win.
    QHash<QString, QString> hash;
    hash.reserve(qsizetype(rows.size()));
    for (const IconNameRow& row : rows)
        hash.insert(QString::fromUtf16(row.key), QString::fromUtf16(row.icon));
    return hash;
}

// Absence is reported as nullopt and not as an empty string, which lets iconName go on to the next
// table and eventCodeIconName put in the default with value_or.
std::optional<QString> iconLookUp(const QHash<QString, QString>& hash, const QString& key)
{
    const auto found = hash.constFind(key);
    if (found == hash.constEnd())
        return std::nullopt;
    return *found;
}

// A static inside the function is built on the first call, and the language makes that safe when
// threads race to it. It also avoids depending on the order in which globals of different source
// files are initialised.
const QHash<QString, QString>& eventCodeIcons()
{
    static const QHash<QString, QString> hash = iconHashOf(eventCodeIconRows());
    return hash;
}

const QHash<QString, QString>& categoryIcons()
{
    static const QHash<QString, QString> hash = iconHashOf(categoryIconRows());
    return hash;
}

} // namespace

std::span<const IconNameRow> eventCodeIconRows()
{
    // The span takes its length from the array, so a new row needs no count to be updated. The
    // array has static storage, so the span stays valid for as long as the program runs.
    return kEventCodeIcons;
}

std::span<const IconNameRow> categoryIconRows()
{
    return kCategoryIcons;
}

// "armed" becomes "ARMED" and gives "Armed-M". An empty or unlisted code gives the default at
// once, since no category is known here to fall back on.
QString eventCodeIconName(const QString& code)
{
    return iconLookUp(eventCodeIcons(), code.toUpper())
        .value_or(QString::fromUtf16(kDefaultEventIcon));
}

QString iconName(const JournalEvent& event)
{
    // The key is used as codeKey() returns it, with no upper-casing here, so it must already have
    // the form of the table's keys.
    if (auto icon = iconLookUp(eventCodeIcons(), event.codeKey()))
        return *icon;
    if (auto icon = iconLookUp(categoryIcons(), event.typeKey()))
        return *icon;
    return QString::fromUtf16(kDefaultEventIcon);
}

} // namespace zt
