/*
 * Fixed wording for managing who receives a device's SMS messages and about which events.
 * Recipients live in numbered slots, so several entries carry a %1 marker that the caller must
 * fill with the slot's number before showing them. The wording follows the user from the list with
 * its event summary, through the editor, to the result of saving, deleting or syncing. Each entry
 * holds Russian, Kazakh and English text in that order. Nothing here checks input or maps an error
 * to its message.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// What the SMS section of a device's settings says: the events, the slots, the editor and the
// results of its requests. "Delete", "Close", "Save", "Cancel" and "Retry" are the common ones.
struct DeviceSmsTexts
{
    static constexpr Text intrusion{"Тревога (проникновение)", "Дабыл (ену)", "Alarm (intrusion)"};
    static constexpr Text fire{"Пожар", "Өрт", "Fire"};
    static constexpr Text trouble{"Неисправность", "Ақаулық", "Malfunction"};
    static constexpr Text arm{"Постановка", "Күзетке қою", "Arming"};
    static constexpr Text disarm{"Снятие", "Күзеттен алу", "Disarming"};
    static constexpr Text duress{"Принуждение", "Мәжбүрлеу", "Duress"};
    // One event covers two conditions, loss of mains and a low battery, so a recipient cannot
    // choose them separately under this label.
    static constexpr Text power{"220В / разряд АКБ", "220В / АКБ отыруы", "Mains / low battery"};
    static constexpr Text tamper{"Вскрытие (tamper)", "Ашу (tamper)", "Tamper"};

    // Meant to be followed by event names, hence the space at the end: with fire added it reads
    // "Events: Fire". eventsNone and eventsAll already contain the label, so adding them to this
    // prefix would print it twice.
    static constexpr Text eventsPrefix{"События: ", "Оқиғалар: ", "Events: "};
    static constexpr Text eventsNone{"События: нет", "Оқиғалар: жоқ", "Events: none"};
    static constexpr Text eventsAll{"События: все", "Оқиғалар: барлығы", "Events: all"};

    // "Slot 3 · Add recipient": the slot's number in place of %1.
    static constexpr Text emptySlot{"Слот %1 · Добавить получателя", "%1-слот · Алушы қосу",
                                    "Slot %1 · Add recipient"};
    // Stands in for a missing name, which is a valid state because nameCaption marks the name as
    // optional.
    static constexpr Text unnamed{"Без имени", "Атаусыз", "Unnamed"};
    static constexpr Text offTag{"выкл", "өшірулі", "off"};
    static constexpr Text syncWithDevice{"Синхронизировать с прибором", "Аспаппен синхрондау",
                                         "Sync with the device"};
    // Matches DeviceSettingsTexts::armedNotice in English but not in Russian or Kazakh, so
    // swapping one for the other is a visible change in those languages.
    static constexpr Text armedNotice{
        "Объект под охраной. Изменение настроек недоступно до снятия с охраны.",
        "Нысан күзетте. Күзеттен алынғанға дейін баптауларды өзгерту қолжетімсіз.",
        "This object is armed. Configuration changes are unavailable until it is disarmed."};

    // The number is a marker and not an appended suffix because its place varies: slot 3 gives
    // "Recipient 3" in English but "3-алушы" in Kazakh. newRecipientTitle follows the same rule.
    static constexpr Text recipientTitle{"Получатель %1", "%1-алушы", "Recipient %1"};
    static constexpr Text newRecipientTitle{"Новый получатель %1", "%1-жаңа алушы",
                                            "New recipient %1"};
    static constexpr Text nameCaption{"Имя (необязательно)", "Аты (міндетті емес)",
                                      "Name (optional)"};
    static constexpr Text nameHint{"Например, Дежурный", "Мысалы, Кезекші",
                                   "For example, Duty officer"};
    static constexpr Text phoneCaption{"Телефон", "Телефон", "Phone"};
    // Shows the expected form by example: a leading plus, the country code and digits without
    // spaces. It is not translated because the form is the same for each language.
    static constexpr Text phoneHint{"+77011234567", "+77011234567", "+77011234567"};
    static constexpr Text enabled{"Включён", "Қосулы", "Enabled"};
    // Explains how disabling differs from deleting: a disabled slot keeps its recipient and only
    // stops sending, while deleteExplanation speaks of clearing the slot.
    static constexpr Text enabledNote{"Выключенный слот остаётся в списке, но не отправляет SMS",
                                      "Өшірілген слот тізімде қалады, бірақ SMS жібермейді",
                                      "A disabled slot stays in the list but does not send SMS"};
    static constexpr Text eventsCaption{"Какие события отправлять", "Қандай оқиғаларды жіберу",
                                        "Events to send"};
    static constexpr Text chipAll{"Всё", "Бәрі", "All"};
    // Names a subset of the events, between chipAll and chipNone. Those two have whole-line
    // summaries in eventsAll and eventsNone, but this one has none.
    static constexpr Text chipAlarms{"Тревоги", "Дабылдар", "Alarms"};
    static constexpr Text chipNone{"Нет", "Жоқ", "None"};
    static constexpr Text enterPhone{"Введите номер телефона получателя",
                                     "Алушының телефон нөмірін енгізіңіз",
                                     "Enter the recipient's phone number"};
    static constexpr Text deleteQuestion{"Удалить получателя?", "Алушыны жою керек пе?",
                                         "Delete recipient?"};
    // Names both places that hold the recipient, the device and the server, so that the user does
    // not expect a copy to remain in either. The %1 marker is the slot's number and has to be
    // filled here too, although deleteQuestion has no marker.
    static constexpr Text deleteExplanation{
        "Слот %1 будет очищен на приборе и на сервере.",
        "%1-слот аспапта және серверде тазартылады.",
        "Slot %1 will be cleared on the device and on the server."};

    static constexpr Text loadFailed{"Не удалось загрузить список получателей",
                                     "Алушылар тізімін жүктеу мүмкін болмады",
                                     "Failed to load the recipient list"};
    static constexpr Text saved{"Получатель сохранён", "Алушы сақталды", "Recipient saved"};
    // Tells which operation failed but not why, like loadFailed and deleteFailed. The entries from
    // noConnection on do the reverse: they name a cause and fit more than one operation.
    static constexpr Text saveFailed{"Не удалось сохранить получателя",
                                     "Алушыны сақтау мүмкін болмады",
                                     "Failed to save the recipient"};
    static constexpr Text deleted{"Получатель удалён", "Алушы жойылды", "Recipient deleted"};
    static constexpr Text deleteFailed{"Не удалось удалить получателя",
                                       "Алушыны жою мүмкін болмады",
                                       "Failed to delete the recipient"};
    static constexpr Text synced{"Список синхронизирован с прибором", "Тізім аспаппен синхрондалды",
                                 "List synced with the device"};
    // Blames a silent device specifically, so it would mislead for a sync that failed for another
    // reason, such as missing access.
    static constexpr Text syncFailed{"Прибор не ответил, попробуйте позже",
                                     "Аспап жауап бермеді, кейінірек қайталаңыз",
                                     "The device did not respond, try again later"};
    // Names the device as the unreachable side. DeviceMaintenanceTexts and DeviceSettingsTexts
    // have a noConnection too, but theirs speak of the server, so the shared name does not mean
    // shared wording.
    static constexpr Text noConnection{"Нет связи с прибором — проверьте подключение",
                                       "Аспаппен байланыс жоқ — қосылымды тексеріңіз",
                                       "No connection to the device — check the connection"};
    // Lists the three things the user can correct in the editor, without telling which one was
    // wrong. An empty phone number has its own message in enterPhone.
    static constexpr Text checkRecipient{"Проверьте имя, телефон и события получателя",
                                         "Алушының атын, телефонын және оқиғаларын тексеріңіз",
                                         "Check the recipient's name, phone and events"};
    static constexpr Text deviceAuthorization{"Ошибка авторизации на приборе",
                                              "Аспапта авторизация қатесі",
                                              "Device authorization error"};
    // Concerns access to the device as a whole, unlike deviceAuthorization, which reports that
    // authorization on the device went wrong.
    static constexpr Text noAccess{"Нет доступа к прибору", "Аспапқа қол жеткізу жоқ",
                                   "No access to the device"};
    static constexpr Text deviceUnavailable{"Прибор недоступен — попробуйте позже",
                                            "Аспап қолжетімсіз — кейінірек қайталаңыз",
                                            "The device is unavailable — try again later"};
    // Answers a change that met an armed device and names the remedy. armedNotice states the same
    // restriction as a standing condition and speaks of the object, not the device.
    static constexpr Text deviceArmed{"Прибор под охраной — снимите с охраны для изменения",
                                      "Аспап күзетте — өзгерту үшін күзеттен алыңыз",
                                      "The device is armed — disarm it to make changes"};
};

} // namespace zt
