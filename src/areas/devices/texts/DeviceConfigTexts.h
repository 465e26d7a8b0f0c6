/*
 * Provides the wording of the device configuration screen: the notices on why changes are blocked,
 * the results of loading and saving, the record cards, the zone types, the users table and the
 * dialogs. Nearly all of it is compile-time constants in Russian, Kazakh and English. The static
 * functions at the end turn templates into finished strings, taking the translation first and then
 * putting a title or a number in place of %1. Where such a function exists, call it instead of
 * using the template, which would show a bare "%1". Three constants are references into
 * DeviceCommandTexts, where their wording is kept.
 */
#pragma once

#include "areas/devices/texts/DeviceCommandTexts.h"
#include "l10n/Text.h"

#include <QtCore/QString>

namespace zt {

// What the device configuration screen and its cards, table and dialogs say. Cancel, Close,
// Save, Edit, Refresh, Yes, No and Delete are the common ones (l10n/texts/CommonTexts.h).
struct DeviceConfigTexts
{
    // Why the device's configuration cannot be changed now.
    static constexpr Text offlineNotice{
        "Прибор не в сети. Изменение конфигурации недоступно, пока он не подключится.",
        "Аспап желіде емес. Ол қайта қосылғанша конфигурацияны өзгерту қолжетімсіз.",
        "Device is offline. Configuration changes are unavailable until it reconnects."};
    // An unknown state blocks changes just as an armed one does, since only a disarmed device may
    // be changed. Long strings are split into adjacent literals that the compiler joins, so the
    // space before an inner closing quote is needed. Only the commas part the languages: a lost
    // comma would merge two translations into one argument.
    static constexpr Text unknownStateNotice{
        "Состояние охраны прибора неизвестно. Изменение конфигурации доступно только на снятом "
        "с охраны приборе.",
        "Құрылғының күзет күйі белгісіз. Конфигурацияны тек күзеттен алынған құрылғыда өзгертуге "
        "болады.",
        "The device security state is unknown. Configuration can only be changed on a disarmed "
        "device."};
    // The three notices are kept apart because each names a different way out: wait for the device
    // to reconnect, have it known to be disarmed, or disarm it.
    static constexpr Text armedNotice{
        "Объект под охраной. Изменение конфигурации недоступно, пока он не снят с охраны.",
        "Нысан күзетте. Күзеттен алынғанша конфигурацияны өзгерту қолжетімсіз.",
        "This object is armed. Configuration changes are unavailable until it is disarmed."};

    // The modes; they keep their capital letter inside the joined texts below.
    static constexpr Text zonesTitle{"Зоны", "Аймақтар", "Zones"};
    // Like the other mode titles, this can be passed to loadFailed() and notFound(). In English
    // "Groups" gives "Could not load Groups" and "Groups not found", with the capital kept.
    static constexpr Text groupsTitle{"Группы", "Топтар", "Groups"};
    static constexpr Text usersTitle{"Пользователи", "Пайдаланушылар", "Users"};
    static constexpr Text historyTitle{"История событий", "Оқиғалар тарихы", "Event history"};
    static constexpr Text addZone{"Добавить зону", "Аймақ қосу", "Add zone"};
    static constexpr Text addGroup{"Добавить группу", "Топ қосу", "Add group"};
    static constexpr Text addUser{"Добавить пользователя", "Пайдаланушы қосу", "Add user"};

    // Why the records did not load: %1 is the mode's title.
    static constexpr Text loadFailedTitle{"Не удалось загрузить %1", "%1 жүктеу мүмкін болмады",
                                          "Could not load %1"};
    // A reference, not a second Text. It binds to a static constant that exists for the whole run
    // of the program, so it cannot dangle, and the two screens cannot drift apart in wording.
    // DeviceCommandTexts has to be fully defined before this line, which is why its header is
    // included above.
    static constexpr const Text& sessionExpired = DeviceCommandTexts::sessionExpired;
    static constexpr Text noRightsToView{"Недостаточно прав для просмотра.",
                                         "Қарауға құқық жеткіліксіз.",
                                         "Insufficient rights to view."};
    static constexpr Text dataNotFound{"Данные не найдены.", "Деректер табылмады.",
                                       "Data not found."};
    static constexpr Text checkConnection{"Проверьте соединение и попробуйте обновить.",
                                          "Қосылымды тексеріп, жаңартып көріңіз.",
                                          "Check the connection and refresh."};
    // Nothing to show: %1 is the mode's title.
    static constexpr Text notFoundTitle{"%1 не найдены", "%1 табылмады", "%1 not found"};
    static constexpr Text notFoundText{"Данных по выбранному устройству нет.",
                                       "Таңдалған құрылғы бойынша деректер жоқ.",
                                       "There is no data for the selected device."};
    // This looks replaceable by notFound() with usersTitle, and in Russian and Kazakh the words
    // would be the same. In English the result would be "Users not found" instead of "No users
    // found".
    static constexpr Text noUsers{"Пользователи не найдены", "Пайдаланушылар табылмады",
                                  "No users found"};

