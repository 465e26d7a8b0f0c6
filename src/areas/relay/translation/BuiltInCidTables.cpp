/*
 * Keeps two literal tables, event codes to Contact ID keys and Contact ID keys to descriptions,
 * and answers lookups on them. Every rule is parsed out of its key by one helper, so the number
 * and the qualifier are written once, in the key. Lookups run both ways: from a code's text to a
 * rule, and from a number with a qualifier back to a key, which must come out spelled as in the
 * tables. The containers are built on first use, shared by all callers and not changed afterwards.
 */
#include "areas/relay/translation/BuiltInCidTables.h"

namespace zt {

namespace {

// Splits a key into its letter and its number: "E132" gives 132 without restore, "R401" gives 401
// with restore. Nothing is checked: any first letter other than a capital R counts as no restore,
// and toInt() gives 0 when the rest is not a number. A new table row must therefore be one letter
// followed by digits only.
CidCodeRule rule(const char* key)
{
    const QString text = QString::fromLatin1(key);
    return CidCodeRule{text.mid(1).toInt(), text.startsWith(u'R'), true};
}

} // namespace

// The restore flag follows the Contact ID qualifier and does not always mean that a trouble has
// ended: ARMED is R401 and DISARMED is E401.
const QHash<QString, CidCodeRule>& builtInEventRules()
{
    // A function-local static is initialised once, even when several threads make the first call
    // together, and the reference stays good until the program's statics are destroyed.
    static const QHash<QString, CidCodeRule> rules = [] {
        // Several event codes may share a key, as ALARM_INTRUSION and ALARM_GENERAL share E132, so
        // this table cannot be turned round to find the event code of a rule. Each key used here
        // also has a row in builtInCidTable(); a key added without one would have a rule but no
        // description.
        const std::pair<const char*, const char*> table[] = {
            {"ALARM_INTRUSION", "E132"},
            {"ALARM_FIRE", "E110"},
            {"ALARM_PANIC", "E120"},
            {"ALARM_DURESS", "E121"},
            {"ALARM_GENERAL", "E132"},
            {"ALARM_RESTORED", "R132"},
            {"ALARM_RESET", "E406"},
            {"ARMED", "R401"},
            {"ARMED_PARTIAL", "R417"},
            {"ARM_FAILED", "E454"},
            {"ARM_DELAY_STARTED", "R451"},
            {"DISARMED", "E401"},
            {"DISARM_DELAY_STARTED", "E451"},
            {"ZONE_BYPASSED", "E331"},
            {"ZONE_BYPASS_RESTORED", "R331"},
            {"TEST_EVENT", "E601"},
            {"POWER_LOST", "E301"},
            {"POWER_RESTORED", "R301"},
            {"POWER_FAULT", "E314"},
            {"BATTERY_LOW", "E302"},
            {"BATTERY_RESTORED", "R302"},
            {"TAMPER_OPEN", "E383"},
            {"TAMPER_RESTORED", "R383"},
            {"DEVICE_FAULT", "E380"},
            {"DEVICE_FAULT_RESTORED", "R380"},
            {"HUB_OFFLINE", "E350"},
            {"HUB_ONLINE", "R350"},
            {"DEVICE_LOST", "E142"},
            {"DEVICE_RESTORED", "R142"},
            {"NETWORK_FAULT", "E354"},
            {"NETWORK_RESTORED", "R354"},
        };
        QHash<QString, CidCodeRule> out;
        // insert() replaces an earlier value, so of two rows with the same event code the later
        // one would win without notice.
        for (const auto& [code, key] : table)
            out.insert(QString::fromLatin1(code), rule(key));
        return out;
    }();
    return rules;
}

// A list and not a hash, because a hash would lose the order of the rows.
const QList<std::pair<QString, QString>>& builtInCidTable()
{
    static const QList<std::pair<QString, QString>> table = [] {
        // E and R are separate rows, and a code may have just one of them: there is E100 but no
        // R100, and R417 but no E417. The missing side is then unknown to every lookup below.
        const std::pair<const char*, const char*> rows[] = {
            {"E100", "Медицинская тревога"},
            {"E110", "Пожарная тревога"},
            {"R110", "Восстановление пожарной тревоги"},
            {"E111", "Тревога дымового датчика"},
            {"E113", "Сработка водяного пожаротушения"},
            {"E114", "Тревога теплового датчика"},
            {"E115", "Вызов пожарных"},
            {"E118", "Предтревога"},
            {"R118", "Восстановление после предтревоги"},
            {"E120", "Тревожная кнопка"},
            {"R120", "Восстановление тревожной кнопки"},
            {"E121", "Снятие с охраны под принуждением"},
            {"E131", "Тревога периметра"},
            {"R131", "Восстановление периметра"},
            {"E132", "Тревога охранной зоны"},
            {"R132", "Восстановление внутренней зоны"},
            {"E133", "Тревога 24-часовой зоны"},
            {"R133", "Восстановление 24-часовой зоны"},
            {"E134", "Тревога охранной зоны, задержка на вход"},
            {"R134", "Восстановление зоны входа/выхода"},
            {"E135", "Тревога день/ночь"},
            {"R135", "Восстановление режима день/ночь"},
            {"E137", "Вскрытие тампера"},
            {"R137", "Восстановление тамперной тревоги"},
            {"E142", "Неисправность зоны"},
            {"R142", "Восстановление неисправности зоны"},
            {"E151", "Утечка газа"},
            {"E154", "Протечка воды (затопление)"},
            {"E158", "Температура датчика при переходе верхней границы"},
            {"E159", "Температура датчика при переходе нижней границы"},
            {"E300", "Системная ошибка (Hardware)"},
            {"E301", "Отключение питания 220 В"},
            {"R301", "Восстановление сети 220 В"},
            {"E302", "АКБ разряжена"},
            {"R302", "Заряд АКБ в норме"},
            {"E305", "Включение прибора"},
            {"E308", "Отключение прибора на объекте"},
            {"E309", "АКБ изношена — требуется замена"},
            {"E311", "Отключение АКБ от прибора"},
            {"E314", "Отказ основного источника питания"},
            {"R314", "Восстановление основного источника питания"},
            {"E321", "Обнаружена неисправность линии сирены"},
            {"R321", "Восстановление линии сирены"},
            {"E322", "Обнаружена неисправность линии лампы"},
            {"R322", "Восстановление линии лампы"},
            {"E324", "Ошибка выходного реле неисправности"},
            {"R324", "Восстановление выходного реле неисправности"},
            {"E326", "Неисправность выхода ЗАПУСК"},
            {"R326", "Восстановление выхода ЗАПУСК"},
            {"E330", "Неисправность линии УДП"},
            {"R330", "Восстановление линии УДП"},
            {"E331", "Зона исключена из охраны (обход)"},
            {"R331", "Зона возвращена под охрану (обход снят)"},
            {"E337", "Неисправность зарядки АКБ"},
            {"R337", "Восстановление зарядки АКБ"},
            {"E344", "Помеха GSM канала"},
            {"R344", "Восстановление GSM канала"},
            {"E345", "Помеха GSM канала"},
            {"E350", "Контроль соединительных линий включён"},
            {"R350", "Контроль соединительных линий выключен"},
            {"E353", "Неисправность GSM"},
            {"R353", "Восстановление GSM"},
            {"E354", "Неисправность Ethernet"},
            {"R354", "Восстановление Ethernet"},
            {"E373", "Неисправность пожарного шлейфа"},
            {"E380", "Дребезг линии датчика: плохой контакт"},
            {"R380", "Восстановление неисправности датчика"},
            {"E383", "Тампер датчика"},
            {"R383", "Восстановление тампера датчика"},
            {"E401", "Пользователь снял с охраны"},
            {"R401", "Пользователь поставил на охрану"},
            {"E403", "Снятие с охраны (авто/расписание)"},
            {"R403", "Постановка на охрану (авто/расписание)"},
            {"E406", "Отмена тревоги пользователем"},
            {"E407", "Снятие с охраны (удалённо)"},
            {"R407", "Постановка на охрану (удалённо)"},
            {"E409", "Снятие с охраны (управляющий шлейф)"},
            {"R409", "Постановка на охрану (управляющий шлейф)"},
            {"R417", "Пользователь поставил на ночной режим"},
            {"E451", "Идёт снятие с охраны (задержка на вход)"},
            {"R451", "Идёт постановка на охрану (задержка на выход)"},
            {"E454", "Отказ постановки: зона не готова"},
            {"E456", "Частичное снятие с охраны"},
            {"E461", "Блокировка клавиатуры (5 неверных PIN)"},
            {"R474", "Постановка на охрану ключом (TM)"},
            {"R476", "Безусловная постановка на охрану (удалённо)"},
            {"E570", "Автоблокировка зоны"},
            {"E601", "Ручной тест"},
            {"E602", "Тестовый периодический сигнал"},
            {"E603", "Ручной запуск"},
            {"R603", "Останов оповещения (Стоп устройства)"},
            {"E626", "Некорректные время/дата"},
            {"E627", "Вход в режим программирования"},
            {"R627", "Выход из режима программирования"},
        };
        QList<std::pair<QString, QString>> out;
        out.reserve(std::size(rows));
        // The two columns need different decoders: the keys are plain ASCII, while the Cyrillic
        // descriptions are UTF-8 bytes that fromLatin1() would turn into wrong letters.
        for (const auto& [key, description] : rows)
            out.append({QString::fromLatin1(key), QString::fromUtf8(description)});
        return out;
    }();
    return table;
}

// Built from builtInCidTable(), so a row added there gets its rule here without a second edit.
const QHash<QString, CidCodeRule>& builtInCidRules()
{
    static const QHash<QString, CidCodeRule> rules = [] {
        QHash<QString, CidCodeRule> out;
        // The byte array from toLatin1() is a temporary that lives until the end of this
        // statement. That is long enough, since rule() copies the characters into its own string
        // and keeps no pointer.
        for (const auto& entry : builtInCidTable())
            out.insert(entry.first, rule(entry.first.toLatin1().constData()));
        return out;
    }();
    return rules;
}

// The two key sets do not overlap now, so the order of the lookups would matter only for a key
// added to both; the event table would then win.
std::optional<CidCodeRule> builtInRuleFor(const QString& eventCode)
{
    // The iterators may be compared although the function is called twice, because each call
    // returns the same hash. The rule is returned as a copy.
    if (auto it = builtInEventRules().constFind(eventCode); it != builtInEventRules().constEnd())
        return *it;
    if (auto it = builtInCidRules().constFind(eventCode); it != builtInCidRules().constEnd())
        return *it;
    // Reached also by a known key in another spelling, such as "r401" or one with a space around
    // it: nothing is trimmed or upper-cased here.
    return std::nullopt;
}

// Walks the list from the top, so the cost grows with the table and the first row of a key
// decides. An empty result means that the pair has no row: 132 is described with and without
// restore, 100 only without.
QString cidDescriptionFor(int code, bool restore)
{
    // The rule type writes the key, so 401 with restore is looked for as R401.
    const QString key = CidCodeRule{code, restore, true}.key();
    for (const auto& [known, description] : builtInCidTable()) {
        if (known == key)
            return description;
    }
    return QString();
}

// Asks the hash instead of walking the list. Its answer agrees with cidDescriptionFor(), since
// both rest on the same rows.
bool isKnownCid(int code, bool restore)
{
    return builtInCidRules().contains(CidCodeRule{code, restore, true}.key());
}

} // namespace zt
