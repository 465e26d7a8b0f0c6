/*
 * Supplies the wording for setting up a receiver, from its connection and frame format to
 * acknowledgements, keepalive and channel tests, in Russian, Kazakh and English. Everything is a
 * compile-time constant, so there is no state to share and no order of calls. Several notes
 * describe how forwarding behaves, and the field names recur in the messages of RelayTexts. A
 * change in that behaviour or in a field's name therefore has to be carried over here, in all
 * three languages.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The receiver editor: its title, tabs, field labels, hints and notes. Its validation messages
// are the engine's (RelayTexts), "Save" is CommonTexts' and the COM-port and no-terminator value
// labels are MessageTexts'.
struct ReceiverEditorTexts
{
    static constexpr Text titleNew{"Добавить приёмник", "Қабылдағыш қосу", "Add receiver"};
    static constexpr Text titleExisting{"Редактировать информацию", "Ақпаратты өңдеу",
                                        "Edit information"};
    static constexpr Text tabConnection{"Подключение", "Қосылым", "Connection"};
    static constexpr Text tabFrameFormat{"Формат кадра", "Кадр форматы", "Frame format"};

    static constexpr Text name{"Название", "Атауы", "Name"};
    static constexpr Text nameHint{"Например, название ПЦН", "Мысалы, ОБП атауы",
                                   "For example, the CMS name"};
    // The dropdown's label and the heading of the frame numbers.
    static constexpr Text protocol{"Протокол", "Хаттама", "Protocol"};
    static constexpr Text connectionType{"Тип подключения", "Қосылым түрі", "Connection type"};

    static constexpr Text primaryAddress{"Основной адрес", "Негізгі мекенжай", "Primary address"};
    static constexpr Text address{"Адрес", "Мекенжай", "Address"};
    static constexpr Text addressHint{"IP-адрес или доменное имя",
                                      "IP-мекенжай немесе домендік атау",
                                      "IP address or domain name"};
    static constexpr Text port{"Порт", "Порт", "Port"};
    // The sample lies inside the 1 to 65535 range that RelayTexts::portOutOfRange states.
    static constexpr Text portHint{"Например, 9000", "Мысалы, 9000", "For example, 9000"};
    // A backup address needs its own port as well; RelayTexts::backupPortMissing is the message
    // for an address entered without one.
    static constexpr Text backupAddress{"Дополнительный адрес", "Қосымша мекенжай",
                                        "Backup address"};
    static constexpr Text optional{"Необязательно", "Міндетті емес", "Optional"};
    // Tells the operator that the return to the primary is not immediate: when the primary
    // recovers, events stay on the backup until that link drops. The wording has to follow the
    // reconnect behaviour. Adjacent literals are joined with nothing between them, so each piece
    // that breaks off in mid-sentence keeps its trailing space.
    static constexpr Text backupNote{
        "Пока основной адрес недоступен, события идут на дополнительный. На основной "
        "возвращаемся при следующем обрыве связи.",
        "Негізгі мекенжай қолжетімсіз болғанда оқиғалар қосымша мекенжайға кетеді. Негізгіге "
        "келесі байланыс үзілгенде ораламыз.",
        "While the primary address is unavailable, events go to the backup one. We return to "
        "the primary on the next link drop."};

    static constexpr Text refreshPorts{"Обновить список портов", "Порттар тізімін жаңарту",
                                       "Refresh the port list"};
    static constexpr Text portsInSystem{"Порты в системе", "Жүйедегі порттар",
                                        "Ports in the system"};
    // Has to be above zero, as RelayTexts::baudRateNotPositive says.
    static constexpr Text baudRate{"Скорость, бод", "Жылдамдық, бод", "Baud rate"};

    // RelayTexts calls this field and the next by the same names in its messages, so renaming one
    // here would leave the operator with an error about a field not on screen. For SIA DC-09 both
    // numbers may be empty or 1 to 6 hexadecimal digits.
    static constexpr Text receiverNumber{"Номер приёмника", "Қабылдағыш нөмірі", "Receiver number"};
    static constexpr Text lineNumber{"Номер линии", "Желі нөмірі", "Line number"};
    // The limit depends on the protocol: RelayTexts gives 16 as the most for SIA DC-09 and has a
    // separate message for a length that does not fit a frame.
    static constexpr Text objectNumberLength{"Длина номера объекта", "Нысан нөмірінің ұзындығы",
                                             "Object number length"};

    static constexpr Text acknowledgementsAndLink{
        "Подтверждения и связь", "Растаулар және байланыс", "Acknowledgements and link"};
    static constexpr Text waitForAck{"Ждать подтверждения", "Растауды күту",
                                     "Wait for acknowledgement"};
    // The consequence to keep in the wording: with waiting switched off, a successful write is all
    // that counts as sent, so an event lost after the write still shows as sent.
    static constexpr Text waitForAckNote{
        "Без подтверждения гарантии доставки нет: событие считается отданным сразу после записи "
        "в канал.",
        "Растаусыз жеткізу кепілдігі жоқ: оқиға арнаға жазылған соң бірден берілген деп "
        "саналады.",
        "Without an acknowledgement there is no delivery guarantee: the event counts as sent as "
        "soon as it is written to the channel."};
    static constexpr Text ackTimeout{"Время ожидания подтверждения", "Растауды күту уақыты",
                                     "Acknowledgement timeout"};
    // The Russian and Kazakh unit is the Cyrillic letter, the English one the Latin "s".
    static constexpr Text secondsUnit{"с", "с", "s"};
    static constexpr Text ackTimeoutDescription{
        "Время, за которое приёмник должен подтвердить получение сообщения.",
        "Қабылдағыш хабарламаның алынғанын растауға тиіс уақыт.",
        "The time within which the receiver must acknowledge the message."};
    static constexpr Text keepalive{"Пинг канала", "Арна пингі", "Channel keepalive"};
    // Sets the keepalive apart from the periodic test: the keepalive is raw bytes sent during
    // silence, which some receiving software rejects, while the test is a proper message. "Below"
    // in the text relies on the test's settings being placed under this note.
    static constexpr Text keepaliveNote{
        "Признак жизни в самом канале при молчании. Нужен редко: «Центр охраны» и подобные ПО "
        "отвечают на эти байты отказом — им хватает теста канала ниже.",
        "Үнсіздік кезінде арнаның тірі екенінің белгісі. Сирек қажет: «Центр охраны» және ұқсас "
        "БҚ бұл байттарға бас тартумен жауап береді — оларға төмендегі арна тесті жеткілікті.",
        "A liveness marker inside the channel itself during silence. Rarely needed: «Centre of "
        "Security» and similar software reject these bytes — the channel test below is enough "
        "for them."};
    // Entered in seconds; RelayTexts::keepaliveIntervalOutOfRange gives the range as 15 to 300.
    static constexpr Text keepaliveInterval{"Интервал пинга", "Пинг аралығы", "Keepalive interval"};
    static constexpr Text keepaliveBytes{"Байты пинга (hex)", "Пинг байттары (hex)",
                                         "Keepalive bytes (hex)"};

    // Two notes follow for this setting, and the protocol decides which one is true. The first
    // needs its %1 filled in, so a code of 7 passed as "007" reads "Event E007 to the receiver".
    // The SIA DC-09 note has no placeholder, because a NULL message has no code to show.
    static constexpr Text periodicTest{"Периодический тест канала", "Арнаны мерзімді тексеру",
                                       "Periodic channel test"};
    // What the periodic test sends. %1 the Contact ID code as its three digits.
    static constexpr Text periodicTestEventNote{"Событие E%1 получателю. Период согласуйте с ним.",
                                                "Алушыға E%1 оқиғасы. Кезеңді онымен келісіңіз.",
                                                "Event E%1 to the receiver. Agree the interval "
                                                "with them."};
    // A SIA DC-09 link test is a NULL message: it carries no event and so no code.
    static constexpr Text periodicTestNullNote{
        "Сообщение NULL (проверка связи SIA DC-09) получателю, без кода события. Период "
        "согласуйте с ним.",
        "Алушыға NULL хабарламасы (SIA DC-09 байланыс тексерісі), оқиға кодынсыз. Кезеңді "
        "онымен келісіңіз.",
        "A NULL message (the SIA DC-09 link test) to the receiver, without an event code. Agree "
        "the interval with them."};
    static constexpr Text testInterval{"Период теста", "Тест кезеңі", "Test interval"};
    // RelayTexts has its own messages for this number: one for a character that cannot go into a
    // frame, and one for more than 16 hexadecimal digits under SIA DC-09.
    static constexpr Text testObjectNumber{"Номер объекта в тесте", "Тесттегі нысан нөмірі",
                                           "Object number in the test"};
    // Ranges from 0 to 999, the values that fit the three digits shown in periodicTestEventNote.
    static constexpr Text testCode{"Код теста", "Тест коды", "Test code"};

    // The two samples below show the effect of this setting. They are the same frame apart from
    // the space after "5000", so edit them together or the comparison is lost.
    static constexpr Text spaceBefore18{"Пробел перед «18»", "«18» алдындағы бос орын",
                                        "Space before «18»"};
    static constexpr Text frameWithSpace{"Кадр вида 5000 181234E13201005",
                                         "5000 181234E13201005 түріндегі кадр",
                                         "Frame like 5000 181234E13201005"};
    static constexpr Text frameWithoutSpace{"Кадр вида 5000181234E13201005",
                                            "5000181234E13201005 түріндегі кадр",
                                            "Frame like 5000181234E13201005"};
    static constexpr Text frameTerminator{"Завершитель кадра", "Кадр аяқтағышы",
                                          "Frame terminator"};
    // Explains an otherwise empty set of frame options, so that the operator does not take it for
    // a loading failure.
    static constexpr Text noFrameSettings{"У выбранного протокола нет настроек формата кадра.",
                                          "Таңдалған хаттамада кадр форматының баптаулары жоқ.",
                                          "The selected protocol has no frame format settings."};

    // Deleting here may not be final: RelaySyncTexts::deletionFailed covers a receiver removed
    // locally but not on the server, which comes back on the next sync.
    static constexpr Text deleteReceiver{"Удалить приёмник", "Қабылдағышты жою", "Delete receiver"};
};

} // namespace zt
