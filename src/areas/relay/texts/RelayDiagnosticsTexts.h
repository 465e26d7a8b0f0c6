#pragma once

#include "l10n/Text.h"

namespace zt {

// The forwarding diagnostics (the feed and the exchange log) and the test event dialog. "%1" and
// "%2" stand where the caller's values go: the word order differs between languages.
struct RelayDiagnosticsTexts
{
    static constexpr Text title{"Диагностика", "Диагностика", "Diagnostics"};
    static constexpr Text feedTab{"Поток", "Ағын", "Feed"};
    static constexpr Text exchangeLogTab{"Журнал обмена", "Алмасу журналы", "Exchange log"};

    // --- The feed ------------------------------------------------------------------------------
    // %1 the number of events outside the CID table.
    static constexpr Text eventsHidden{"Скрыто %1 событий вне таблицы CID",
                                       "CID кестесінен тыс %1 оқиға жасырылды",
                                       "%1 events outside the CID table are hidden"};
    static constexpr Text showingAllEvents{
        "Показаны все события, включая %1 вне таблицы CID",
        "Барлық оқиға көрсетілген, CID кестесінен тыс %1 қоса",
        "Showing all events, including %1 outside the CID table"};
    static constexpr Text showAll{"Показать все", "Барлығын көрсету", "Show all"};
    static constexpr Text onlyFromTable{"Только из таблицы", "Тек кестеден", "Only from the table"};
    static constexpr Text noEventsYet{
        "Событий пока не было.\nОни появятся, как только бэкенд пришлёт первое событие прибора.",
        "Оқиға әзірге болмады.\nБэкенд аспаптың бірінші оқиғасын жібергенде пайда болады.",
        "No events yet.\nThey will appear as soon as the backend sends the first device event."};
    static constexpr Text noTableEventsYet{
        "Событий из таблицы CID пока не было.\nСлужебные события бэкенда скрыты — их видно по "
        "кнопке «Показать все».",
        "CID кестесінен оқиға әзірге болмады.\nБэкендтің қызметтік оқиғалары жасырылған — оларды "
        "«Барлығын көрсету» түймесінен көруге болады.",
        "No events from the CID table yet.\nBackend service events are hidden — use «Show all» "
        "to see them."};
    // The badge of an event the receivers got under different codes.
    static constexpr Text mixedCodes{"разные", "әртүрлі", "mixed"};
    // %1 how many receivers got the event, %2 how many it was routed to.
    static constexpr Text sentOf{"ушло %1 из %2", "%2 ішінен %1 кетті", "%1 of %2 sent"};
    static constexpr Text notSent{"не отправлено", "жіберілмеді", "not sent"};
    static constexpr Text queued{"в очереди", "кезекте", "queued"};
    // %1 the time of the delivery, "HH:mm:ss".
    static constexpr Text deliveredAt{"доставлено %1", "жеткізілді %1", "delivered %1"};

    // --- The exchange log ----------------------------------------------------------------------
    // %1 the number of lines.
    static constexpr Text logRecords{"Записей: %1, новые сверху", "Жазба: %1, жаңалары жоғарыда",
                                     "Records: %1, newest first"};
    static constexpr Text logEmpty{"Пусто. Записи появятся при подключении и отправке.",
                                   "Бос. Жазбалар қосылу және жіберу кезінде пайда болады.",
                                   "Empty. Records appear on connection and on sending."};
    static constexpr Text copyLog{"Копировать", "Көшіру", "Copy"};
    static constexpr Text clearLog{"Очистить", "Тазалау", "Clear"};
    static constexpr Text logCopied{"Журнал скопирован в буфер", "Журнал буферге көшірілді",
                                    "Log copied to the clipboard"};

    // --- The test event dialog (its title is RelayTexts::manualTestEvent) -----------------------
    static constexpr Text testEventNote{
        "Уйдёт получателю как обычное событие, но в журнал Zorvel и в отчёты о доставке не "
        "попадёт.",
        "Алушыға әдеттегі оқиға ретінде кетеді, бірақ Zorvel журналына және жеткізу есептеріне "
        "түспейді.",
        "It goes to the receiver as a normal event but does not appear in the Zorvel log or in "
        "delivery reports."};
    static constexpr Text testObjectNumber{"Номер объекта у получателя", "Алушыдағы нысан нөмірі",
                                           "Object number at the receiver"};
    static constexpr Text testCidCode{"Код Contact ID", "Contact ID коды", "Contact ID code"};
    static constexpr Text testPartition{"Раздел", "Бөлім", "Partition"};
    static constexpr Text testZone{"Шлейф", "Шлейф", "Zone"};
    static constexpr Text testNewEvent{"E — событие", "E — оқиға", "E — event"};
    static constexpr Text testRestore{"R — восстановление", "R — қалпына келтіру", "R — restore"};
    static constexpr Text testSend{"Отправить", "Жіберу", "Send"};
};

} // namespace zt