    static constexpr Text pickFreeZone{"Выберите номер свободной зоны",
                                       "Бос аймақ нөмірін таңдаңыз", "Select a free zone number"};
    static constexpr Text pickFreeGroup{"Выберите номер свободной группы",
                                        "Бос топ нөмірін таңдаңыз", "Select a free group number"};
    // A slot's number: %1 is the number, after a no-break space.
    static constexpr Text slotNumber{"№\u00A0%1", "№\u00A0%1", "No.\u00A0%1"};
    // The counterpart of pickFreeZone, for when no free number is left to pick. allGroupsInUse
    // does the same for pickFreeGroup.
    static constexpr Text allZonesInUse{"Все зоны уже используются", "Барлық аймақтар бос емес",
                                        "All zones are already in use"};
    static constexpr Text allGroupsInUse{"Все группы уже используются", "Барлық топтар бос емес",
                                         "All groups are already in use"};

    // The toasts of the screen's actions.
    static constexpr const Text& commandSent = DeviceCommandTexts::sent;
    // Also a reference, so rewording DeviceCommandTexts::failed rewords this toast.
    static constexpr const Text& commandFailed = DeviceCommandTexts::failed;
    static constexpr Text pinSaved{"PIN сохранён.", "PIN сақталды.", "PIN saved."};
    static constexpr Text pinNotSaved{"PIN не сохранён.", "PIN сақталмады.", "PIN was not saved."};
    static constexpr Text userDeleted{"Пользователь удалён.", "Пайдаланушы жойылды.",
                                      "User deleted."};
    static constexpr Text userNotDeleted{"Не удалось удалить пользователя.",
                                         "Пайдаланушыны жою мүмкін болмады.",
                                         "Could not delete the user."};
    static constexpr Text deleteUserTitle{"Удалить пользователя?", "Пайдаланушыны жою керек пе?",
                                          "Delete the user?"};
    // %1 is the user's number.
    static constexpr Text deleteUserText{"Пользователь %1 будет удалён из устройства.",
                                         "%1 пайдаланушысы құрылғыдан жойылады.",
                                         "User %1 will be deleted from the device."};
    static constexpr Text reread{"Данные перечитаны с устройства.",
                                 "Деректер құрылғыдан қайта оқылды.",
                                 "Data re-read from the device."};
    static constexpr Text chooseIcon{"Выберите иконку", "Белгішені таңдаңыз", "Choose an icon"};
    static constexpr Text iconUploaded{"Иконка загружена.", "Белгіше жүктелді.", "Icon uploaded."};
    static constexpr Text iconNotUploaded{"Не удалось загрузить иконку.",
                                          "Белгішені жүктеу мүмкін болмады.",
                                          "Could not upload the icon."};

    // The cards. %1 is the record's number.
    static constexpr Text zoneNumbered{"Зона %1", "%1 аймағы", "Zone %1"};
    // The wording for a zone when there is no number to insert. partition and armTitle stand in
    // the same relation to partitionNumbered and armTitleNumbered. Having no marker, they leave
    // neither a gap nor a bare "%1" on the screen.
    static constexpr Text zone{"Зона", "Аймақ", "Zone"};
    static constexpr Text configurationZone{"Конфигурационная зона", "Конфигурациялық аймақ",
                                            "Configuration zone"};
    // The "#" is plain text and stays; only %1 is replaced, so partitionTitle(3) gives "Partition
    // #3". DeviceEditorTexts has a constant of the same name without the "#", which gives
    // "Partition 3".
    static constexpr Text partitionNumbered{"Раздел #%1", "Бөлім #%1", "Partition #%1"};
    static constexpr Text partition{"Раздел", "Бөлім", "Partition"};
    static constexpr Text partialArming{"Частичная охрана", "Ішінара күзет", "Partial arming"};
    static constexpr Text armed{"Под охраной", "Күзетте", "Armed"};
    static constexpr Text notArmed{"Не под охраной", "Күзетте емес", "Not armed"};

