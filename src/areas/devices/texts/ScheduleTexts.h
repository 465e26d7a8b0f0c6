/*
 * Wording for scenarios that arm and disarm a device's partitions by the clock: checking a record,
 * summing it up in a list, editing it and exchanging it with the device. A scenario is either
 * one-time, tied to a date, or regular, tied to days of the week, and many texts come in pairs
 * along that line. Slots are numbered from 0 in the range check but from 1 in the names shown to
 * users. Several limits are written straight into the prose, so a changed limit has to be carried
 * through three languages by hand.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// What the arming schedules of a device say: the record's summaries and refusals, the panel, the
// editor and the pieces of the list. The ranges are written with an en dash.
struct ScheduleTexts
{
    // Why a scenario is refused, in the order of the checks.
    static constexpr Text slotOutOfRange{"Номер слота вне диапазона 0–31",
                                         "Слот нөмірі 0–31 ауқымынан тыс",
                                         "Slot number is out of range 0–31"};
    // The last valid minute is 23:59, or 23 * 60 + 59 = 1439 minutes after midnight. Midnight is
    // written 00:00, and 24:00 falls outside the range.
    static constexpr Text timeOutOfRange{"Время вне диапазона 00:00–23:59",
                                         "Уақыт 00:00–23:59 ауқымынан тыс",
                                         "Time is out of range 00:00–23:59"};
    // Only the arming time is demanded; this group has no matching refusal for a missing disarming
    // time.
    static constexpr Text armTimeRequired{
        "Укажите время постановки", "Күзетке қою уақытын көрсетіңіз", "Specify the arming time"};
    // Applies to one-time scenarios only, as a regular one repeats by weekday and has no date to
    // give.
    static constexpr Text dateRequired{"Для разового сценария укажите дату",
                                       "Бір реттік сценарий үшін күнді көрсетіңіз",
                                       "Specify a date for the one-time scenario"};
    // Means that no day has been chosen, while daysInvalid is for a choice that is present but
    // makes no sense.
    static constexpr Text daysRequired{"Выберите дни недели", "Апта күндерін таңдаңыз",
                                       "Select the days of the week"};
    static constexpr Text daysInvalid{"Некорректные дни недели", "Апта күндері қате",
                                      "Invalid days of the week"};
    // A scenario without partitions would have nothing to arm, so at least one is required.
    static constexpr Text partitionRequired{"Выберите хотя бы один раздел",
                                            "Кемінде бір бөлімді таңдаңыз",
                                            "Select at least one partition"};

    // A scenario without a name, by its slot counted from 1.
    static constexpr Text scenarioNumbered{"Сценарий %1", "%1 сценарийі", "Scenario %1"};

    // The days of the week, Monday first.
    static constexpr Text monday{"Пн", "Дс", "Mon"};
    static constexpr Text tuesday{"Вт", "Сс", "Tue"};
    // The Kazakh short form is the same as the Russian one, as it is for Saturday. Both are
    // correct abbreviations, not forgotten translations.
    static constexpr Text wednesday{"Ср", "Ср", "Wed"};
    static constexpr Text thursday{"Чт", "Бс", "Thu"};
    static constexpr Text friday{"Пт", "Жм", "Fri"};
    static constexpr Text saturday{"Сб", "Сб", "Sat"};
    static constexpr Text sunday{"Вс", "Жс", "Sun"};

    // The summaries of a scenario's days, times and partitions.
    static constexpr Text daily{"Ежедневно", "Күн сайын", "Daily"};
    // A shorthand for the working days, standing beside daily so that a common choice need not be
    // listed day by day.
    static constexpr Text weekdays{"Будни", "Жұмыс күндері", "Weekdays"};
    // The summary for an empty choice of days; daysRequired is the refusal for the same condition.
    static constexpr Text noDaysSelected{"Дни не выбраны", "Күндер таңдалмаған",
                                         "No days selected"};
    // Names the kind of scenario without a date, whereas onceOn needs one for its %1.
    static constexpr Text oneTime{"Разовый", "Бір реттік", "One-time"};
    static constexpr Text onceOn{"Разово %1", "Бір рет %1", "Once on %1"};
    // Arming and disarming are separate texts, so a summary can show one without the other. With
    // 22:00 in place of %1 this one reads "Arm at 22:00".
    static constexpr Text armAt{"Постановка %1", "Күзетке қою %1", "Arm at %1"};
    static constexpr Text disarmAt{"Снятие %1", "Күзеттен алу %1", "Disarm at %1"};
    static constexpr Text noPartitionsSelected{"Разделы не выбраны", "Бөлімдер таңдалмаған",
                                               "No partitions selected"};

    // The failures of the schedule's requests.
    static constexpr Text notEnoughRights{"Недостаточно прав для изменения расписания",
                                          "Кестені өзгертуге құқық жеткіліксіз",
                                          "Not enough permissions to change the schedule"};
    // Asks for another attempt because the cause may be the connection, unlike notEnoughRights and
    // deviceArmed, where repeating the request changes nothing by itself.
    static constexpr Text deviceDidNotRespond{
        "Прибор не ответил. Проверьте связь и повторите",
        "Аспап жауап бермеді. Байланысты тексеріп, қайталаңыз",
        "The device did not respond. Check the connection and try again"};
    // The short refusal of a request; armedNotice says the same at more length for the panel.
    static constexpr Text deviceArmed{"Прибор под охраной — сначала снимите с охраны",
                                      "Аспап күзетте — алдымен күзеттен алыңыз",
                                      "The device is armed — disarm it first"};
    static constexpr Text loadFailed{"Не удалось загрузить расписание",
                                     "Кестені жүктеу мүмкін болмады",
                                     "Failed to load the schedule"};
    static constexpr Text saveFailed{"Не удалось сохранить сценарий",
                                     "Сценарийді сақтау мүмкін болмады",
                                     "Failed to save the scenario"};
    static constexpr Text deleteFailed{"Не удалось удалить сценарий",
                                       "Сценарийді жою мүмкін болмады",
                                       "Failed to delete the scenario"};
    static constexpr Text syncFailed{"Не удалось синхронизировать расписание",
                                     "Кестені синхрондау мүмкін болмады",
                                     "Failed to sync the schedule"};
    // This and the next two report success, and their counterparts are saveFailed, deleteFailed
    // and syncFailed.
    static constexpr Text scenarioSaved{"Сценарий сохранён", "Сценарий сақталды", "Scenario saved"};
    static constexpr Text scenarioDeleted{"Сценарий удалён", "Сценарий жойылды",
                                          "Scenario deleted"};
    static constexpr Text synced{"Расписание синхронизировано с прибором",
                                 "Кесте аспаппен синхрондалды", "Schedule synced with the device"};

    // The panel.
    static constexpr Text armedNotice{
        "Прибор под охраной — расписание можно изменить только после снятия с охраны.",
        "Аспап күзетте — кестені тек күзеттен алғаннан кейін өзгертуге болады.",
        "The device is armed — the schedule can only be changed after disarming."};
    // A scenario that fires does not prove that its partitions are armed. If a zone is faulted and
    // not bypassed at the set time, it stays disarmed, so the user is pointed to the event log for
    // the real outcome.
    static constexpr Text explanation{
        "Прибор ставит и снимает разделы с охраны по таймеру. При постановке выполняется "
        "обычная проверка готовности: зона с нарушением без обхода останется снятой, поэтому "
        "постановку подтверждает журнал событий.",
        "Аспап бөлімдерді таймер бойынша күзетке қояды және күзеттен алады. Күзетке қою кезінде "
        "әдеттегі дайындық тексерісі орындалады: айналып өтусіз бұзылған аймақ күзетсіз қалады, "
        "сондықтан күзетке қойылғанын оқиғалар журналы растайды.",
        "The device arms and disarms partitions on a timer. Arming runs the usual readiness "
        "check: a faulted zone without bypass stays disarmed, so the event log is what confirms "
        "that arming actually happened."};
    static constexpr Text syncWithDevice{"Синхронизировать с прибором", "Аспаппен синхрондау",
                                         "Sync with the device"};
    static constexpr Text addScenario{"Добавить сценарий", "Сценарий қосу", "Add scenario"};
    // The 32 is the size of the slot range 0–31, since 31 - 0 + 1 = 32. It must change together
    // with the limits in slotOutOfRange.
    static constexpr Text allSlotsUsed{"Все слоты заняты (32)", "Барлық слоттар бос емес (32)",
                                       "All slots are used (32)"};

    // The pieces of the list.
    static constexpr Text night{"Ночной", "Түнгі", "Night"};
    static constexpr Text noScenariosYet{"Сценариев пока нет", "Әзірге сценарийлер жоқ",
                                         "No scenarios yet"};

    // The editor.
    static constexpr Text newScenario{"Новый сценарий", "Жаңа сценарий", "New scenario"};
    // The general heading, as opposed to newScenario for one that is being created.
    static constexpr Text scenario{"Сценарий", "Сценарий", "Scenario"};
    static constexpr Text name{"Название", "Атауы", "Name"};
    // The example in the hint is the same word as the weekdays summary. It only illustrates a name
    // and does not set any days.
    static constexpr Text namePlaceholder{"Например, Будни", "Мысалы, Жұмыс күндері",
                                          "For example, Weekdays"};
    // The editor's complaint about an empty name, whereas scenarioNumbered gives a nameless
    // scenario something to be shown under.
    static constexpr Text nameRequired{"Имя не может быть пустым", "Аты бос бола алмайды",
                                       "Name cannot be empty"};
    static constexpr Text enabled{"Включён", "Қосулы", "Enabled"};
    static constexpr Text nightMode{"Ночной режим (STAY)", "Түнгі режим (STAY)",
                                    "Night mode (STAY)"};
    // Explains the practical effect of the mode: zones inside the perimeter are left unarmed.
    static constexpr Text nightModeHint{"В ночном режиме ставится под охрану только периметр.",
                                        "Түнгі режимде тек периметр күзетке қойылады.",
                                        "In night mode only the perimeter is armed."};
    static constexpr Text arming{"Постановка", "Күзетке қою", "Arming"};
    static constexpr Text disarming{"Снятие", "Күзеттен алу", "Disarming"};
    // Russian needs the neuter form for "время" here and the feminine form for "дата" in
    // dateNotSet. The other two languages look identical, but merging the constants would break
    // the Russian grammar.
    static constexpr Text timeNotSet{"не задано", "берілмеген", "not set"};
    static constexpr Text clearTime{"Убрать время", "Уақытты алып тастау", "Clear time"};
    static constexpr Text oneTimeScenario{"Разовый сценарий", "Бір реттік сценарий",
                                          "One-time scenario"};
    // Explains why the date and the weekdays exclude each other: the first kind runs once, the
    // second comes round again on its chosen days.
    static constexpr Text oneTimeHint{
        "Разовый сценарий выполняется один раз в заданную дату; регулярный повторяется в "
        "выбранные дни недели.",
        "Бір реттік сценарий берілген күні бір рет орындалады; тұрақты сценарий таңдалған апта "
        "күндері қайталанады.",
        "A one-time scenario runs once on the given date; a regular one repeats on the selected "
        "weekdays."};
    static constexpr Text date{"Дата", "Күні", "Date"};
    static constexpr Text dateNotSet{"не задана", "берілмеген", "not set"};
    static constexpr Text daysOfWeek{"Дни недели", "Апта күндері", "Days of the week"};
    static constexpr Text partitions{"Разделы", "Бөлімдер", "Partitions"};
    // Says that the device's list is not there to choose from, which differs from
    // noPartitionsSelected, where nothing has been picked.
    static constexpr Text partitionsNotLoaded{"Разделы прибора не загружены",
                                              "Аспаптың бөлімдері жүктелмеген",
                                              "Device partitions are not loaded"};
    static constexpr Text deleteTitle{"Удалить сценарий", "Сценарийді жою", "Delete scenario"};
    // The question warns that the removal reaches the device itself and is not just a change to
    // the list on screen.
    static constexpr Text deleteQuestion{"Сценарий будет удалён с прибора. Продолжить?",
                                         "Сценарий аспаптан жойылады. Жалғастыру керек пе?",
                                         "The scenario will be deleted from the device. Continue?"};
};

} // namespace zt
