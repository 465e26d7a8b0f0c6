/*
 * Words the rooms view of a hub and its dialogs in RoomsTexts, and the dialog for adding a device
 * in AddDeviceTexts. The phrases are constants in Russian, Kazakh and English order, and most are
 * complete. The delete and detach questions are the exception: each is split into a part before
 * and a part after the name, because the languages put the name in different places. The two parts
 * have to be used as a pair, in the same language.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// What the rooms view of a hub and its dialogs say.
struct RoomsTexts
{
    static constexpr Text noRooms{"Комнаты ещё не созданы", "Бөлмелер әлі құрылмаған",
                                  "No rooms created yet"};
    static constexpr Text createRoom{"Создать комнату", "Бөлме құру", "Create room"};
    static constexpr Text addRoom{"Добавить комнату", "Бөлме қосу", "Add room"};
    static constexpr Text searchHint{"Поиск по названию или типу",
                                     "Атауы немесе түрі бойынша іздеу", "Search by name or type"};
    static constexpr Text addDevice{"Добавить устройство", "Құрылғы қосу", "Add device"};
    // Attaching and adding are worded as two separate actions, each with its own result:
    // deviceAttached for this one, deviceAdded for addDevice.
    static constexpr Text attachDevice{"Привязать устройство", "Құрылғыны байланыстыру",
                                       "Attach device"};
    static constexpr Text noDevicesInRoom{"В этой комнате нет устройств", "Бұл бөлмеде құрылғы жоқ",
                                          "This room has no devices"};
    static constexpr Text editRoom{"Редактировать комнату", "Бөлмені өңдеу", "Edit room"};
    static constexpr Text roomName{"Название комнаты", "Бөлме атауы", "Room name"};
    // Tells of an empty name, while nameTaken tells of a duplicate, so the operator knows which of
    // the two to correct.
    static constexpr Text nameEmpty{"Название не может быть пустым", "Атауы бос бола алмайды",
                                    "The name cannot be empty"};
    static constexpr Text nameTaken{"Комната с таким названием уже существует",
                                    "Мұндай атаумен бөлме бар",
                                    "A room with this name already exists"};
    static constexpr Text deleteTitle{"Удалить комнату?", "Бөлмені жою керек пе?",
                                      "Delete the room?"};
    // Opens the quotation mark that deleteAfter closes, with the room's name placed between them
    // unspaced. For a room called Hall the parts give "Room «Hall» will be deleted."; in Kazakh
    // the sentence starts with the name, so this part is only the mark.
    static constexpr Text deleteBefore{"Комната «", "«", "Room «"};
    static constexpr Text deleteAfter{"» будет удалена.", "» бөлмесі жойылады.",
                                      "» will be deleted."};
    static constexpr Text detachTitle{"Отвязать устройство?", "Құрылғыны ажырату керек пе?",
                                      "Detach the device?"};
    // Works with detachAfter as deleteBefore does with deleteAfter: a device called Door gives
    // "Device «Door» will be detached from the room."
    static constexpr Text detachBefore{"Устройство «", "«", "Device «"};
    static constexpr Text detachAfter{"» будет отвязано от комнаты.",
                                      "» құрылғысы бөлмеден ажыратылады.",
                                      "» will be detached from the room."};
    static constexpr Text roomCreated{"Комната создана.", "Бөлме құрылды.", "Room created."};
    static constexpr Text roomSaved{"Комната сохранена.", "Бөлме сақталды.", "Room saved."};
    static constexpr Text roomDeleted{"Комната удалена.", "Бөлме жойылды.", "Room deleted."};
    static constexpr Text deviceDetached{"Устройство отвязано.", "Құрылғы ажыратылды.",
                                         "Device detached."};
    static constexpr Text deviceAttached{"Устройство привязано.", "Құрылғы байланыстырылды.",
                                         "Device attached."};
    static constexpr Text deviceAdded{"Устройство добавлено.", "Құрылғы қосылды.", "Device added."};
};

// What the add device dialog says.
struct AddDeviceTexts
{
    // The same wording as RoomsTexts::addDevice, kept as a separate constant, so renaming the
    // action means changing both.
    static constexpr Text title{"Добавить устройство", "Құрылғы қосу", "Add device"};
    static constexpr Text nameLabel{"Название", "Атауы", "Name"};
    static constexpr Text nameHint{"Введите название", "Атауын енгізіңіз", "Enter a name"};
    static constexpr Text typeLabel{"Устройство", "Құрылғы", "Device"};
    static constexpr Text typeHint{"Выберите устройство", "Құрылғыны таңдаңыз", "Select a device"};
    static constexpr Text add{"Добавить", "Қосу", "Add"};
    // Russian and Kazakh speak in the first person here, unlike ObjectInfoTexts::saving, although
    // the English is the same; merging the two would change what the operator reads.
    static constexpr Text saving{"Сохраняю…", "Сақтап жатырмын…", "Saving…"};
    static constexpr Text failed{"Не удалось добавить устройство", "Құрылғыны қосу мүмкін болмады",
                                 "Could not add the device"};
};

} // namespace zt
