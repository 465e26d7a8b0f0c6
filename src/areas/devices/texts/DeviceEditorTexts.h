/*
 * Gives the wording for creating, editing and deleting zones and groups, and for taking a zone out
 * of protection for a time. The strings are compile-time constants in Russian, Kazakh and English.
 * Only numberSuffix and partitionNumbered have a %1 marker, and the two functions at the end fill
 * them. Group and partition stand for the same kind of record in these texts: newGroup says "New
 * group", while deleteGroupTitle says "Delete partition".
 */
#pragma once

#include "l10n/Text.h"

#include <QtCore/QString>

namespace zt {

// What the zone and group editor says. Cancel, Save and Delete are the common ones
// (l10n/texts/CommonTexts.h); the zone type labels are the configuration screen's.
struct DeviceEditorTexts
{
    // Written to be followed directly by the result of numbered(), which brings its own leading
    // space. A space added at the end here would show up doubled in the title.
    static constexpr Text newZone{"Новая зона", "Жаңа аймақ", "New zone"};
    static constexpr Text newGroup{"Новая группа", "Жаңа топ", "New group"};
    static constexpr Text editZone{"Редактирование зоны", "Аймақты өңдеу", "Edit zone"};
    static constexpr Text editGroup{"Редактирование группы", "Топты өңдеу", "Edit group"};
    // After a new record's title: %1 is its number, after a no-break space.
    static constexpr Text numberSuffix{" · №\u00A0%1", " · №\u00A0%1", " · No.\u00A0%1"};

    static constexpr Text name{"Название", "Атауы", "Name"};
    static constexpr Text nameEmpty{"Имя не может быть пустым", "Аты бос бола алмайды",
                                    "Name cannot be empty"};
    static constexpr Text algorithm{"Алгоритм", "Алгоритм", "Algorithm"};
    // The unit is in the label, so the value beside it is a plain number of seconds. The
    // configuration screen does the reverse: its detailEntryDelay has no unit, and secondsOf()
    // adds one to the value.
    static constexpr Text entryDelay{"Задержка входа (секунды)", "Кіру кідірісі (секунд)",
                                     "Entry delay (seconds)"};
    static constexpr Text retryWindow{"Окно перезапроса (секунды)", "Қайта сұрау терезесі (секунд)",
                                      "Retry window (seconds)"};
    // The 60 is typed into each translation, with no marker, so it does not follow a changed
    // default by itself.
    static constexpr Text retryWindowHint{"По умолчанию минимальная задержка 60 сек",
                                          "Әдепкі бойынша ең аз кідіріс 60 сек",
                                          "By default, the minimum delay is 60 seconds."};
    static constexpr Text exitDelay{"Задержка выхода (секунды)", "Шығу кідірісі (секунд)",
                                    "Exit delay (seconds)"};
    static constexpr Text group{"Группа", "Топ", "Group"};
    static constexpr Text selectGroup{"Выберите группу", "Топты таңдаңыз", "Select a group"};
    // For when there is no group to choose at all. selectGroup asks for a choice that can still be
    // made, and inactiveGroup is about a chosen group that is disabled.
    static constexpr Text noActiveGroups{"Нет активных групп. Создайте группу.",
                                         "Белсенді топтар жоқ. Топ жасаңыз.",
                                         "No active groups. Create a group."};
    // A group without a name: %1 is its number.
    static constexpr Text partitionNumbered{"Раздел %1", "%1 бөлімі", "Partition %1"};
    static constexpr Text inactiveGroup{"Раздел отключён. Выберите активную группу.",
                                        "Бөлім өшірілген. Белсенді топты таңдаңыз.",
                                        "The group is disabled. Select an active group."};
    // A key zone acts only on its group, arming and disarming it as keyZoneExplained says, so
    // without a group it would have nothing to control.
    static constexpr Text keyZoneNeedsGroup{"Для зоны-ключа группа обязательна.",
                                            "Кілт-аймақ үшін топ міндетті.",
                                            "A key zone requires a group."};
    static constexpr Text keyZoneExplained{
        "Зона-ключ ставит и снимает группу шлейфом. Тревог и неисправностей не даёт, постановку "
        "не блокирует.",
        "Кілт-аймақ топты шлейф арқылы күзетке қояды және алады. Дабыл мен ақаулық бермейді, "
        "күзетке қоюды бөгемейді.",
        "A key zone arms and disarms its group over the loop. It never reports alarms or faults "
        "and never blocks arming."};

