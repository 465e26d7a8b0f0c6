/*
 * Serves the journal's event-code dictionary from a list held in memory. The constructor fills the
 * list with the demo entries, and the installed route reads it at each request, so entries
 * replaced later show in the next answer.
 */
#include "devserver/DemoEventCodes.h"

#include "devserver/DevServer.h"

#include <QtCore/QJsonObject>

namespace zt::dev {

DemoEventCodes::DemoEventCodes() : m_entries(demoEntries()) {}

QJsonArray DemoEventCodes::demoEntries()
{
    // Codes and severities go through QLatin1String and so must stay within Latin-1; the labels
    // are Cyrillic and need fromUtf8.
    const auto entry = [](const char* code, const char* label, const char* severity) {
        return QJsonObject{{QStringLiteral("code"), QLatin1String(code)},
                           {QStringLiteral("label"), QString::fromUtf8(label)},
                           {QStringLiteral("severity"), QLatin1String(severity)}};
    };
    return {
        entry("ALARM_INTRUSION", "Тревога проникновения", "CRITICAL"),
        entry("ALARM_FIRE", "Пожарная тревога", "CRITICAL"),
        entry("ARMED", "Поставлен на охрану", "INFO"),
        entry("DISARMED", "Снят с охраны", "INFO"),
        entry("POWER_LOST", "Пропало питание 220 В", "WARNING"),
        entry("HUB_OFFLINE", "Хаб не в сети", "ERROR"),
        entry("GLASS_BREAK", "Разбитие стекла", "CRITICAL"),
        entry("SMOKE_DETECTED", "Обнаружен дым", "CRITICAL"),
        entry("HUB_LINK_OK", "Связь с хабом восстановлена", "WARNING"),
        entry("SIREN_SILENCED", "Сирена отключена", "INFO"),
        entry("DOOR_OPENED", "Открыта входная дверь", "INFO"),
        entry("GAS_LEAK", "Утечка газа", "CRITICAL"),
        entry("ARMED_BY_KEY", "Поставлен на охрану ключом", "INFO"),
    };
}

void DemoEventCodes::install(DevServer& server, const DemoAccess& access)
{
    // The handler captures this object by pointer, so it must outlive the route; the gate is taken
    // once, at installation, and asked before the entries are answered.
    server.route("GET", access.prefix + QStringLiteral("journal/dictionary/event-codes"),
                 [this, gate = access.gate()](const ReceivedRequest& request) {
                     if (std::optional<CannedReply> refusal = gate(request))
                         return *refusal;
                     return CannedReply::envelope(m_entries);
                 });
}

} // namespace zt::dev
