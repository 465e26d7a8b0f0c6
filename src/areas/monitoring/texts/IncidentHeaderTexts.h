/*
 * Supplies fixed phrases for an incident's timers and device commands, each Text listing Russian,
 * Kazakh and English in that order, with no state and no code that chooses between them.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The top of an incident's panel: the object's facts, its timers, and the commands the
// operator sends to the object's device.
struct IncidentHeaderTexts
{
    static constexpr Text objectCommands{"Команды объекта", "Нысан командалары", "Object commands"};
    // The colon and the trailing space belong to the phrase in all three languages, so that a
    // value can follow it directly, as in "Waiting: 05:12"; without the space the two would run
    // together.
    static constexpr Text waiting{"Ожидание: ", "Күту: ", "Waiting: "};
    static constexpr Text inProgress{"В работе: ", "Жұмыста: ", "In progress: "};

    static constexpr Text description{"Описания", "Сипаттама", "Description"};

    static constexpr Text control{"Управление", "Басқару", "Control"};
    static constexpr Text deviceCommands{"КОМАНДЫ УСТРОЙСТВА", "ҚҰРЫЛҒЫ КОМАНДАЛАРЫ",
                                         "DEVICE COMMANDS"};
    static constexpr Text close{"Закрыть", "Жабу", "Close"};
    static constexpr Text commandSyncTime{"Синхр. время", "Уақытты синхр.", "Sync time"};
    static constexpr Text commandAlarmReset{"Сброс тревоги", "Дабылды тастау", "Alarm reset"};
    static constexpr Text commandReboot{"Перезагрузка", "Қайта қосу", "Reboot"};

    // Kept apart from commandFailed: here there is nothing to send a command to, there the sending
    // itself did not work.
    static constexpr Text noDeviceToControl{"Нет устройства для управления.",
                                            "Басқаратын құрылғы жоқ.",
                                            "There is no device to control."};
    static constexpr Text commandSent{"Команда отправлена.", "Команда жіберілді.", "Command sent."};
    static constexpr Text commandFailed{"Не удалось отправить команду.",
                                        "Команданы жіберу мүмкін болмады.",
                                        "Could not send the command."};
};

} // namespace zt