    static constexpr Text bypassAllowed{"Обход зоны", "Аймақты айналып өту", "Zone bypass"};
    static constexpr Text chime{"Звуковое оповещение", "Дыбыстық хабарлау", "Chime"};
    // Differs from DeviceConfigTexts::detailInstant only in Kazakh, "Лездік" against "Лезде", so
    // replacing one with the other would change what Kazakh users read.
    static constexpr Text instant{"Мгновенная тревога", "Лездік дабыл", "Instant alarm"};
    // fireHeld and fireClears explain the two positions of this setting. With auto-restore off the
    // alarm stays until a manual reset; with it on the alarm ends once the loop is back to normal.
    // Swapping them would tell the user the opposite of what happens.
    static constexpr Text fireAutoRestore{"Автовосстановление пожарной тревоги",
                                          "Өрт дабылын автоматты қалпына келтіру",
                                          "Fire alarm auto-restore"};
    static constexpr Text fireHeld{"Тревога держится до ручного СБРОС (ГОСТ).",
                                   "Дабыл қолмен ТАСТАУ жасалғанша ұсталады (МЕМСТ).",
                                   "The alarm is held until a manual RESET (GOST)."};
    static constexpr Text fireClears{"Тревога гаснет сама, когда шлейф вернулся в норму.",
                                     "Шлейф қалыпқа оралғанда дабыл өздігінен өшеді.",
                                     "The alarm clears itself once the loop returns to normal."};

    // Heads the temporary exclusion, which ends when the group is disarmed. bypassAllowed above is
    // a separate label among the zone's settings, so the two must not be merged although both
    // speak of a bypass.
    static constexpr Text bypassCaption{"ВРЕМЕННОЕ ИСКЛЮЧЕНИЕ", "УАҚЫТША АЛЫП ТАСТАУ",
                                        "TEMPORARY BYPASS"};
    static constexpr Text bypassUntilDisarm{
        "Исключить до снятия", "Күзеттен алғанға дейін алып тастау", "Bypass until disarm"};
    // The reverse of bypassUntilDisarm, for ending the exclusion by hand before a disarm ends it.
    static constexpr Text restoreProtection{"Вернуть под охрану", "Күзетке қайтару",
                                            "Restore to protection"};
    static constexpr Text bypassExplained{
        "Зона исключается до снятия группы: ни тревог, ни неисправностей. При снятии исключение "
        "снимается само.",
        "Аймақ топ күзеттен алынғанға дейін алынып тасталады: дабыл да, ақаулық та болмайды. "
        "Күзеттен алғанда алып тастау өздігінен қалпына келеді.",
        "The zone is excluded until the partition is disarmed: no alarms, no faults. Disarming "
        "clears the bypass automatically."};
    // A key zone needs its own explanation: it gives no alarms or faults even when not bypassed,
    // so bypassExplained would describe no change. What stops here is its arming and disarming of
    // the group.
    static constexpr Text keyBypassExplained{
        "Ключ временно перестаёт исполнять постановку и снятие — до снятия группы.",
        "Кілт күзетке қою мен алуды уақытша орындамайды — топ күзеттен алынғанға дейін.",
        "The key stops executing arm and disarm commands until the partition is disarmed."};

    static constexpr Text saving{"Сохранение...", "Сақталуда...", "Saving..."};
    static constexpr Text saved{"Конфигурация сохранена.", "Конфигурация сақталды.",
                                "Configuration saved."};
    static constexpr Text noRecordNumber{"Не удалось определить номер записи.",
                                         "Жазба нөмірін анықтау мүмкін болмады.",
                                         "Could not determine the record number."};
    // The Russian and Kazakh words match DeviceCommandTexts::couldNotExecute but have no full
    // stop, and the English is shorter, so the two are not interchangeable.
    static constexpr Text bypassFailed{"Не удалось выполнить команду",
                                       "Команданы орындау мүмкін болмады", "Command failed"};

    static constexpr Text deleteZoneTitle{"Удалить зону", "Аймақты жою", "Delete zone"};
    // The title says delete, but deleteGroupText tells the user that the partition will be
    // disabled. Zones are worded the same way. Keep that sentence if the texts are reworded, since
    // it is the only place where the dialog says what deleting does.
    static constexpr Text deleteGroupTitle{"Удалить раздел", "Бөлімді жою", "Delete partition"};
    static constexpr Text deleteZoneText{"Зона будет отключена. Продолжить?",
                                         "Аймақ өшіріледі. Жалғастырасыз ба?",
                                         "The zone will be disabled. Continue?"};
    static constexpr Text deleteGroupText{"Раздел будет отключён. Продолжить?",
                                          "Бөлім өшіріледі. Жалғастырасыз ба?",
                                          "The partition will be disabled. Continue?"};

    // Returns the tail of a title, not a text to show alone, because it starts with a space and a
    // dot: "New zone" followed by numbered(4) reads "New zone · No. 4".
    static QString numbered(int number) { return numberSuffix().arg(number); }
    // Stands in for a missing group name, so 3 gives "Partition 3". It does not look at the name
    // itself; the caller has to find it empty first.
    static QString partition(int number) { return partitionNumbered().arg(number); }
};

} // namespace zt