    // The event history's cards. The device chip reads alike in every language.
    static constexpr Text deviceChip{"Device: ", "Device: ", "Device: "};
    // The chip labels end in a colon and a space and have no marker, so a value is appended after
    // them, not filled in with arg(). Without the final space the value would touch the colon.
    static constexpr Text partitionChip{"Раздел: ", "Бөлім: ", "Partition: "};
    static constexpr Text zoneChip{"Зона: ", "Аймақ: ", "Zone: "};
    static constexpr Text clockNotSynchronised{"Время устройства не синхронизировано",
                                               "Құрылғы уақыты синхрондалмаған",
                                               "The device time is not synchronised"};
    // The header's button of the tabs that are not record lists.
    static constexpr Text rereadFromDevice{"Перечитать с устройства", "Құрылғыдан қайта оқу",
                                           "Re-read from the device"};

    // The zone types by algorithm code; codes 7 to 9 are lettered A, B, C, the Russian C of
    // code 9 in Cyrillic as the device's own manual writes it.
    static constexpr Text zoneTypeInstant{"Мгновенная тревога", "Лезде дабыл", "Instant alarm"};
    // The order of these constants means nothing to the program, as none can be reached by an
    // index. Code that turns an algorithm code into a label has to name the constant for each
    // code.
    static constexpr Text zoneTypeEntryDelay{"Вход с задержкой", "Кідіріспен кіру",
                                             "Entry with delay"};
    static constexpr Text zoneTypeFollower{"Проходная зона", "Өтпелі аймақ", "Follower zone"};
    static constexpr Text zoneTypeStay{"Остаюсь дома", "Үйде қаламын", "Stay at home"};
    static constexpr Text zoneType24hSiren{"24 часовая (сирена)", "24 сағаттық (сирена)",
                                           "24-hour (siren)"};
    static constexpr Text zoneType24hSilent{"24 часовая (тихо)", "24 сағаттық (үнсіз)",
                                            "24-hour (silent)"};
    static constexpr Text zoneTypeFireA{"Пожарная зона A", "A өрт аймағы", "Fire zone A"};
    static constexpr Text zoneTypeFireB{"Пожарная зона B", "B өрт аймағы", "Fire zone B"};
    // The Russian letter looks like the Latin C of the other two strings but is a different
    // character. Retyping it on a Latin keyboard changes the text without any visible sign, and a
    // search for "зона C" with a Latin letter does not find it.
    static constexpr Text zoneTypeFireC{"Пожарная зона С", "C өрт аймағы", "Fire zone C"};
    static constexpr Text zoneTypeSystemControl{"Управление системой", "Жүйені басқару",
                                                "System control"};

    // The users table.
    static constexpr Text columnUserNumber{"№ ПОЛЬЗОВАТЕЛЯ", "ПАЙДАЛАНУШЫ №", "USER NO."};
    // A person's name, "ИМЯ", whereas detailName below is "Название", the title of a thing.
    // English has "Name" for both, so the two look interchangeable only there. The column headings
    // are also stored in capitals, while the detail labels are not.
    static constexpr Text columnName{"ИМЯ", "АТЫ", "NAME"};
    static constexpr Text columnTmCard{"TM КАРТА", "TM КАРТА", "TM CARD"};
    static constexpr Text columnGroupAccess{"ДОСТУП К ГРУППАМ", "ТОПТАРҒА ҚАТЫНАУ", "GROUP ACCESS"};
    static constexpr Text columnActive{"АКТИВЕН", "БЕЛСЕНДІ", "ACTIVE"};
    static constexpr Text columnActions{"ДЕЙСТВИЯ", "ӘРЕКЕТТЕР", "ACTIONS"};
    // %1 is the group's number.
    static constexpr Text groupNumbered{"Группа %1", "%1 тобы", "Group %1"};
    // The mark is part of each translation, as in activeNo, so a caller that added its own would
    // show it twice.
    static constexpr Text activeYes{"✓ Да", "✓ Иә", "✓ Yes"};
    static constexpr Text activeNo{"✗ Нет", "✗ Жоқ", "✗ No"};
    static constexpr Text pin{"PIN", "PIN", "PIN"};

