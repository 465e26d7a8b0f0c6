/*
 * Gives the photo part of an object's card its phrases: categories, upload and delete results, the
 * confirmation, the upload form and the viewer. Each is a constant in Russian, Kazakh and English
 * order. Two of them lead into a value, imageLoadFailed and typePrefix, and they differ in whether
 * the space before that value is already included.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The photos of an object's card.
struct ObjectPhotoTexts
{
    static constexpr Text categoryLayout{"Схема", "Схема", "Layout"};
    static constexpr Text categoryOther{"Прочее", "Басқа", "Other"};
    static constexpr Text allPhotos{"Все", "Барлығы", "All"};
    static constexpr Text uploaded{"Фото загружено.", "Фото жүктелді.", "Photo uploaded."};
    static constexpr Text deleted{"Фото удалено.", "Фото жойылды.", "Photo deleted."};
    // The answer's HTTP status follows.
    static constexpr Text imageLoadFailed{"Не удалось загрузить изображение: HTTP ",
                                          "Суретті жүктеу мүмкін болмады: HTTP ",
                                          "Could not load the image: HTTP "};
    static constexpr Text deleteFailed{"Не удалось удалить фото", "Фотоны жою мүмкін болмады",
                                       "Could not delete the photo"};
    // Asks the question, while confirmText below states the consequence; the two are worded to be
    // read together.
    static constexpr Text confirmTitle{"Удалить фото?", "Фотоны жою керек пе?",
                                       "Delete the photo?"};
    static constexpr Text confirmText{"Фото будет удалено из объекта.", "Фото нысаннан жойылады.",
                                      "The photo will be removed from the object."};
    static constexpr Text nameLabel{"Название", "Атауы", "Name"};
    static constexpr Text typeLabel{"Тип фото", "Фото түрі", "Photo type"};
    static constexpr Text chooseFile{"Выбрать файл", "Файлды таңдау", "Choose file"};
    // Asks the operator to choose a file, whereas noPath reports that the path of a file could not
    // be obtained, so the two are not interchangeable.
    static constexpr Text noFile{"Выберите файл изображения.", "Сурет файлын таңдаңыз.",
                                 "Choose an image file."};
    static constexpr Text noPath{"Не удалось получить путь к файлу.",
                                 "Файл жолын алу мүмкін болмады.", "Could not get the file path."};
    // The limit of 10 MB is plain text in each language and is not derived from a constant, so a
    // change of the limit means editing the three strings by hand.
    static constexpr Text tooLarge{"Размер файла не должен превышать 10 МБ.",
                                   "Файл өлшемі 10 МБ-тан аспауы керек.",
                                   "The file must not exceed 10 MB."};
    static constexpr Text viewerTitle{"Фото", "Фото", "Photos"};
    // Ends at the colon without a space, so the code that puts the type after it has to supply the
    // gap; imageLoadFailed, by contrast, ends with its own space.
    static constexpr Text typePrefix{"Тип:", "Түрі:", "Type:"};
    static constexpr Text zoomOut{"Уменьшить", "Кішірейту", "Zoom out"};
    static constexpr Text zoomIn{"Увеличить", "Үлкейту", "Zoom in"};
    static constexpr Text originalSize{"Исходный размер", "Бастапқы өлшем", "Original size"};
};

} // namespace zt
