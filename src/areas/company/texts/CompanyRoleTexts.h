/*
 * Holds the display names of a company's roles. It contains only the words, not the codes they
 * stand for, and each entry is ordered Russian, Kazakh, English.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The built-in labels of the company's role codes.
struct CompanyRoleTexts
{
    static constexpr Text owner{"Владелец компании", "Компания иесі", "Company owner"};
    // The abbreviation differs by language: ПЦН, ОБП and CMS. engineerPcn uses the same three, so
    // change them together.
    static constexpr Text headOfPcn{"Руководитель ПЦН", "ОБП жетекшісі", "Head of CMS"};
    static constexpr Text engineerPcn{"Инженер ПЦН", "ОБП инженері", "CMS engineer"};
    static constexpr Text headOfInstallation{"Руководитель монтажа", "Монтаж жетекшісі",
                                             "Head of installation"};
    static constexpr Text installationEngineer{"Инженер монтажа", "Монтаж инженері",
                                               "Installation engineer"};
    static constexpr Text headOfOperators{"Руководитель операторов", "Операторлар жетекшісі",
                                          "Head of operators"};
    // The trailing underscore is needed because operator is a C++ keyword.
    static constexpr Text operator_{"Оператор", "Оператор", "Operator"};
    static constexpr Text readonlyOperator{"Оператор (только просмотр)", "Оператор (тек қарау)",
                                           "Operator (read-only)"};
    // Abbreviated in Russian and Kazakh but written out in English.
    static constexpr Text gbr{"ГБР", "ЖШТ", "Response team"};
};

} // namespace zt
