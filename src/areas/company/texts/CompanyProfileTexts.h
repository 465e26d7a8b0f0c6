/*
 * Holds the wording of a page that shows a company's details, together with the messages about
 * saving them and about changing the logo. Each entry is ordered Russian, Kazakh, English. Many
 * labels repeat those of CompanyProfileEditorTexts word for word but are separate constants, so a
 * new wording here leaves the editor's as it was.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The company's general information page and what its save and logo upload report.
struct CompanyProfileTexts
{
    static constexpr Text pageTitle{"Общие сведения", "Жалпы мәліметтер", "General information"};
    static constexpr Text companyId{"ID компании", "Компания ID", "Company ID"};
    static constexpr Text companyType{"Тип компании", "Компания түрі", "Company type"};
    // Pairs with fullName below; the editor's labels speak of a company name and a legal name
    // instead.
    static constexpr Text shortName{"Сокращенное название компании", "Компанияның қысқаша атауы",
                                    "Short company name"};
    static constexpr Text employeeCount{"Количество сотрудников", "Қызметкерлер саны",
                                        "Number of employees"};
    static constexpr Text mainEmail{"Основная почта компании", "Компанияның негізгі поштасы",
                                    "Main company email"};
    static constexpr Text registrationNumber{"Регистрационный номер компании",
                                             "Компанияның тіркеу нөмірі",
                                             "Company registration number"};
    static constexpr Text fullName{"Полное название компании", "Компанияның толық атауы",
                                   "Full company name"};
    static constexpr Text techEmail{"Техническая почта компании", "Компанияның техникалық поштасы",
                                    "Technical company email"};
    static constexpr Text director{"ФИО Директора", "Директордың Т.А.Ә.", "Director full name"};
    static constexpr Text legalAddress{"Юридический адрес", "Заңды мекенжай", "Legal address"};
    static constexpr Text publicInfo{"Публичная информация", "Ашық ақпарат", "Public information"};
    // The same sentence as the editor's publicInfoNote; change both to keep the page and the form
    // alike.
    static constexpr Text publicInfoNote{
        "Информация для пользователей, которая отображается в описании компании",
        "Компания сипаттамасында көрсетілетін пайдаланушыларға арналған ақпарат",
        "Information shown to users in the company description"};
    static constexpr Text clientEmail{"Почта для обращений клиентов",
                                      "Клиент өтініштеріне арналған пошта",
                                      "Email for client enquiries"};
    static constexpr Text phone{"Телефон компании", "Компания телефоны", "Company phone"};
    static constexpr Text website{"Сайт компании", "Компания сайты", "Company website"};
    // One label for country and regions together, where the editor has a separate label for each.
    static constexpr Text countryAndRegions{"Страна и регион предоставления услуг",
                                            "Қызмет көрсету елі мен өңірі",
                                            "Country and service regions"};
    static constexpr Text logo{"Логотип", "Логотип", "Logo"};
    // This and saveFailed speak of the company's data in general and do not mention the logo,
    // which has its own pair of messages below.
    static constexpr Text saved{"Данные компании обновлены.", "Компания деректері жаңартылды.",
                                "Company data updated."};
    static constexpr Text saveFailed{"Не удалось обновить данные.",
                                     "Деректерді жаңарту мүмкін болмады.",
                                     "Could not update the data."};

    // The logo field of the profile editor.
    static constexpr Text changeImage{"Изменить изображение", "Суретті өзгерту", "Change image"};
    // Speaks of uploading a photo, while changeImage speaks of replacing an image.
    static constexpr Text uploadPhoto{"Загрузить фото", "Фото жүктеу", "Upload photo"};
    // States the limits for the user: three file extensions, 300x300 pixels and 10 MB. The numbers
    // stand inside each language's text, so a new limit means three edits.
    static constexpr Text logoNote{
        "Загружайте только форматы .jpg, .jpeg, или .png, 300x300 пикселей, макс. размер — 10 Мб",
        "Тек .jpg, .jpeg немесе .png пішімін жүктеңіз, 300x300 пиксель, ең үлкен өлшемі — 10 Мб",
        "Upload only .jpg, .jpeg or .png, 300x300 pixels, max size 10 MB"};
    static constexpr Text chooseLogo{"Выберите логотип компании", "Компания логотипін таңдаңыз",
                                     "Choose a company logo"};
    static constexpr Text logoUpdated{"Логотип обновлён.", "Логотип жаңартылды.", "Logo updated."};
    // The Russian verb covers both loading and uploading; the English text makes clear that
    // sending the logo failed, not showing it.
    static constexpr Text logoFailed{"Не удалось загрузить логотип.",
                                     "Логотипті жүктеу мүмкін болмады.",
                                     "Could not upload the logo."};
};

} // namespace zt
