#pragma once

#include "l10n/Text.h"

namespace zt {

// The live link to one receiver: its exchange-log lines, its status errors and the failures of
// a channel start. "%1" and "%2" stand where the caller's values go.
struct ChannelSessionTexts
{
    static constexpr Text checkDestinationAddress{"Проверьте адрес получателя",
                                                  "Алушының мекенжайын тексеріңіз",
                                                  "Check the destination address"};
    // %1 the protocol id.
    static constexpr Text unknownProtocol{"Неизвестный протокол %1", "Белгісіз протокол %1",
                                          "Unknown protocol %1"};

    // %1 the address label.
    static constexpr Text connecting{"Подключение к %1…", "%1 қосылуда…", "Connecting to %1…"};
    static constexpr Text channelOpened{"Канал открыт", "Арна ашылды", "Channel opened"};
    static constexpr Text backupSuffix{" (резервный адрес)", " (резервтік мекенжай)",
                                       " (backup address)"};
    // %1 the address label; the application log's line of an opened channel.
    static constexpr Text channelOpenedLog{"Канал в сторонний пульт открыт: %1",
                                           "Бөгде пультке арна ашылды: %1",
                                           "Channel to the third-party console opened: %1"};
    // %1 the transport's error.
    static constexpr Text noConnection{"Нет связи: %1", "Байланыс жоқ: %1", "No connection: %1"};
    static constexpr Text acknowledged{"Подтверждено получателем", "Алушы растады",
                                       "Acknowledged by the receiver"};
    static constexpr Text frameRejected{"Получатель отклонил кадр", "Алушы кадрды қабылдамады",
                                        "The receiver rejected the frame"};
    // %1 the event's text form.
    static constexpr Text eventRejected{"Сторонний пульт отклонил событие %1",
                                        "Бөгде пульт %1 оқиғасын қабылдамады",
                                        "The third-party console rejected event %1"};
    // %1 whole seconds of the acknowledgement time-out.
    static constexpr Text noAckReopening{"Нет подтверждения за %1 с — переоткрываем канал",
                                         "%1 с ішінде растау жоқ — арнаны қайта ашамыз",
                                         "No acknowledgement within %1 s — reopening the channel"};
    static constexpr Text noAck{"Нет подтверждения приёма", "Қабылдау расталмады",
                                "No acknowledgement"};
    // %1 the transport's error.
    static constexpr Text sendError{"Ошибка передачи: %1", "Беру қатесі: %1", "Send error: %1"};
    // %1 the frame as the log shows it.
    static constexpr Text keepaliveSent{"→ пинг %1", "→ пинг %1", "→ ping %1"};
    static constexpr Text keepaliveNotSent{"Пинг не ушёл: %1", "Пинг кетпеді: %1",
                                           "The keepalive was not sent: %1"};
    // %1 the event's text form, %2 how many times it was refused.
    static constexpr Text eventSetAside{
        "Получатель отклонил событие %1 %2 раз подряд — оно убрано из очереди в отчёты о "
        "доставке как отклонённое, очередь идёт дальше",
        "Алушы %1 оқиғасын қатарынан %2 рет қабылдамады — ол кезектен жеткізу есептеріне "
        "қабылданбаған ретінде шығарылды, кезек әрі қарай жүреді",
        "The receiver rejected event %1 %2 times in a row — it was moved out of the queue into "
        "the delivery reports as refused, and the queue goes on"};
    // %1 the number of bytes beyond the first 256 of a frame.
    static constexpr Text moreBytes{"… (+%1 байт)", "… (+%1 байт)", "… (+%1 bytes)"};
    static constexpr Text periodicTest{"Периодический тест канала", "Арнаны мерзімді тексеру",
                                       "Periodic channel test"};
};

} // namespace zt
