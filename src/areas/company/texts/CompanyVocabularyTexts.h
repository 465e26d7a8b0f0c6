/*
 * Holds the names of two separate lists: first the legal forms a company can have, then the kinds
 * of business it can be. Each entry is ordered Russian, Kazakh, English. Only the wording is here;
 * nothing in it ties a name to a stored value.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The legal forms and the company types a company profile names.
struct CompanyVocabularyTexts
{
    // The short forms are the ones customary in each language, not transliterations: ТОО, ЖШС and
    // LLP.
    static constexpr Text llp{"ТОО", "ЖШС", "LLP"};
    static constexpr Text jsc{"АО", "АҚ", "JSC"};
    // English spells this form out, while Russian and Kazakh use an abbreviation.
    static constexpr Text ie{"ИП", "ЖК", "Sole trader"};
    static constexpr Text privateInstitution{"Частное учреждение", "Жеке мекеме",
                                             "Private institution"};
    static constexpr Text stateInstitution{"Государственное учреждение", "Мемлекеттік мекеме",
                                           "State institution"};
    static constexpr Text publicAssociation{"Общественное объединение", "Қоғамдық бірлестік",
                                            "Public association"};
    static constexpr Text productionCooperative{"Производственный кооператив",
                                                "Өндірістік кооператив", "Production cooperative"};
    static constexpr Text farm{"Крестьянское хозяйство", "Шаруа қожалығы", "Farm enterprise"};
    static constexpr Text branch{"Филиал", "Филиал", "Branch"};
    static constexpr Text representativeOffice{"Представительство", "Өкілдік",
                                               "Representative office"};
    // Closes the legal forms. The company types below have no such catch-all entry.
    static constexpr Text other{"Другое", "Басқа", "Other"};

    // One type for installation, monitoring and response in any combination, as "and/or" says, so
    // a company doing only one of them still fits.
    static constexpr Text securityCompany{
        "Охранная компания (установка, мониторинг, и/или реагирование)",
        "Күзет компаниясы (орнату, мониторинг және/немесе ден қою)",
        "Security company (installation, monitoring and/or response)"};
    // The brackets tell this type from reseller: wholesale only here, wholesale and retail there.
    static constexpr Text distributor{"Дистрибьютор (оптовые продажи)",
                                      "Дистрибьютор (көтерме сату)", "Distributor (wholesale)"};
    static constexpr Text reseller{"Реселлер или интернет-магазин (опт, розница)",
                                   "Реселлер немесе интернет-дүкен (көтерме, бөлшек)",
                                   "Reseller or online shop (wholesale, retail)"};
    static constexpr Text fireSafety{"Компания по пожарной безопасности",
                                     "Өрт қауіпсіздігі компаниясы", "Fire safety company"};
    // The brackets name who is meant, a business owner or a security service, which separates this
    // type from endUser below.
    static constexpr Text corporateClient{
        "Корпоративный клиент (владелец бизнеса, служба безопасности)",
        "Корпоративтік клиент (бизнес иесі, қауіпсіздік қызметі)",
        "Corporate client (business owner, security service)"};
    // Joins two occupations, integrator and consultant, in a single type.
    static constexpr Text systemIntegrator{"Системный интегратор или консультант по безопасности",
                                           "Жүйелік интегратор немесе қауіпсіздік бойынша кеңесші",
                                           "System integrator or security consultant"};
    static constexpr Text endUser{"Конечный пользователь", "Соңғы пайдаланушы", "End user"};
};

} // namespace zt
