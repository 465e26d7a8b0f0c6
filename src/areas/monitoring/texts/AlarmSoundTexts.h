/*
 * Holds the wording of the alarm sound settings as compile-time constants, each with its Russian,
 * Kazakh and English text in that order. A text placed out of order would still compile and show
 * in the wrong language. Limits on the number and size of files are spelled out inside the
 * sentences.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The alarm sound settings: the sound chooser, the own sounds and the alarm volume.
struct AlarmSoundTexts
{
    static constexpr Text alertSound{"Звук оповещения", "Хабарлама дыбысы", "Alert sound"};
    static constexpr Text systemSounds{"СИСТЕМНЫЕ ЗВУКИ", "ЖҮЙЕЛІК ДЫБЫСТАР", "SYSTEM SOUNDS"};
    // The same words as customSounds, but in capitals; a change of wording belongs in both.
    static constexpr Text customSoundsCaption{"ПОЛЬЗОВАТЕЛЬСКИЕ ЗВУКИ", "ПАЙДАЛАНУШЫ ДЫБЫСТАРЫ",
                                              "CUSTOM SOUNDS"};
    // The limit of 5 is written into all three languages here and again in tooManyFiles, so a new
    // limit means editing both texts.
    static constexpr Text customSoundsHint{
        "Вы можете добавить до 5 собственных звуков, если системных аудио недостаточно",
        "Жүйелік аудио жеткіліксіз болса, 5 дейін өз дыбысыңызды қоса аласыз",
        "You can add up to 5 custom sounds if the system audio is not enough"};
    static constexpr Text uploadAudio{"Загрузить аудио", "Аудио жүктеу", "Upload audio"};
    static constexpr Text soundUnavailable{"Файл звука недоступен.", "Дыбыс файлы қолжетімсіз.",
                                           "The sound file is unavailable."};
    static constexpr Text customSounds{"Пользовательские звуки", "Пайдаланушы дыбыстары",
                                       "Custom sounds"};
    static constexpr Text addAudio{"Добавить аудио", "Аудио қосу", "Add audio"};
    static constexpr Text fileNotFound{"Файл не найден", "Файл табылмады", "File not found"};
    static constexpr Text chooseAudioFile{"Выберите аудиофайл", "Аудиофайлды таңдаңыз",
                                          "Choose an audio file"};
    static constexpr Text tooManyFiles{"Можно добавить не больше 5 аудиозаписей.",
                                       "5 аудиожазбадан артық қосуға болмайды.",
                                       "You cannot add more than 5 audio files."};
    // Joined as "Added " + count + " of " + 5; Kazakh puts the limit first.
    static constexpr Text addedPrefix{"Добавлено ", " ішінен ", "Added "};
    // The blanks at the edges are part of the text, as the pieces are joined without any. With 3
    // sounds English gives "Added 3 of 5"; Kazakh, limit first, gives "5 ішінен 3 қосылды".
    static constexpr Text addedOf{" из ", " қосылды", " of "};
    // A picked file that cannot be an alarm sound.
    static constexpr Text notAudioFile{"Выберите аудиофайл MP3, WAV или OGG.",
                                       "MP3, WAV немесе OGG аудиофайлын таңдаңыз.",
                                       "Choose an MP3, WAV or OGG audio file."};
    // The size is fixed wording too, and does not follow a limit changed elsewhere.
    static constexpr Text fileTooLarge{"Аудиофайл больше 50 МБ.", "Аудиофайл 50 МБ-тан үлкен.",
                                       "The audio file is larger than 50 MB."};
    // Above the alarm volume in the account menu.
    static constexpr Text volumeCaption{"ОПОВЕЩЕНИЕ О ИНЦИДЕНТЕ", "ИНЦИДЕНТ ТУРАЛЫ ХАБАРЛАМА",
                                        "INCIDENT ALERT SOUND"};
    static constexpr Text volume{"Громкость тревоги", "Дабыл дыбысының деңгейі", "Alarm volume"};
};

} // namespace zt