    // The dialogs.
    static constexpr Text armTitleNumbered{"Управление охраной — раздел №%1",
                                           "Күзетті басқару — №%1 бөлім",
                                           "Arming control — partition no. %1"};
    static constexpr Text armTitle{"Управление охраной", "Күзетті басқару", "Arming control"};
    static constexpr Text armQuestion{"Поставить раздел на охрану?",
                                      "Бөлімді күзетке қою керек пе?", "Arm the partition?"};
    static constexpr Text arm{"На охрану", "Күзетке", "Arm"};
    static constexpr Text changePinTitle{"Смена PIN", "PIN ауыстыру", "Change PIN"};
    static constexpr Text newPin{"Новый PIN", "Жаңа PIN", "New PIN"};
    static constexpr Text confirmPin{"Подтвердите PIN", "PIN растаңыз", "Confirm PIN"};
    // The limits are typed into each translation, with no marker, so a change of the allowed
    // length needs three edits here besides the check itself. By this rule 1234 and 123456 fit and
    // 123 does not.
    static constexpr Text pinFormat{"PIN должен содержать 4-6 цифр.", "PIN 4-6 саннан тұруы керек.",
                                    "The PIN must contain 4–6 digits."};
    // Separate from pinFormat because both entries can have a valid length and still differ, as
    // 1234 and 1243 do.
    static constexpr Text pinMismatch{"PIN и подтверждение не совпадают.",
                                      "PIN мен растау сәйкес келмейді.",
                                      "The PIN and the confirmation do not match."};
    static constexpr Text detailName{"Название", "Атауы", "Name"};
    static constexpr Text detailAlgorithm{"Алгоритм", "Алгоритм", "Algorithm"};
    static constexpr Text detailPartition{"Раздел", "Бөлім", "Partition"};
    static constexpr Text detailEntryDelay{"Задержка на вход", "Кіру кідірісі", "Entry delay"};
    static constexpr Text detailExitDelay{"Задержка на выход", "Шығу кідірісі", "Exit delay"};
    static constexpr Text detailBypass{"Обход зоны", "Аймақты айналып өту", "Zone bypass"};
    // The same Russian and Kazakh words as DeviceEditorTexts::chime, but English has "Audible
    // alert" here and "Chime" there.
    static constexpr Text detailChime{"Звуковое оповещение", "Дыбыстық хабарлау", "Audible alert"};
    // Reads exactly like zoneTypeInstant, yet it labels a detail of its own beside
    // detailAlgorithm, where the zone type names belong. Keep the two constants apart, so that one
    // can be reworded without the other.
    static constexpr Text detailInstant{"Мгновенная тревога", "Лезде дабыл", "Instant alarm"};
    static constexpr Text detailNumber{"Номер", "Нөмірі", "Number"};
    static constexpr Text detailState{"Состояние", "Күйі", "State"};
    static constexpr Text detailGroups{"Группы", "Топтар", "Groups"};
    static constexpr Text detailTmCard{"TM карта", "TM карта", "TM card"};
    static constexpr Text detailActive{"Активен", "Белсенді", "Active"};
    // %1 is a number of seconds.
    static constexpr Text seconds{"%1 с", "%1 с", "%1 s"};

    // The title is inserted as it is given, so it must already be in the language now shown;
    // otherwise the sentence mixes two languages. An empty title is not caught and leaves "Could
    // not load " with nothing after it.
    static QString loadFailed(const QString& modeTitle) { return loadFailedTitle().arg(modeTitle); }
    static QString notFound(const QString& modeTitle) { return notFoundTitle().arg(modeTitle); }
    // 7 gives "No. 7", and the no-break space keeps the sign and the number on one line. The
    // escape in the template takes exactly four hex digits, so the %1 right after it remains a
    // marker.
    static QString slot(int number) { return slotNumber().arg(number); }
    // Takes the number as text, unlike the functions around it that take an int, so it appears
    // exactly as passed: "007" keeps its zeros. An empty string would leave a gap in the question,
    // so check for it before the call.
    static QString deleteUser(const QString& number) { return deleteUserText().arg(number); }
    static QString zoneTitle(int number) { return zoneNumbered().arg(number); }
    static QString partitionTitle(int number) { return partitionNumbered().arg(number); }
    // 2 gives "Group 2" in English but "2 тобы" in Kazakh, where the number comes first. This is
    // why the template holds the whole phrase and callers do not join a word and a number.
    static QString group(int number) { return groupNumbered().arg(number); }
    // Any int is printed, 0 and negative values included. When the partition's number is not
    // known, use armTitle and do not pass a placeholder number.
    static QString armPartition(int number) { return armTitleNumbered().arg(number); }
    // It cannot be called seconds, because a class may not have a function and a data member of
    // the same name. The value is printed as given, with no conversion: 90 gives "90 s", not
    // minutes.
    static QString secondsOf(int value) { return DeviceConfigTexts::seconds().arg(value); }
};

} // namespace zt
