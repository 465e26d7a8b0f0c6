/*
 * Wording for setting how often the server polls a device and for showing whether the device has
 * taken the setting over. Saving and applying are separate steps: a value can be stored while the
 * device has yet to confirm it, or after the device has rejected it. The texts therefore come in
 * two sets, messages about the save itself and state words for what happened on the device
 * afterwards.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// What the poll interval section says.
struct PollTexts
{
    static constexpr Text loadFailed{"Не удалось загрузить настройку опроса",
                                     "Сұрау параметрін жүктеу мүмкін болмады",
                                     "Failed to load the polling setting"};
    static constexpr Text saveFailed{"Не удалось сохранить настройку опроса",
                                     "Сұрау параметрін сақтау мүмкін болмады",
                                     "Failed to save the polling setting"};
    // For missing permissions, where trying again does not help; saveFailed covers the general
    // failure.
    static constexpr Text saveRefused{"Недостаточно прав для изменения настройки",
                                      "Параметрді өзгертуге құқық жеткіліксіз",
                                      "Not enough permissions to change the setting"};
    static constexpr Text saved{"Настройка опроса сохранена", "Сұрау параметрі сақталды",
                                "Polling setting saved"};
    // Not yet a full success: the value is stored, but the device is still applying it.
    static constexpr Text savedPending{"Сохранено, применяется на приборе",
                                       "Сақталды, аспапта қолданылуда",
                                       "Saved, applying on the device"};
    // The save went through and the device then refused the value, so the user is sent to an
    // engineer and not asked to retry.
    static constexpr Text savedRejected{"Прибор отклонил настройку — обратитесь к инженеру",
                                        "Аспап параметрді қабылдамады — инженерге хабарласыңыз",
                                        "The device rejected the setting — contact an engineer"};

    // The limits are typed into the prose of all three languages. If the accepted range changes,
    // 15 and 600 must be edited by hand in each of them.
    static constexpr Text intro{
        "Сервер опрашивает прибор с этим интервалом и сообщает только тогда, когда прибор "
        "перестаёт отвечать. Диапазон 15–600 секунд.",
        "Сервер аспапты осы аралықпен сұрайды және аспап жауап беруді тоқтатқанда ғана хабарлайды. "
        "Ауқым 15–600 секунд.",
        "The server polls the device at this interval and notifies you only if the device stops "
        "responding. Range 15–600 seconds."};
    static constexpr Text managedByEngineer{
        "Настройку ведёт закреплённый инженер — изменение недоступно.",
        "Параметрді бекітілген инженер жүргізеді — өзгерту қолжетімсіз.",
        "This setting is managed by the assigned engineer — changes are unavailable."};
    static constexpr Text pollingEnabled{"Опрос включён", "Сұрау қосулы", "Polling enabled"};
    static constexpr Text pollingInterval{"Интервал опроса", "Сұрау аралығы", "Polling interval"};
    // A number of seconds: %1 is the number.
    static constexpr Text seconds{"%1 с", "%1 с", "%1 s"};

    static constexpr Text appliedOnDevice{"Применение на приборе", "Аспапта қолданылуы",
                                          "Applied on the device"};
    // Requested and applied are two different values and may disagree until the device confirms.
    // With 60 requested and 300 applied, the device is still polled every 300 seconds, which is
    // what previousPeriod explains.
    static constexpr Text requested{"Задано", "Берілген", "Requested"};
    static constexpr Text applied{"Применено", "Қолданылды", "Applied"};
    static constexpr Text state{"Состояние", "Күйі", "State"};
    static constexpr Text lastResponse{"Последний отклик", "Соңғы жауап", "Last response"};
    // Starts in lower case, unlike the state words applying and rejected that follow.
    static constexpr Text notConfirmed{"не подтверждено", "расталмаған", "not confirmed"};
    static constexpr Text applying{"Применяется…", "Қолданылуда…", "Applying…"};
    // The short state form of savedRejected; the two are worded separately, so keep their meaning
    // in step.
    static constexpr Text rejected{"Прибор отклонил — нужен инженер",
                                   "Аспап қабылдамады — инженер қажет",
                                   "The device rejected it — an engineer is required"};
    static constexpr Text previousPeriod{
        "Прибор пока опрашивается с прежним периодом. Подтверждение придёт, когда прибор выйдет "
        "на связь.",
        "Аспап әзірге бұрынғы кезеңмен сұралуда. Растау аспап байланысқа шыққанда келеді.",
        "The device still polls with the previous period. Confirmation arrives once the device "
        "is back online."};
};

} // namespace zt
