/*
 * Holds the wording of the company's monitoring page as compile-time constants, in the order
 * Russian, Kazakh, English. Long texts are split into adjacent literals, which the compiler joins.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The company's monitoring page.
struct CompanyMonitoringTexts
{
    static constexpr Text title{"Мониторинг", "Мониторинг", "Monitoring"};
    static constexpr Text vestaDesktop{"Обработка инцидентов через Vesta Desktop",
                                       "Инциденттерді Vesta Desktop арқылы өңдеу",
                                       "Incident handling via Vesta Desktop"};
    // Only a comma separates the languages; pieces without one between them form a single text.
    // Each piece that continues must end in a blank, or two words run together.
    static constexpr Text vestaDesktopHint{
        "Если включено, компания может обрабатывать события объектов прямо в приложении Vesta "
        "Desktop",
        "Қосулы болса, компания нысан оқиғаларын тікелей Vesta Desktop қолданбасында өңдей алады",
        "When enabled, the company can handle object events directly in the Vesta Desktop "
        "application"};
    static constexpr Text incidentHandling{"ОБРАБОТКА ИНЦИДЕНТОВ", "ИНЦИДЕНТТЕРДІ ӨҢДЕУ",
                                           "INCIDENT HANDLING"};
    static constexpr Text rulesHint{
        "Управляйте инцидентами внутри компании. Можно включать и выключать инциденты для целого "
        "раздела или для отдельных событий.",
        "Компания ішіндегі инциденттерді басқарыңыз. Инциденттерді бүкіл бөлім үшін немесе жеке "
        "оқиғалар үшін қосуға және өшіруге болады.",
        "Manage incidents within the company. You can enable and disable incidents for a whole "
        "section or for individual events."};
    // In English this equals AlarmSoundTexts::volumeCaption, but the Russian and Kazakh texts
    // differ, so one cannot stand in for the other.
    static constexpr Text alertSoundCaption{
        "ЗВУК ОПОВЕЩЕНИЯ ОБ ИНЦИДЕНТЕ", "ИНЦИДЕНТ ТУРАЛЫ ХАБАРЛАМА ДЫБЫСЫ", "INCIDENT ALERT SOUND"};
    static constexpr Text customSoundsSubtitle{
        "Добавьте своё аудио и используйте его вместо системных звуков",
        "Өз аудиоңызды қосып, оны жүйелік дыбыстардың орнына пайдаланыңыз",
        "Add your own audio and use it instead of the system sounds"};
    // Names no number of own sounds, unlike AlarmSoundTexts::customSoundsHint, so it stays right
    // when that limit changes.
    static constexpr Text soundHint{
        "Звук общий для всех инцидентов. Выберите один из системных звуков или загрузите свой.",
        "Дыбыс барлық инциденттерге ортақ. Жүйелік дыбыстардың бірін таңдаңыз немесе өзіңіздікін "
        "жүктеңіз.",
        "The sound is shared by all incidents. Pick one of the system sounds or upload your own."};
};

} // namespace zt
