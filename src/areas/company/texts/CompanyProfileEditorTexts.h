/*
 * Holds the wording of a form for editing a company's profile: field labels, the hints and
 * placeholders that explain what to enter, and the button captions. Each entry is ordered Russian,
 * Kazakh, English. Some long texts are split into adjacent literals, which the compiler joins into
 * one string; a comma placed between such halves would turn one language's text into two and shift
 * those after it.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The company profile editor.
struct CompanyProfileEditorTexts
{
    static constexpr Text general{"Общие сведения", "Жалпы мәліметтер", "General information"};
    static constexpr Text companyName{"Название компании", "Компания атауы", "Company name"};
    // The first half of a sentence that nameNoteLink completes, which is why it ends in a space.
    // The halves have to fit in each language: the Russian one needs the link's words in the
    // accusative, while the Kazakh one ends in a colon so that the link can follow unchanged.
    // Reword both together.
    static constexpr Text nameNote{
        "Чтобы изменить название компании, обратитесь в ",
        "Компания атауын өзгерту үшін хабарласыңыз: ", "To change the company name, contact "};
    static constexpr Text nameNoteLink{"поддержку Zorvel", "Zorvel қолдау қызметі",
                                       "Zorvel support"};
    static constexpr Text mainEmail{"Основная почта компании", "Компанияның негізгі поштасы",
                                    "Main company email"};
    // The two Russian literals form one sentence; the space before the closing quote of the first
    // keeps the words apart.
    static constexpr Text mainEmailHint{
        "Используя эту почту, компанию можно найти в списке компаний, чтобы отправить запрос на "
        "обслуживание.",
        "Осы пошта арқылы компанияны тізімнен тауып, қызмет көрсетуге сұраныс жіберуге болады.",
        "This email lets others find the company in the list and send a service request."};
    static constexpr Text legalName{"Юридическое название компании", "Компанияның заңды атауы",
                                    "Legal company name"};
    static constexpr Text director{"ФИО Директора", "Директордың Т.А.Ә.", "Director full name"};
    // Tells the user that this name is put together from other fields and where to edit it, so it
    // explains a value rather than asking for one.
    static constexpr Text directorHint{
        "ФИО директора собирается из полей профиля — редактируется в карточке владельца "
        "компании.",
        "Директордың Т.А.Ә. профиль өрістерінен жиналады — компания иесінің картасында "
        "өңделеді.",
        "The director name is taken from profile fields — edit it in the company owner card."};
    static constexpr Text registrationNumber{"Регистрационный номер компании",
                                             "Компанияның тіркеу нөмірі",
                                             "Company registration number"};
    static constexpr Text companyType{"Тип компании", "Компания түрі", "Company type"};
    static constexpr Text employeeCount{"Количество сотрудников", "Қызметкерлер саны",
                                        "Number of employees"};
    static constexpr Text techEmail{"Техническая почта компании", "Компанияның техникалық поштасы",
                                    "Technical company email"};
    // Sets this address apart from mainEmail, by which others find the company, and from
    // clientEmail, which is for client enquiries.
    static constexpr Text techEmailHint{
        "Эта почта используется для информирования об обновлениях и плановых работах.",
        "Бұл пошта жаңартулар мен жоспарлы жұмыстар туралы хабарлауға қолданылады.",
        "This email is used for update and maintenance notifications."};
    static constexpr Text legalAddress{"Юридический адрес", "Заңды мекенжай", "Legal address"};
    // Separates the legal address, as written in the founding documents, from the plain address
    // field below.
    static constexpr Text legalAddressNote{
        "Указывайте адрес, который используется в учредительных документах",
        "Құрылтай құжаттарында қолданылатын мекенжайды көрсетіңіз",
        "Enter the address used in the founding documents"};
    static constexpr Text address{"Адрес", "Мекенжай", "Address"};
    // Shows the expected order of the parts, from the postal code down to the building, not a
    // sample address.
    static constexpr Text addressPlaceholder{
        "Индекс, страна, область, город, улица, дом", "Индекс, ел, облыс, қала, көше, үй",
        "Postal code, country, region, city, street, building"};
    static constexpr Text publicInfo{"Публичная информация", "Ашық ақпарат", "Public information"};
    static constexpr Text publicInfoNote{
        "Информация для пользователей, которая отображается в описании компании",
        "Компания сипаттамасында көрсетілетін пайдаланушыларға арналған ақпарат",
        "Information shown to users in the company description"};
    static constexpr Text clientEmail{"Почта для обращений клиентов",
                                      "Клиент өтініштеріне арналған пошта",
                                      "Email for client enquiries"};
    static constexpr Text phone{"Телефон компании", "Компания телефоны", "Company phone"};
    // Asks for the number without its country code, so a code typed here would go against the
    // hint.
    static constexpr Text phonePlaceholder{"Номер без кода страны", "Ел кодысыз нөмір",
                                           "Number without the country code"};
    static constexpr Text website{"Сайт компании", "Компания сайты", "Company website"};
    static constexpr Text websiteHint{
        "Ссылка должна содержать протокол http:// или https://, а также доменное имя не меньше 2 "
        "символов",
        "Сілтемеде http:// немесе https:// протоколы және кемінде 2 таңбалы домен атауы болуы "
        "керек",
        "The link must include the http:// or https:// protocol and a domain name of at least 2 "
        "characters"};
    static constexpr Text logo{"Логотип", "Логотип", "Logo"};
    static constexpr Text country{"Страна предоставления услуг", "Қызмет көрсету елі",
                                  "Service country"};
    static constexpr Text countryPlaceholder{"Казахстан", "Қазақстан", "Kazakhstan"};
    static constexpr Text region{"Область/город предоставления услуг",
                                 "Қызмет көрсету облысы/қаласы", "Service region / city"};
    // Opens with "For example" and names both a region and a city, because the field accepts
    // either; countryPlaceholder is just a country's name.
    static constexpr Text regionPlaceholder{"Например, Акмолинская область/ Город Астана",
                                            "Мысалы, Ақмола облысы / Астана қаласы",
                                            "For example, Akmola Region / Astana"};
    static constexpr Text saveChanges{"Сохранить изменения", "Өзгерістерді сақтау", "Save changes"};
    static constexpr Text cancel{"Отменить", "Бас тарту", "Cancel"};
    // This and removeRow are bare verbs that name no field, so they suit any list of rows in the
    // form.
    static constexpr Text addRow{"Добавить", "Қосу", "Add"};
    static constexpr Text removeRow{"Удалить", "Жою", "Remove"};
};

} // namespace zt
