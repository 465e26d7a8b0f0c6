/*
 * Holds the phrases of the location picker, from its title and map actions to the address field
 * and the result of a save. They are constants without state, each in Russian, Kazakh and English
 * order. The two results, saved and saveFailed, are full sentences with their full stops included,
 * so nothing needs to be added to them.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The object location picker and what its save answers.
struct ObjectLocationTexts
{
    static constexpr Text title{"Местоположение объекта", "Нысанның орналасқан жері",
                                "Object location"};
    static constexpr Text city{"Город", "Қала", "City"};
    static constexpr Text myLocation{"Моё местоположение", "Менің орналасқан жерім", "My location"};
    // Joins the problem to the way out of it: when the position cannot be had, the operator is
    // told to pick a city instead.
    static constexpr Text unavailable{"Местоположение недоступно — выберите город",
                                      "Орналасқан жер қолжетімсіз — қаланы таңдаңыз",
                                      "Location unavailable — pick a city"};
    static constexpr Text centreOnMarker{"Центрировать на маркере", "Маркерге ортаға келтіру",
                                         "Centre on the marker"};
    // The bracketed remark tells the operator that the label may be changed by hand, and has to go
    // if the field ever becomes read-only.
    static constexpr Text addressCaption{"Название адреса (можно редактировать)",
                                         "Мекенжай атауы (өңдеуге болады)",
                                         "Address label (editable)"};
    static constexpr Text addressHint{"Введите точный адрес...", "Нақты мекенжайды енгізіңіз...",
                                      "Enter the exact address..."};
    static constexpr Text save{"Сохранить локацию", "Локацияны сақтау", "Save location"};
    static constexpr Text saved{"Местоположение обновлено.", "Орналасуы жаңартылды.",
                                "Location updated."};
    static constexpr Text saveFailed{"Не удалось сохранить локацию.",
                                     "Орналасуын сақтау мүмкін болмады.",
                                     "Could not save the location."};
};

} // namespace zt
