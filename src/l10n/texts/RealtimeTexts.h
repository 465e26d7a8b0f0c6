#pragma once

#include "l10n/Text.h"

namespace zt {

// The live-channel banners and the desktop notification of an alarm.
struct RealtimeTexts
{
    // The title of a quiet banner that came without one.
    static constexpr Text notice{"УВЕДОМЛЕНИЕ", "ХАБАРЛАМА", "NOTICE"};
    static constexpr Text connected{"Связь установлена", "Байланыс орнатылды", "Connected"};
    static constexpr Text connectedDetail{"Тревоги и события приходят в реальном времени.",
                                          "Дабылдар мен оқиғалар нақты уақытта келеді.",
                                          "Alarms and events arrive in real time."};
    static constexpr Text connectionLost{
        "Нет связи с сервером: новые тревоги не поступают.",
        "Сервермен байланыс жоқ: жаңа дабылдар түспейді.",
        "No connection to the server: new alarms are not being received."};
    static constexpr Text serverError{"Ошибка сервера", "Сервер қатесі", "Server error"};
    static constexpr Text serverErrorDetail{"Перезагрузите страницу или переподключитесь.",
                                            "Бетті қайта жүктеңіз немесе қайта қосылыңыз.",
                                            "Reload the page or reconnect."};
    static constexpr Text deviceError{"Ошибка устройства", "Құрылғы қатесі", "Device error"};
    static constexpr Text deviceErrorDetail{
        "Прибор не выполнил запрос. Повторите действие позже.",
        "Құрылғы сұрауды орындамады. Кейінірек қайталаңыз.",
        "The device did not complete the request. Try again later."};
    // Put before the device's error code.
    static constexpr Text codePrefix{"код: ", "код: ", "code: "};
    // The title of a new incident's desktop notification.
    static constexpr Text alarm{"Тревога", "Дабыл", "Alarm"};
};

} // namespace zt
