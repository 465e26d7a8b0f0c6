/*
 * Maps event type keys to Russian labels, both as an ordered list and as a lookup by key. The list
 * is the single source: the lookup fills its own hash from it on first use, so the two cannot
 * drift apart. Both are built once and only read afterwards.
 */
#include "areas/relay/translation/EventTypeLabels.h"

#include <QtCore/QHash>

namespace zt {

// Returns the same list on each call, so a caller may keep the reference or iterate over it
// without a copy.
const QList<std::pair<QString, QString>>& eventTypeLabelTable()
{
    static const QList<std::pair<QString, QString>> table = [] {
        // A label does not imply a Contact ID rule. Each event code of builtInEventRules() has a
        // row here, but rows such as INCIDENT_CREATED or USER_LOGIN have no built-in rule. A new
        // row needs a key of its own, since the list would show a repeated key twice while the
        // lookup knows only one label for it.
        const std::pair<const char*, const char*> rows[] = {
            {"INCIDENT_CREATED", "Инцидент создан"},
            {"INCIDENT_TAKEN", "Инцидент взят в работу"},
            {"INCIDENT_CLOSED", "Инцидент закрыт"},
            {"INCIDENT_GBR_ASSIGNED", "Назначен экипаж ГБР"},
            {"GBR_ARRIVED", "ГБР прибыл на объект"},
            {"GBR_COMPLETED", "ГБР отработал тревогу"},
            {"ALARM_INTRUSION", "Тревога: проникновение"},
            {"ALARM_FIRE", "Тревога: пожар"},
            {"ALARM_PANIC", "Тревожная кнопка"},
            {"ALARM_DURESS", "Снятие под принуждением"},
            {"ALARM_GENERAL", "Тревога"},
            {"ALARM_RESTORED", "Восстановление после тревоги"},
            {"ALARM_RESET", "Сброс тревоги"},
            {"ALARM_SUPPRESSED_SLEEP", "Тревога подавлена (спящий режим)"},
            {"ARMED", "Поставлено под охрану"},
            {"ARMED_PARTIAL", "Частичная охрана (режим «Дома»)"},
            {"ARM_FAILED", "Не удалось поставить под охрану"},
            {"ARM_DELAY_STARTED", "Идёт постановка (задержка на выход)"},
            {"DISARMED", "Снято с охраны"},
            {"DISARM_DELAY_STARTED", "Идёт снятие (задержка на вход)"},
            {"ZONE_BYPASSED", "Зона исключена из охраны"},
            {"ZONE_BYPASS_RESTORED", "Зона возвращена под охрану"},
            {"POWER_LOST", "Отключено внешнее питание"},
            {"POWER_RESTORED", "Питание восстановлено"},
            {"POWER_FAULT", "Неисправность питания"},
            {"BATTERY_LOW", "Низкий заряд батареи"},
            {"BATTERY_RESTORED", "Заряд батареи в норме"},
            {"TAMPER_OPEN", "Вскрытие корпуса"},
            {"TAMPER_RESTORED", "Корпус закрыт"},
            {"DEVICE_FAULT", "Неисправность устройства"},
            {"DEVICE_FAULT_RESTORED", "Неисправность устранена"},
            {"HUB_ONLINE", "Хаб на связи"},
            {"HUB_OFFLINE", "Хаб потерял связь"},
            {"DEVICE_LOST", "Потеря связи с прибором"},
            {"DEVICE_RESTORED", "Прибор снова на связи"},
            {"NETWORK_FAULT", "Неисправность канала связи"},
            {"NETWORK_RESTORED", "Канал связи восстановлен"},
            {"OBJECT_CREATED", "Объект создан"},
            {"OBJECT_EDITED", "Объект изменён"},
            {"MONITORING_STOPPED", "Мониторинг объекта прекращён"},
            {"MONITORING_RESUMED", "Объект возвращён на мониторинг"},
            {"MAINTENANCE_STOPPED", "Обслуживание объекта прекращено"},
            {"DEVICE_ADDED", "Устройство добавлено"},
            {"DEVICE_REMOVED", "Устройство удалено"},
            {"DEVICE_COMMAND", "Команда прибору"},
            {"CONFIG_CHANGED", "Изменена конфигурация"},
            {"CONFIG_TEMPLATE_APPLIED", "Применён шаблон конфигурации"},
            {"PHOTO_SAVED", "Сохранены фотографии"},
            {"CONTACTS_CHANGED", "Изменены контактные лица"},
            {"SLEEP_MODE_ON", "Спящий режим включён"},
            {"SLEEP_MODE_OFF", "Спящий режим выключен"},
            {"TEST_EVENT", "Тест прибора"},
            {"HISTORY_ACCESS", "Доступ к истории событий"},
            {"USER_LOGIN", "Вход сотрудника в систему"},
            {"USER_ADDED", "Пользователь добавлен на объект"},
            {"USER_UPDATED", "Пользователь объекта изменён"},
            {"EMPLOYEE_UPDATED", "Сотрудник изменил свои данные"},
            {"PIN_UPDATED", "Обновлён PIN-код"},
        };
        QList<std::pair<QString, QString>> out;
        // The keys are ASCII, but the labels are UTF-8 and must be decoded as such, or the
        // Cyrillic would come out garbled.
        for (const auto& [key, label] : rows)
            out.append({QString::fromLatin1(key), QString::fromUtf8(label)});
        return out;
    }();
    return table;
}

std::optional<QString> eventTypeLabels(const QString& key)
{
    // The hash spares each lookup a walk through the list. Its first use also builds the list, so
    // eventTypeLabelTable() must not call back into this function: the initialisation would then
    // enter itself.
    static const QHash<QString, QString> byKey = [] {
        QHash<QString, QString> out;
        // For a repeated key insert() would keep the label of the later row. Copying the strings
        // is cheap, as QString shares its text between copies.
        for (const auto& [k, label] : eventTypeLabelTable())
            out.insert(k, label);
        return out;
    }();
    const auto it = byKey.constFind(key);
    // No label is reported as nullopt and not as an empty text, so the caller can tell an unnamed
    // type and choose its own fallback, such as showing the raw key.
    if (it == byKey.constEnd())
        return std::nullopt;
    return *it;
}

} // namespace zt
