/*
 * Provides the security company tab with its contact captions, the states of monitoring and the
 * sentence for an object that no company services. They are constants without state, each in
 * Russian, Kazakh and English order.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The security company tab of the object card.
struct SecurityCompanyTexts
{
    // A full statement about the object rather than a caption, so it stands by itself and needs no
    // value beside it.
    static constexpr Text notServiced{"Объект не обслуживается охранной компанией",
                                      "Нысанға күзет компаниясы қызмет көрсетпейді",
                                      "The object is not serviced by a security company"};
    static constexpr Text consolePhones{"Пульт охраны ПЦН", "ОБП күзет пульті",
                                        "CMS security console"};
    static constexpr Text companyPhone{"Телефон компании", "Компания телефоны", "Company phone"};
    static constexpr Text companyWebsite{"Сайт компании", "Компания сайты", "Company website"};
    static constexpr Text email{"Электронная почта", "Электрондық пошта", "Email"};
    // The first of the state phrases, which describe how the object stands with the company, not
    // the company itself. They carry no placeholder, so a date or a name would have to be shown
    // separately.
    static constexpr Text pendingApproval{"Ожидает подтверждения", "Растауды күтуде",
                                          "Pending confirmation"};
    static constexpr Text active{"Активный мониторинг", "Белсенді мониторинг", "Active monitoring"};
    static constexpr Text pendingRemoval{"Ожидает снятия", "Алуды күтуде", "Pending removal"};
    static constexpr Text pendingDeletion{"Ожидает удаления", "Жоюды күтуде", "Pending removal"};
};

} // namespace zt
