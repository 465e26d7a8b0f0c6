/*
 * Holds the wording for the backlight settings as constants, each in Russian, Kazakh and English,
 * in that order. The order is by position alone, so a swapped pair would compile and show the
 * wrong language. The constants are static constexpr, so they are used without an instance and
 * need no initialisation at start-up. They fall into swatch names, outcome messages, explanations
 * of the modes and colours, and labels for the picker.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The backlight section, its swatches and the custom colour picker.
struct BacklightTexts
{
    // The swatch names. The legend below uses the same words for amber and green in each language,
    // so renaming a colour here calls for the same change there.
    static constexpr Text coldWhite{"Холодный белый", "Салқын ақ", "Cold white"};
    static constexpr Text warmWhite{"Тёплый белый", "Жылы ақ", "Warm white"};
    static constexpr Text amber{"Оранжевый", "Қызғылт сары", "Amber"};
    static constexpr Text green{"Зелёный", "Жасыл", "Green"};
    // Close to pickerTitle but not the same: the Kazakh wording differs between the two, so they
    // cannot be merged into one constant.
    static constexpr Text custom{"Свой цвет", "Өз түсім", "Custom"};

    static constexpr Text loadFailed{"Не удалось загрузить настройку подсветки",
                                     "Жарықтандыру параметрін жүктеу мүмкін болмады",
                                     "Failed to load the backlight setting"};
    static constexpr Text updated{"Подсветка обновлена", "Жарықтандыру жаңартылды",
                                  "Backlight updated"};
    // Separate from the success text, so that picking the current colour is not reported as an
    // update.
    static constexpr Text alreadySet{"Этот цвет уже задан на приборе",
                                     "Бұл түс аспапта бұрыннан берілген",
                                     "This colour is already set on the device"};
    // Asks the user to repeat the action, unlike changeFailed, which only states that the change
    // did not go through.
    static constexpr Text saveRetry{"Не удалось сохранить настройку, повторите",
                                    "Параметрді сақтау мүмкін болмады, қайталаңыз",
                                    "Failed to save the setting, please retry"};
    static constexpr Text authorisation{"Ошибка авторизации на приборе",
                                        "Аспапта авторизация қатесі",
                                        "Authorisation error on the device"};
    static constexpr Text deviceNotFound{"Прибор не найден", "Аспап табылмады", "Device not found"};
    // Describes a passing condition and so suggests trying later, while deviceNotFound gives no
    // such advice.
    static constexpr Text unavailable{"Прибор недоступен — попробуйте позже",
                                      "Аспап қолжетімсіз — кейінірек қайталаңыз",
                                      "Device unavailable — try again later"};
    // Names the step that lets the change go through, not just the refusal.
    static constexpr Text disarmFirst{"Снимите прибор с охраны, чтобы изменить подсветку",
                                      "Жарықтандыруды өзгерту үшін аспапты күзеттен алыңыз",
                                      "Disarm the device to change the backlight"};
    static constexpr Text changeFailed{"Не удалось изменить подсветку",
                                       "Жарықтандыруды өзгерту мүмкін болмады",
                                       "Failed to change the backlight"};

    // Neighbouring literals are joined into one string with nothing between them, so each piece
    // that continues must end with its own space. The 20 seconds are written out in all three
    // languages and have to be changed together.
    static constexpr Text about{
        "Подсветка корпуса прибора. Команда уходит на прибор и может занять до 20 секунд — "
        "дождитесь ответа.",
        "Аспап корпусының жарықтандыруы. Команда аспапқа жіберіледі және 20 секундқа дейін "
        "созылуы мүмкін — жауапты күтіңіз.",
        "Backlight of the device enclosure. The command goes to the device and may take up to 20 "
        "seconds — wait for the response."};
    // Explains why there may be no stored value to show: the setting was never changed and the
    // device uses its own defaults.
    static constexpr Text factoryValues{
        "Настройка ни разу не менялась — прибор работает на заводских значениях.",
        "Параметр бірде-бір рет өзгертілмеген — аспап зауыттық мәндермен жұмыс істейді.",
        "The setting has never been changed — the device runs on factory values."};
    static constexpr Text backlight{"Подсветка", "Жарықтандыру", "Backlight"};
    static constexpr Text autoMode{"Авто-режим", "Авто-режим", "Auto mode"};
    // Says what the colour follows in auto mode; autoControls says who sets it, which explains why
    // it cannot be picked by hand there.
    static constexpr Text followsSite{"Цвет подсветки следует за состоянием объекта.",
                                      "Жарықтандыру түсі нысанның күйіне сәйкес өзгереді.",
                                      "The backlight colour follows the state of the site."};
    static constexpr Text legendTitle{"Что означают цвета", "Түстер нені білдіреді",
                                      "What the colours mean"};
    // The four legend entries each pair a state of the site with both a colour and a movement. The
    // movement matters, because amber appears here as well as in the fault entry, and only the
    // fading or breathing tells them apart.
    static constexpr Text legendDisarmed{
        "Снят с охраны, без неисправностей — зелёный плавно переходит в оранжевый",
        "Күзеттен алынған, ақаусыз — жасыл біртіндеп қызғылт сарыға ауысады",
        "Disarmed, no faults — green fading smoothly into amber"};
    static constexpr Text legendArmed{"На охране — ровный зелёный", "Күзетте — тұрақты жасыл",
                                      "Armed — steady green"};
    static constexpr Text legendFault{"Неисправность — оранжевый, медленно «дышит»",
                                      "Ақау — қызғылт сары, баяу «тыныстайды»",
                                      "Fault — amber, slowly breathing"};
    static constexpr Text legendAlarm{"Тревога или пожар — красный стробоскоп",
                                      "Дабыл немесе өрт — қызыл стробоскоп",
                                      "Alarm or fire — red strobe"};
    static constexpr Text colour{"Цвет", "Түс", "Colour"};
    // Tells the user that the swatch itself opens the way to editing a colour that is already set.
    static constexpr Text customIsSet{"Задан свой цвет — нажмите на образец, чтобы изменить его.",
                                      "Өз түсіңіз берілген — өзгерту үшін үлгіні басыңыз.",
                                      "A custom colour is set — tap the swatch to change it."};
    static constexpr Text autoControls{"В авто-режиме цветом управляет прибор.",
                                       "Авто-режимде түсті аспап басқарады.",
                                       "In auto mode the colour is controlled by the device."};
    static constexpr Text brightness{"Яркость", "Жарықтық", "Brightness"};
    static constexpr Text level{"Уровень", "Деңгей", "Level"};
    // In lower case in all three languages, unlike the labels around it, so it reads as a value
    // and not as a heading.
    static constexpr Text notSet{"не задано", "берілмеген", "not set"};
    // Carries two separate facts: the advised 20–40 % for sites on backup power, and that in auto
    // mode the value is an upper limit for the effects rather than a fixed level.
    static constexpr Text brightnessNote{
        "Яркость — это потребляемый ток: для объектов на резервном питании рекомендуется 20–40 %. "
        "В авто-режиме значение ограничивает яркость эффектов.",
        "Жарықтық — бұл тұтынылатын ток: резервтік қуаттағы нысандар үшін 20–40 % ұсынылады. "
        "Авто-режимде мән эффектілердің жарықтығын шектейді.",
        "Brightness means current draw: for sites on backup power 20–40 % is recommended. In auto "
        "mode the value caps the brightness of the effects."};
    // Prepares the user for a dark backlight during a mains failure, which is not a lost setting.
    // The delay of about 30 seconds is repeated in each language and must stay the same in all of
    // them.
    static constexpr Text batteryNote{
        "При питании от аккумулятора (сеть пропала) подсветка гаснет независимо от настройки и "
        "возвращается примерно через 30 секунд после восстановления сети. Настройка сохраняется "
        "после перезагрузки прибора и обновления прошивки.",
        "Аккумулятордан қуаттанғанда (желі жоғалғанда) жарықтандыру параметрге қарамастан сөнеді "
        "және желі қалпына келгеннен кейін шамамен 30 секундтан соң қайта жанады. Параметр аспап "
        "қайта жүктелгенде және микробағдарлама жаңартылғанда сақталады.",
        "On battery power (mains lost) the backlight goes off regardless of the setting and comes "
        "back about 30 seconds after mains is restored. The setting survives a device reboot and a "
        "firmware update."};
    // The trailing space is part of the text in every language, so that whatever is appended does
    // not run into the word.
    static constexpr Text changed{"Изменено ", "Өзгертілді ", "Changed "};

    // The custom colour picker.
    static constexpr Text pickerTitle{"Свой цвет", "Өз түсі", "Custom colour"};
    static constexpr Text hue{"Оттенок", "Реңк", "Hue"};
    static constexpr Text red{"Красный", "Қызыл", "Red"};
    // Reads the same as the green swatch in all three languages but names a colour channel, so
    // either one can be reworded without touching the other.
    static constexpr Text greenChannel{"Зелёный", "Жасыл", "Green"};
    static constexpr Text blue{"Синий", "Көк", "Blue"};
    static constexpr Text apply{"Применить", "Қолдану", "Apply"};
};

} // namespace zt
