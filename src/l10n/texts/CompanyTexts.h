#pragma once

#include "l10n/Text.h"

namespace zt {

// Company administration: profile, employees, roles and rights, requests, settings, policies.
struct CompanyTexts
{
    static constexpr Text grantedObjectsFailed{"Не удалось загрузить выданные объекты",
                                               "Берілген нысандарды жүктеу мүмкін болмады",
                                               "Could not load the granted objects"};
    static constexpr Text loadFailed{"Не удалось загрузить данные компании",
                                     "Компания деректерін жүктеу мүмкін болмады",
                                     "Could not load company data"};
    // The empty list of custom alert sounds, which the company's monitoring settings and the
    // alarm sound dialogs show.
    static constexpr Text customSoundsEmptyTitle{"Добавьте до 5 собственных аудиофайлов",
                                                 "5 дейін өз аудиофайлыңызды қосыңыз",
                                                 "Add up to 5 custom audio files"};
    static constexpr Text customSoundsEmptyNote{
        "Загрузите свои аудиофайлы и задайте уникальные звуки оповещения об инцидентах",
        "Өз аудиофайлдарыңызды жүктеп, инцидент туралы ерекше хабарлама дыбыстарын орнатыңыз",
        "Upload your own audio files and set unique incident alert sounds"};
    static constexpr Text addAudio{"+ Добавить аудио", "+ Аудио қосу", "+ Add audio"};
};

} // namespace zt
