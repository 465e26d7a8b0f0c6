/*
 * Fixed wording for panels that show a device's details, a room's devices and photos. Each entry
 * holds Russian, Kazakh and English text in that order, and the caller joins a caption with its
 * value. Several values look alike in one language and differ in another, so an entry has to be
 * picked by its meaning and not by its English text.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// What the device, room and photo panels of the object card say.
struct DevicePanelTexts
{
    // A device whose list entry carries neither a name nor an id.
    static constexpr Text unknownDevice{"Неизвестное устройство", "Белгісіз құрылғы",
                                        "Unknown device"};
    static constexpr Text sensor{"Датчик", "Датчик", "Sensor"};
    static constexpr Text copied{"Скопировано.", "Көшірілді.", "Copied."};
    // The same in every language: the service's own term.
    static constexpr Text deviceId{"Device ID", "Device ID", "Device ID"};
    static constexpr Text name{"Название", "Атауы", "Name"};
    static constexpr Text status{"Статус", "Күй", "Status"};
    // Goes with the general status. connectionOnline and connectionOffline read the same in
    // English but differ in Russian and Kazakh, so replacing one pair with the other would change
    // what those users see.
    static constexpr Text online{"Онлайн", "Онлайн", "Online"};
    static constexpr Text offline{"Оффлайн", "Офлайн", "Offline"};
    static constexpr Text number{"Номер", "Нөмірі", "Number"};
    static constexpr Text typeModel{"Тип / модель", "Түрі / моделі", "Type / model"};
    static constexpr Text charge{"Заряд", "Заряд", "Charge"};
    static constexpr Text owner{"Владелец", "Иесі", "Owner"};
    static constexpr Text lastSync{"Последняя синхронизация", "Соңғы синхрондау", "Last sync"};
    static constexpr Text temperature{"Температура", "Температура", "Temperature"};
    static constexpr Text signalLevel{"Уровень сигнала Jeweller", "Jeweller сигнал деңгейі",
                                      "Jeweller signal level"};
    static constexpr Text channelConnection{"Соединение по каналу Jeweller",
                                            "Jeweller арнасы бойынша байланыс",
                                            "Jeweller channel connection"};
    static constexpr Text connectionOnline{"В сети", "Желіде", "Online"};
    static constexpr Text connectionOffline{"Не в сети", "Желіде емес", "Offline"};
    static constexpr Text batteryLevel{"Заряд батареи", "Батарея заряды", "Battery level"};
    // The Russian and Kazakh captions name the housing, not the tamper event, which is why the
    // values are open and closed: the row tells whether the case is open.
    static constexpr Text tamper{"Корпус", "Корпус", "Tamper"};
    static constexpr Text open{"Открыто", "Ашық", "Open"};
    static constexpr Text closed{"Закрыто", "Жабық", "Closed"};
    static constexpr Text externalPower{"Внешнее питание", "Сыртқы қоректену", "External power"};
    // A value for external power, together with disconnected. It describes a supply being plugged
    // in, so it is not a substitute for connectionOnline.
    static constexpr Text connected{"Подключено", "Қосылған", "Connected"};
    static constexpr Text disconnected{"Отключено", "Ажыратылған", "Disconnected"};
    static constexpr Text alarmVolume{"Громкость сигнала тревоги", "Дабыл сигналының қаттылығы",
                                      "Alarm volume"};
    static constexpr Text alarmDuration{"Длительность тревоги", "Дабыл ұзақтығы", "Alarm duration"};
    // Follows a number, hence the leading space: 5 gives "5 dev.". The abbreviation also avoids
    // plural forms, which in Russian differ for 1, 2 and 5, so one string fits any count.
    static constexpr Text devicesSuffix{" устр.", " құр.", " dev."};
    static constexpr Text edit{"Редактировать", "Өңдеу", "Edit"};
    static constexpr Text remove{"Удалить", "Жою", "Delete"};
    // Names the end of a link to a room, while remove names deletion. The two must stay distinct,
    // since a detached device can still be attached again.
    static constexpr Text detachFromRoom{"Отвязать от комнаты", "Бөлмеден ажырату",
                                         "Detach from the room"};
    static constexpr Text attachExisting{"Привязать существующее устройство",
                                         "Бар құрылғыны байланыстыру", "Attach an existing device"};
    // Promises a search by name or model, while listSearchHint promises name or ID. Each hint has
    // to agree with the fields its own search compares, so they cannot share one string.
    static constexpr Text attachSearchHint{"Поиск по названию или модели...",
                                           "Атауы немесе моделі бойынша іздеу...",
                                           "Search by name or model..."};
    // Speaks of free devices only, so it does not claim that there are no devices at all;
    // noDevicesFound is the wording without that limit.
    static constexpr Text noFreeDevices{"Свободные устройства не найдены",
                                        "Бос құрылғылар табылмады", "No free devices found"};
    // The device list of the equipment tab.
    static constexpr Text listSearchHint{"Поиск по названию или ID",
                                         "Атауы немесе ID бойынша іздеу", "Search by name or ID"};
    static constexpr Text noDevicesFound{"Устройства не найдены", "Құрылғылар табылмады",
                                         "No devices found"};
    static constexpr Text noPhotos{"Фото нет", "Фото жоқ", "No photos"};
    static constexpr Text addPhoto{"Добавить фото", "Фото қосу", "Add photo"};
};

} // namespace zt
