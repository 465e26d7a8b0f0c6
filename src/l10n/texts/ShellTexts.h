#pragma once

#include "l10n/Text.h"

namespace zt {

// The navigation shell: section labels, account menu, tray menu, version label.
struct ShellTexts
{
    static constexpr Text appTitle{"Zorvel Travik", "Zorvel Travik", "Zorvel Travik"};

    // Section labels, in the order of AppArea.
    static constexpr Text areaMonitoring{"Мониторинг", "Мониторинг", "Monitoring"};
    static constexpr Text areaJournal{"События", "Оқиғалар", "Events"};
    static constexpr Text areaObjects{"Объекты", "Нысандар", "Objects"};
    static constexpr Text areaTrash{"Корзина", "Себет", "Trash"};
    static constexpr Text areaCompany{"О компании", "Компания туралы", "Company"};
    static constexpr Text areaTickets{"Обращения", "Өтініштер", "Support"};
    static constexpr Text areaMap{"Карта", "Карта", "Map"};
    static constexpr Text areaRelay{"Интеграция", "Интеграция", "Integration"};

    static constexpr Text trayShow{"Открыть пульт", "Пультті ашу", "Open the console"};
    static constexpr Text trayQuit{"Выйти", "Шығу", "Quit"};

    // The close dialog. Russian and Kazakh ask to "exit" in the words the sign-out confirmation
    // uses; English needs its own verb, as the dialog quits the console rather than signing out.
    static constexpr Text closeQuestion{"Вы уверены, что хотите выйти?",
                                        "Шынымен шыққыңыз келе ме?",
                                        "Are you sure you want to quit the console?"};
    static constexpr Text trayNote{"Свернутый в трей пульт продолжает принимать тревоги",
                                   "Науаға жиналған пульт дабылдарды қабылдауды жалғастырады",
                                   "Minimized to the tray, the console keeps receiving alarms"};
    static constexpr Text quitApplication{"Выйти из приложения", "Қолданбадан шығу",
                                          "Quit the application"};
    static constexpr Text minimizeToTray{"Свернуть в трей", "Науаға жинау", "Minimize to tray"};

    static constexpr Text pageNotFound{"Страница не найдена", "Бет табылмады", "Page not found"};
    static constexpr Text tooManyRedirects{"Слишком много перенаправлений",
                                           "Қайта бағыттау тым көп", "Too many redirects"};

    // Joined as prefix + version + " (" + build + ")".
    static constexpr Text versionPrefix{"Версия ", "Нұсқа ", "Version "};

    // The account menu. Its "Company" row reads areaCompany.
    static constexpr Text accountHeading{"АККАУНТ", "ТІРКЕЛГІ", "ACCOUNT"};
    static constexpr Text unnamedUser{"Пользователь", "Пайдаланушы", "User"};
    static constexpr Text myCompanies{"МОИ КОМПАНИИ", "МЕНІҢ КОМПАНИЯЛАРЫМ", "MY COMPANIES"};
    static constexpr Text scaleWithWindow{
        "Масштаб по размеру окна", "Терезе өлшеміне қарай масштаб", "Scale with window size"};
    static constexpr Text deviceNotifications{"Уведомления устройств", "Құрылғы хабарламалары",
                                              "Device notifications"};
    static constexpr Text signOut{"Выйти", "Шығу", "Sign out"};
    // The account menu's entry and the title of the dialog it opens.
    static constexpr Text createCompany{"Создать компанию", "Компания құру", "Create company"};
    static constexpr Text profileSettings{"Настройки профиля", "Профиль баптаулары",
                                          "Profile settings"};
    static constexpr Text accountMenu{"Меню аккаунта", "Тіркелгі мәзірі", "Account menu"};

    // The tooltip of the language picker and the account menu's language row.
    static constexpr Text language{"Язык", "Тіл", "Language"};

    // The account menu's zoom row. The minus of the zoom-out tooltip is U+2212, the sign the
    // key shows, not a hyphen.
    static constexpr Text zoom{"Масштаб", "Масштаб", "Zoom"};
    static constexpr Text zoomOut{"Уменьшить (Ctrl \u2212)", "Кішірейту (Ctrl \u2212)",
                                  "Zoom out (Ctrl \u2212)"};
    static constexpr Text zoomReset{"Сбросить до 100% (Ctrl 0)", "100%-ға қайтару (Ctrl 0)",
                                    "Reset to 100% (Ctrl 0)"};
    static constexpr Text zoomIn{"Увеличить (Ctrl +)", "Үлкейту (Ctrl +)", "Zoom in (Ctrl +)"};

    // Desktop notifications: what a click on one does, for the desktops that name it, and what
    // a notification the desktop refused tells.
    static constexpr Text notificationOpen{"Открыть", "Ашу", "Open"};
    static constexpr Text notificationsUnavailable{"Уведомления рабочего стола недоступны",
                                                   "Жұмыс үстелінің хабарламалары қолжетімсіз",
                                                   "Desktop notifications are unavailable"};
};

} // namespace zt
