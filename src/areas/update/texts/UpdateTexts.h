#pragma once

#include "l10n/Text.h"

namespace zt {

// The update's own texts: why a download or its folder failed.
struct UpdateTexts
{
    static constexpr Text downloadEmpty{"Скачанный файл пуст", "Жүктелген файл бос",
                                        "The downloaded file is empty"};
    // %1 the manifest's digest as given, %2 the file's.
    static constexpr Text checksumMismatch{
        "Контрольная сумма не совпала (ожидалась %1, получена %2)",
        "Бақылау сомасы сәйкес келмеді (күтілгені %1, алынғаны %2)",
        "Checksum mismatch (expected %1, got %2)"};
    static constexpr Text downloadMissing{"Скачанный файл не найден", "Жүктелген файл табылмады",
                                          "The downloaded file is missing"};
    static constexpr Text downloadTooLarge{"Скачанный файл больше допустимого",
                                           "Жүктелген файл рұқсат етілгеннен үлкен",
                                           "The downloaded file is larger than allowed"};
    static constexpr Text downloadCutShort{"Загрузка оборвалась до конца файла",
                                           "Жүктеу файлдың соңына дейін үзілді",
                                           "The download broke off before the end of the file"};
    static constexpr Text downloadFailed{"Не удалось скачать установщик",
                                         "Орнатқышты жүктеп алу мүмкін болмады",
                                         "Could not download the installer"};
    static constexpr Text downloadCancelled{"Загрузка отменена", "Жүктеу тоқтатылды",
                                            "The download was cancelled"};
    static constexpr Text downloadAddressRefused{"Адрес установщика не разрешён",
                                                 "Орнатқыштың мекенжайына рұқсат жоқ",
                                                 "The installer's address is not allowed"};
    // %1 the file's path.
    static constexpr Text fileNotWritable{"Не удалось записать файл обновления %1",
                                          "Жаңарту файлын жазу мүмкін болмады: %1",
                                          "Could not write the update file %1"};
    static constexpr Text fileNotReadable{"Не удалось прочитать файл обновления %1",
                                          "Жаңарту файлын оқу мүмкін болмады: %1",
                                          "Could not read the update file %1"};
    // %1 the folder's path.
    static constexpr Text folderNotMade{"Не удалось создать папку обновления %1",
                                        "Жаңарту қалтасын жасау мүмкін болмады: %1",
                                        "Could not create the update folder %1"};
    static constexpr Text folderNotOwn{"Папка обновления %1 доступна не только вам",
                                       "%1 жаңарту қалтасы тек сізге тиесілі емес",
                                       "The update folder %1 is not yours alone"};
    static constexpr Text folderNotWritable{"Нет доступа на запись в папку обновления %1",
                                            "%1 жаңарту қалтасына жазу мүмкін емес",
                                            "The update folder %1 cannot be written"};
};

} // namespace zt
