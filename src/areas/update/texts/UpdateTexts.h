/*
 * Holds the update's wording as constants that need no instance, with Russian, Kazakh and English
 * given in that order in each text. Calling a text yields a string, into which the caller puts the
 * version, path or digest with arg(). The markers must therefore stay in all three languages, or
 * the value would be missing from the message in one of them. The banner turns its texts into
 * strings while it rebuilds, and so rebuilds on a change of language.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The update's own texts: the banner, its dialogs and the confirmation of the installation (%1
// is the version), and why a download or its folder failed.
struct UpdateTexts
{
    // The banner falls back on this in its error stage when the state carries no error text of its
    // own.
    static constexpr Text failedDefault{
        "Не удалось обновиться. Попробуйте ещё раз или скачайте установщик вручную.",
        "Жаңарту мүмкін болмады. Қайталап көріңіз немесе орнатқышты қолмен жүктеп алыңыз.",
        "Update failed. Try again or download the installer manually."};
    // The banner's line in the downloading stage, when it shows no buttons.
    static constexpr Text downloadingStatus{"Загрузка версии %1…", "%1 нұсқасы жүктелуде…",
                                            "Downloading version %1…"};
    // The bold start of the banner's line in both the idle and the ready stage; the release notes
    // follow it after a dash. Kazakh puts the version first, so it has to be placed by its marker
    // and cannot simply be appended.
    static constexpr Text offer{"Доступна новая версия %1", "%1 жаңа нұсқасы қолжетімді",
                                "New version %1 is available"};
    // The main button's label in the ready stage, where a press installs without downloading
    // again.
    static constexpr Text install{"Установить", "Орнату", "Install"};
    // The main button's label in the idle stage, where a press downloads and then installs. In the
    // error stage the same button carries the common retry text.
    static constexpr Text update{"Обновить", "Жаңарту", "Update"};
    // The second button, shown in every stage but downloading, so the manual way stays open after
    // a failure as well.
    static constexpr Text downloadManually{"Скачать вручную", "Қолмен жүктеу", "Download manually"};
    // Its button dismisses the offer through the notifier; the banner does not hide itself
    // directly.
    static constexpr Text later{"Позже", "Кейінірек", "Later"};

    // Not downloadingStatus without its ellipsis: the Kazakh wording has another form, so neither
    // can be derived from the other.
    static constexpr Text dialogTitle{"Загрузка версии %1", "%1 нұсқасын жүктеу",
                                      "Downloading version %1"};
    static constexpr Text dialogBody{"Идёт скачивание обновления. Это займёт немного времени.",
                                     "Жаңарту жүктелуде. Бұл көп уақыт алмайды.",
                                     "The update is downloading. This will not take long."};
    static constexpr Text preparing{"Подготовка…", "Дайындалуда…", "Preparing…"};

    static constexpr Text confirmTitle{"Установить обновление?", "Жаңартуды орнату керек пе?",
                                       "Install the update?"};
    // One of a pair that follows the two values of AdminPrompt. Only the last sentence differs:
    // Windows asks for a confirmation, the desktop for a password.
    static constexpr Text confirmBodyWindows{
        "Пульт закроется, установит версию %1 и запустится заново. Windows запросит подтверждение "
        "прав администратора.",
        "Пульт жабылып, %1 нұсқасын орнатады да, қайта іске қосылады. Windows әкімші құқығын "
        "растауды сұрайды.",
        "The console will close, install version %1 and restart. Windows will ask for "
        "administrator confirmation."};
    // The same on a Linux desktop, whose privilege prompt asks for the administrator's password.
    static constexpr Text confirmBodyDesktop{
        "Пульт закроется, установит версию %1 и запустится заново. Система запросит пароль "
        "администратора.",
        "Пульт жабылып, %1 нұсқасын орнатады да, қайта іске қосылады. Жүйе әкімші құпиясөзін "
        "сұрайды.",
        "The console will close, install version %1 and restart. The system will ask for the "
        "administrator's password."};
    // The installation closes the running console, hence the question about open work. It has no
    // marker and names no platform, so it fits either confirmation body.
    static constexpr Text confirmUnfinished{
        "Убедитесь, что сейчас нет незавершённой работы с инцидентами.",
        "Инциденттермен аяқталмаған жұмыс жоқ екеніне көз жеткізіңіз.",
        "Make sure no incident handling is left unfinished."};
    static constexpr Text installAndRestart{"Установить и перезапустить", "Орнату және қайта қосу",
                                            "Install and restart"};
    // A console that was not installed from the package cannot replace itself.
    static constexpr Text cannotSelfUpdate{
        "Версия %1 скачана и проверена, но этот пульт не может установить её сам: он установлен "
        "не из пакета или в системе нет запроса прав администратора. Скачайте установщик и "
        "установите его вручную.",
        "%1 нұсқасы жүктеліп, тексерілді, бірақ бұл пульт оны өзі орната алмайды: ол пакеттен "
        "орнатылмаған немесе жүйеде әкімші құқығын сұрау жоқ. Орнатқышты жүктеп алып, қолмен "
        "орнатыңыз.",
        "Version %1 is downloaded and verified, but this console cannot install it itself: it was "
        "not installed from the package, or the system has no administrator prompt. Download the "
        "installer and install it by hand."};

    // From here on come the reasons why a download, a file or the folder failed. The banner
    // escapes an error text before it shows it, so markup in these would appear as plain
    // characters.
    static constexpr Text downloadEmpty{"Скачанный файл пуст", "Жүктелген файл бос",
                                        "The downloaded file is empty"};
    // %1 the manifest's digest as given, %2 the file's.
    static constexpr Text checksumMismatch{
        "Контрольная сумма не совпала (ожидалась %1, получена %2)",
        "Бақылау сомасы сәйкес келмеді (күтілгені %1, алынғаны %2)",
        "Checksum mismatch (expected %1, got %2)"};
    // Tells an absent file from one that exists without content, for which downloadEmpty stands.
    static constexpr Text downloadMissing{"Скачанный файл не найден", "Жүктелген файл табылмады",
                                          "The downloaded file is missing"};
    static constexpr Text downloadTooLarge{"Скачанный файл больше допустимого",
                                           "Жүктелген файл рұқсат етілгеннен үлкен",
                                           "The downloaded file is larger than allowed"};
    static constexpr Text downloadCutShort{"Загрузка оборвалась до конца файла",
                                           "Жүктеу файлдың соңына дейін үзілді",
                                           "The download broke off before the end of the file"};
    // The general reason, naming no cause; the texts around it are for causes that are known.
    static constexpr Text downloadFailed{"Не удалось скачать установщик",
                                         "Орнатқышты жүктеп алу мүмкін болмады",
                                         "Could not download the installer"};
    static constexpr Text downloadCancelled{"Загрузка отменена", "Жүктеу тоқтатылды",
                                            "The download was cancelled"};
    // Has no marker, so the refused address itself is not shown to the operator.
    static constexpr Text downloadAddressRefused{"Адрес установщика не разрешён",
                                                 "Орнатқыштың мекенжайына рұқсат жоқ",
                                                 "The installer's address is not allowed"};
    // %1 the file's path.
    static constexpr Text fileNotWritable{"Не удалось записать файл обновления %1",
                                          "Жаңарту файлын жазу мүмкін болмады: %1",
                                          "Could not write the update file %1"};
    // The Kazakh text puts the path after a colon at its end, while Russian and English end with
    // the path directly.
    static constexpr Text fileNotReadable{"Не удалось прочитать файл обновления %1",
                                          "Жаңарту файлын оқу мүмкін болмады: %1",
                                          "Could not read the update file %1"};
    // %1 the folder's path.
    static constexpr Text folderNotMade{"Не удалось создать папку обновления %1",
                                        "Жаңарту қалтасын жасау мүмкін болмады: %1",
                                        "Could not create the update folder %1"};
    // One text for several findings outside Windows: a link, something that is not a folder,
    // another owner, or rights for the group or others. A folder of mode 0755 gets it, since 0755
    // masked with 0077 leaves 0055, which is not zero; one of mode 0700 leaves 0 and passes.
    static constexpr Text folderNotOwn{"Папка обновления %1 доступна не только вам",
                                       "%1 жаңарту қалтасы тек сізге тиесілі емес",
                                       "The update folder %1 is not yours alone"};
    // Given when a probe file cannot be created in the folder, so a full disk may show up under
    // this text too.
    static constexpr Text folderNotWritable{"Нет доступа на запись в папку обновления %1",
                                            "%1 жаңарту қалтасына жазу мүмкін емес",
                                            "The update folder %1 cannot be written"};
};

} // namespace zt
