/*
 * Words the page on which objects are granted to read-only operators and taken back. The entries
 * follow the user's path: pick an operator, look at the granted objects, grant or revoke one, and
 * read the outcome. A failed request has two wordings, one that names the operation for the log
 * and one chosen by status for the user. Templates keep the object number as %1 because its place
 * in the sentence differs by language.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The read-only access page: the company's read-only operators, the objects granted to them
// and the dialog that grants one. "%1" is the object number.
struct ReadonlyAccessTexts
{
    static constexpr Text title{"Read-only доступ", "Read-only қатынау", "Read-only access"};
    // Shown with nothingSelectedHint as title and explanation. Both name a side of the page, left
    // for the operators and right for their objects, so they depend on the layout.
    static constexpr Text nothingSelected{"Выберите оператора слева",
                                          "Сол жақтан операторды таңдаңыз",
                                          "Select an operator on the left"};
    static constexpr Text nothingSelectedHint{"Справа появятся выданные ему объекты.",
                                              "Оң жақта оған берілген нысандар шығады.",
                                              "The objects granted to them will appear on the "
                                              "right."};
    static constexpr Text objectsHeader{"Выданные объекты", "Берілген нысандар", "Granted objects"};
    static constexpr Text grantObject{"Выдать объект", "Нысан беру", "Grant object"};
    // One of two states of a granted object, with viewOnly as the other. Both repeat the word for
    // incidents, so each can be read alone on an object's row.
    static constexpr Text handles{"Инциденты: обрабатывает", "Оқыс оқиғалар: өңдейді",
                                  "Incidents: handles"};
    static constexpr Text viewOnly{"Инциденты: только просмотр", "Оқыс оқиғалар: тек қарау",
                                   "Incidents: view only"};
    static constexpr Text revokeAccess{"Отозвать доступ", "Қатынауды қайтарып алу",
                                       "Revoke access"};
    static constexpr Text revoke{"Отозвать", "Қайтарып алу", "Revoke"};
    // With object 0404 the English text becomes «Remove access to object 0404?» The number has to
    // be inserted as text, since as an integer it would lose its leading zero.
    static constexpr Text revokeQuestion{"Убрать доступ к объекту %1?",
                                         "%1 нысанына қатынауды алып тастау керек пе?",
                                         "Remove access to object %1?"};
    // Phrased as a condition, so it is true whether or not other objects remain and can follow the
    // question without a count. It warns of a side effect: the role goes away together with the
    // last object.
    static constexpr Text revokeLastObject{
        "Если это последний объект — роль read-only оператора снимется.",
        "Бұл соңғы нысан болса — read-only оператор рөлі алынады.",
        "If this is the last object, the read-only operator role will be removed."};
    // Sums up what a grant means: the granted objects filter the list, the log and the incidents
    // alike, and device commands stay closed whatever the incident handling is set to.
    static constexpr Text objectsNote{
        "Оператор видит только эти объекты: список объектов, журнал и инциденты фильтруются по "
        "ним, команды приборам недоступны.",
        "Оператор тек осы нысандарды көреді: нысандар тізімі, журнал және инциденттер солар "
        "бойынша сүзіледі, аспап командалары қолжетімсіз.",
        "The operator sees only these objects: the object list, the log and incidents are "
        "filtered by them, and device commands are unavailable."};
    // Title for an operator who has no grants, which differs from nothingSelected, where no
    // operator has been picked yet.
    static constexpr Text noObjects{"Объекты не выданы", "Нысандар берілмеген",
                                    "No objects granted"};
    // Spells out that an empty set of grants means no access at all, not access to everything.
    static constexpr Text noObjectsHint{
        "Без выданных объектов оператор не видит ничего — ни списка, ни журнала, ни инцидентов.",
        "Берілген нысандарсыз оператор ештеңе көрмейді — тізімді де, журналды да, инциденттерді "
        "де.",
        "Without granted objects the operator sees nothing — no list, no log, no incidents."};
    // Refers to the company as a whole, so it belongs to an empty list of operators, while
    // noObjects belongs to one operator.
    static constexpr Text noOperators{"Нет операторов с ролью «только просмотр»",
                                      "«Тек қарау» рөліндегі операторлар жоқ",
                                      "No read-only operators"};
    // Gives the two steps in the order they must be taken: first the invitation with the role,
    // then the grant. The role is written as its code, the same in all three languages, while the
    // tab name is translated and must follow the tab's label.
    static constexpr Text noOperatorsHint{
        "Пригласите сотрудника с ролью READONLY_OPERATOR на вкладке «Сотрудники», затем выдайте "
        "ему объекты здесь.",
        "«Қызметкерлер» қойындысында READONLY_OPERATOR рөлімен қызметкерді шақырыңыз, содан кейін "
        "оған осы жерде нысандар беріңіз.",
        "Invite an employee with the READONLY_OPERATOR role on the «Employees» tab, then grant "
        "them objects here."};
    static constexpr Text revoked{"Доступ отозван.", "Қатынау қайтарып алынды.", "Access revoked."};
    // Kazakh places the number before the noun, so the line cannot be built by adding the number
    // to a fixed prefix. Object 0404 gives «Object no. 0404» in English.
    static constexpr Text objectLine{"Объект № %1", "№ %1 нысан", "Object no. %1"};
    static constexpr Text granted{"Доступ к объекту %1 выдан.", "%1 нысанына қатынау берілді.",
                                  "Access to object %1 granted."};
    // Reports a change of handling on an object already granted, so it speaks of an update and not
    // of access. It does not say which state was set; handles and viewOnly do that.
    static constexpr Text handlingUpdated{"Обработка инцидентов по объекту № %1 обновлена",
                                          "№ %1 нысаны бойынша оқыс оқиғаларды өңдеу жаңартылды",
                                          "Incident handling for object no. %1 updated"};

    // What the calls could not do; these reach the log only, the user reads the status's text.
    static constexpr Text operatorsFailed{"Не удалось загрузить операторов",
                                          "Операторларды жүктеу мүмкін болмады",
                                          "Could not load operators"};
    // Names the failed operation only, with no reason and no full stop, which leaves room for the
    // detail in a log line.
    static constexpr Text objectsFailed{"Не удалось загрузить выданные объекты",
                                        "Берілген нысандарды жүктеу мүмкін болмады",
                                        "Could not load the granted objects"};
    static constexpr Text grantFailed{"Не удалось выдать доступ", "Қатынау беру мүмкін болмады",
                                      "Could not grant access"};
    static constexpr Text revokeFailed{"Не удалось отозвать доступ",
                                       "Қатынауды қайтарып алу мүмкін болмады",
                                       "Could not revoke access"};

    // What the user reads for a failed request, by the answer's status.
    static constexpr Text status400{"Объект не найден в вашей компании либо номер пуст.",
                                    "Нысан сіздің компанияңызда табылмады немесе нөмірі бос.",
                                    "The object was not found in your company, or the number "
                                    "is empty."};
    // Asks for a new sign-in, since the request may well succeed after it. With 403 signing in
    // again as the same user would not help, so the two texts must not be merged.
    static constexpr Text status401{"Сессия истекла — войдите заново.",
                                    "Сеанс мерзімі бітті — қайта кіріңіз.",
                                    "The session has expired — sign in again."};
    // Names the roles that may use the section, so the text has to change together with the access
    // rule on the server.
    static constexpr Text status403{
        "Недостаточно прав: раздел доступен владельцу компании и руководителю операторов.",
        "Құқық жеткіліксіз: бөлім компания иесі мен операторлар жетекшісіне қолжетімді.",
        "Insufficient rights: this section is available to the company owner and the head of "
        "operators."};
    // Concerns the user and not the object: an unknown object number is worded under status400,
    // although 404 might be expected for it.
    static constexpr Text status404{"Пользователь не найден.", "Пайдаланушы табылмады.",
                                    "User not found."};
    // Explains the conflict and the way out: a person who already has a role in the company needs
    // a separate account to become a read-only operator.
    static constexpr Text status409{
        "У пользователя уже есть другая роль в компании — read-only оператор должен быть "
        "отдельной учётной записью.",
        "Пайдаланушының компанияда басқа рөлі бар — read-only оператор жеке тіркелгі болуы "
        "керек.",
        "The user already has another role in the company — a read-only operator must be a "
        "separate account."};
    // General enough for a status without an entry of its own, such as 500, and for a request that
    // got no answer.
    static constexpr Text otherFailure{"Не удалось выполнить запрос.",
                                       "Сұранысты орындау мүмкін болмады.",
                                       "Could not complete the request."};

    // The grant dialog.
    static constexpr Text grantTitle{"Выдать доступ к объекту", "Нысанға қатынау беру",
                                     "Grant object access"};
    static constexpr Text numberLabel{"Номер объекта", "Нысан нөмірі", "Object number"};
    // The example starts with a zero to show that leading zeros belong to the number and should be
    // typed.
    static constexpr Text numberHint{"Например, 0404", "Мысалы, 0404", "For example, 0404"};
    static constexpr Text handlingTitle{"Обработка инцидентов", "Оқыс оқиғаларды өңдеу",
                                        "Incident handling"};
    // Lists what the permission adds, taking, closing and marking incidents, and what it does not:
    // device commands stay unavailable either way. The permission applies to this one object, not
    // to the operator as a whole.
    static constexpr Text handlingSubtitle{
        "Разрешить по этому объекту брать инциденты в работу, закрывать их и отмечать "
        "реагирование. Команды прибору остаются недоступны.",
        "Осы нысан бойынша оқыс оқиғаларды жұмысқа алуға, жабуға және ден қою мәртебесін "
        "белгілеуге рұқсат беру. Аспапқа командалар қолжетімсіз болып қалады.",
        "Allow taking incidents on this object into work, closing them and marking responder "
        "status. Device commands remain unavailable."};
    // Tells where the number is found and which objects cannot be granted by it, so a user does
    // not enter a hub's number and then read the text for status 400.
    static constexpr Text grantNote{
        "Номер объекта Noda из карточки прибора. Хабы и виртуальные объекты так не выдаются.",
        "Аспап картасындағы Noda нысан нөмірі. Хабтар мен виртуалды нысандар бұлай берілмейді.",
        "The Noda object number from the device card. Hubs and virtual objects are not granted "
        "this way."};
    // Short label for the dialog's action; the page's own grantObject names the object because it
    // stands without the dialog's title.
    static constexpr Text grant{"Выдать", "Беру", "Grant"};
};

} // namespace zt
