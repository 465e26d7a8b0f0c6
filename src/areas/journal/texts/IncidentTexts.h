/*
 * Holds the labels of the incident indicators in three languages. Each entry gives its wording in
 * Russian, Kazakh and English, in that order. The entries are compile-time constants of the
 * struct, so they are read without an instance.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The kinds of event an incident card shows as indicators (IncidentEventKind), named by the
// journal's EventIndicator.
struct IncidentTexts
{
    // The languages are told apart by position alone. All three are string literals, so two
    // swapped wordings still compile and merely show up under the wrong language.
    static constexpr Text eventKindPanicButton{"Тревожная кнопка", "Дабыл түймесі", "Panic button"};
    static constexpr Text eventKindFire{"Пожар", "Өрт", "Fire"};
    static constexpr Text eventKindSmoke{"Задымление", "Түтіндеу", "Smoke"};
    static constexpr Text eventKindGas{"Загазованность", "Газдану", "Gas"};
    // Russian and Kazakh share this spelling, so the repeated word is a full translation.
    static constexpr Text eventKindTemperature{"Температура", "Температура", "Temperature"};
    static constexpr Text eventKindLeak{"Протечка", "Су ағуы", "Water leak"};
    static constexpr Text eventKindBattery{"АКБ / батарея", "Аккумулятор / батарея", "Battery"};
    // The plain subject of power; a failure of it has its own label, eventKindPowerFault.
    static constexpr Text eventKindPower{"Питание", "Қоректену", "Power"};
    // Connection in general. A hub that is offline and interference on the link are worded
    // separately below.
    static constexpr Text eventKindConnection{"Связь", "Байланыс", "Connection"};
    static constexpr Text eventKindTamper{"Вскрытие", "Корпусты ашу", "Tamper"};
    static constexpr Text eventKindMotion{"Движение", "Қозғалыс", "Motion"};
    static constexpr Text eventKindSecurityZone{"Охранная зона", "Күзет аймағы", "Security zone"};
    static constexpr Text eventKindDoor{"Дверь / вход", "Есік / кіреберіс", "Door / entry"};
    static constexpr Text eventKindAlarm{"Тревога", "Дабыл", "Alarm"};
    static constexpr Text eventKindDuress{"Снятие под принуждением", "Мәжбүрлеп күзеттен алу",
                                          "Duress disarm"};
    static constexpr Text eventKindIntrusion{"Проникновение", "Ену", "Intrusion"};
    static constexpr Text eventKindHubOffline{"Хаб не в сети", "Хаб желіде емес", "Hub offline"};
    static constexpr Text eventKindPowerFault{"Неисправность питания", "Қоректену ақауы",
                                              "Power fault"};
    static constexpr Text eventKindNetworkFault{"Помеха / канал связи", "Кедергі / байланыс арнасы",
                                                "Interference / link fault"};
    static constexpr Text eventKindDeviceFault{"Неисправность устройства", "Құрылғы ақауы",
                                               "Device fault"};
    // Says that the code is absent, whereas eventKindGeneric says nothing about the event beyond
    // its being one.
    static constexpr Text eventKindUnknownCode{"Событие без кода", "Кодсыз оқиға",
                                               "Event without a code"};
    static constexpr Text eventKindGeneric{"Событие", "Оқиға", "Event"};
};

} // namespace zt
