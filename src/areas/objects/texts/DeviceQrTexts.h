/*
 * Carries the wording of a dialog that turns a typed or pasted device ID into a QR code and saves
 * it as an image. The phrases follow that path: introduction, field, paste, generation, download
 * and save result. Three failures are told apart before saving: an empty ID, an unreadable
 * clipboard and an ID too long to encode.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The device QR code dialog; its title is ObjectListTexts::qrDialogTitle.
struct DeviceQrTexts
{
    static constexpr Text intro{
        "Введите ID устройства, чтобы сгенерировать QR-код. Его можно отсканировать телефоном или "
        "сохранить как изображение.",
        "QR-код жасау үшін құрылғы ID енгізіңіз. Оны телефонмен сканерлеуге немесе сурет ретінде "
        "сақтауға болады.",
        "Enter the device ID to generate a QR code. It can be scanned with a phone or saved as an "
        "image."};
    static constexpr Text fieldLabel{"ID устройства", "Құрылғы ID", "Device ID"};
    // An example of the form of an ID, shown as a hint; it is not a default value.
    static constexpr Text fieldHint{"Например: 0000ABCD1234", "Мысалы: 0000ABCD1234",
                                    "For example: 0000ABCD1234"};
    static constexpr Text paste{"Вставить из буфера обмена", "Алмасу буферінен қою",
                                "Paste from clipboard"};
    // Asks for input instead of reporting an error, since nothing has been attempted yet with an
    // empty field.
    static constexpr Text emptyId{"Пожалуйста, введите ID устройства.", "Құрылғы ID енгізіңіз.",
                                  "Please enter the device ID."};
    // Concerns reading the clipboard, not its contents, so the user can still type the ID by hand.
    static constexpr Text clipboardFailed{"Не удалось прочитать буфер обмена.",
                                          "Алмасу буферін оқу мүмкін болмады.",
                                          "Could not read the clipboard."};
    // Names the PNG format, so the label has to change if the saved image format does.
    static constexpr Text download{"Скачать PNG", "PNG жүктеу", "Download PNG"};
    static constexpr Text saveTitle{"Сохранить QR-код", "QR-кодты сақтау", "Save QR code"};
    static constexpr Text saved{"QR-код сохранён.", "QR-код сақталды.", "QR code saved."};
    static constexpr Text saveFailed{"Не удалось сохранить QR.", "QR сақтау мүмкін болмады.",
                                     "Could not save the QR code."};
    static constexpr Text generate{"Сгенерировать", "Жасау", "Generate"};
    // Where the ID is too long for a code on screen.
    static constexpr Text tooLong{"ID слишком длинный для QR-кода.", "ID QR-код үшін тым ұзын.",
                                  "The ID is too long for a QR code."};
};

} // namespace zt
