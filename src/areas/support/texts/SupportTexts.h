/*
 * Holds the support section's wording, each entry in Russian, Kazakh and English in that order.
 * Calling an entry, as in SupportTexts::title(), gives the text for the language current at that
 * moment, so a label filled from it keeps that wording until it is filled again.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The support section's own texts: ticket statuses and categories, the list and the
// conversation.
struct SupportTexts
{
    // Chosen by ticketStatusStyle from the status code; the filter works on the codes, so
    // rewording a label here does not affect it.
    static constexpr Text statusNew{"Новое", "Жаңа", "New"};
    static constexpr Text statusInProgress{"В работе", "Жұмыста", "In progress"};
    static constexpr Text statusResolved{"Решено", "Шешілді", "Resolved"};
    static constexpr Text statusClosed{"Закрыто", "Жабылды", "Closed"};

    // Chosen by ticketCategoryLabel; a category with no entry here appears as the service wrote
    // it.
    static constexpr Text categoryApp{"Приложение", "Қолданба", "Application"};
    static constexpr Text categoryDevice{"Прибор", "Аспап", "Device"};
    static constexpr Text categoryAlarm{"Пульт / тревога", "Пульт / дабыл", "Console / alarm"};
    static constexpr Text categoryBilling{"Оплата / договор", "Төлем / шарт", "Billing / contract"};
    static constexpr Text categorySoftware{"ПО", "БҚ", "Software"};
    static constexpr Text categoryOther{"Другое", "Басқа", "Other"};

    // Replaces loadFailed when a load is refused for want of rights. The role names stand
    // untranslated in all three languages.
    static constexpr Text forbidden{"Недостаточно прав (нужен admin / head_of_operators)",
                                    "Құқық жеткіліксіз (admin / head_of_operators қажет)",
                                    "Insufficient rights (admin / head_of_operators required)"};
    // Says nothing of the cause, which goes to the log alone.
    static constexpr Text loadFailed{"Не удалось загрузить обращения",
                                     "Өтініштерді жүктеу мүмкін болмады", "Could not load tickets"};
    static constexpr Text title{"Обращения в поддержку", "Қолдау қызметіне өтініштер",
                                "Support tickets"};
    // The trailing space here and the leading one in newSuffix part the words from the number:
    // "total " and 12 make "total 12", 3 and " new" make "3 new".
    static constexpr Text totalPrefix{"всего ", "барлығы ", "total "};
    static constexpr Text newSuffix{" новых", " жаңа", " new"};
    static constexpr Text loading{"Загрузка обращений…", "Өтініштер жүктелуде…",
                                  "Loading tickets…"};
    // Stands for the whole page when the service has no tickets; noTicketsWithStatus stands in the
    // list's place when the filter leaves none.
    static constexpr Text noTickets{"Обращений нет", "Өтініштер жоқ", "No tickets"};
    static constexpr Text noTicketsWithStatus{"Нет обращений с таким статусом",
                                              "Мұндай күйдегі өтініштер жоқ",
                                              "No tickets with this status"};
    // Names the list's place on the page, so it has to change if the list moves from the left
    // side.
    static constexpr Text selectTicket{"Выберите обращение слева", "Сол жақтан өтінішті таңдаңыз",
                                       "Select a ticket on the left"};
    static constexpr Text noSubject{"Без темы", "Тақырыпсыз", "No subject"};

    static constexpr Text takeIntoWork{"Взять в работу", "Жұмысқа алу", "Take into work"};
    // The same words as statusResolved in a separate entry, so rewording one leaves the other as
    // it was.
    static constexpr Text resolved{"Решено", "Шешілді", "Resolved"};
    static constexpr Text deviceSection{"Объект / прибор", "Нысан / аспап", "Object / device"};
    // Begins with a space so that it can directly follow another text.
    static constexpr Text deviceLinkSuffix{" → открыть", " → ашу", " → open"};
    static constexpr Text descriptionSection{"Обращение", "Өтініш", "Ticket"};
    static constexpr Text technicalSection{"Тех. данные", "Тех. деректер", "Technical data"};
    static constexpr Text contactsSection{"Контакты", "Байланыстар", "Contacts"};
    static constexpr Text nameRow{"Имя", "Аты", "Name"};
    static constexpr Text phoneRow{"Телефон", "Телефон", "Phone"};
    static constexpr Text emailRow{"Email", "Email", "Email"};
    static constexpr Text datesSection{"Даты", "Күндер", "Dates"};
    static constexpr Text createdRow{"Создано", "Құрылды", "Created"};
    static constexpr Text updatedRow{"Обновлено", "Жаңартылды", "Updated"};
    // The capitals are part of the text itself.
    static constexpr Text conversationCaption{"ПЕРЕПИСКА С КЛИЕНТОМ", "КЛИЕНТПЕН ХАТ АЛМАСУ",
                                              "CONVERSATION WITH THE CLIENT"};
    // Announces the move to in progress that markTicketInProgress shows, so the wording and that
    // behaviour must change together.
    static constexpr Text noMessages{
        "Сообщений пока нет. Первое сообщение переведёт обращение «в работу».",
        "Әзірге хабарлама жоқ. Бірінші хабарлама өтінішті «жұмыста» күйіне ауыстырады.",
        "No messages yet. The first message moves the ticket to «in progress»."};
    static constexpr Text clientAuthor{"Клиент", "Клиент", "Client"};
    static constexpr Text staffAuthor{"Менеджер", "Менеджер", "Manager"};
    static constexpr Text replyPlaceholder{"Сообщение клиенту…", "Клиентке хабарлама…",
                                           "Message to the client…"};
    static constexpr Text send{"Отправить", "Жіберу", "Send"};
};

} // namespace zt
