/*
 * Holds the wording for working with a company's employees: the list, the employee card, and the
 * dialogs for editing and adding someone. Each entry is ordered Russian, Kazakh, English. Several
 * outcomes have two texts, a bare statement among the refused calls and a sentence with a closing
 * period further down, so pick the one that fits the place where it is shown.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The employees section: the service's refusals, the page, its dialogs and the role editor.
struct EmployeesTexts
{
    // What a refused call is reported with.
    static constexpr Text loadFailed{"Не удалось загрузить сотрудников",
                                     "Қызметкерлерді жүктеу мүмкін болмады",
                                     "Could not load employees"};
    static constexpr Text deleteFailed{"Не удалось удалить сотрудника",
                                       "Қызметкерді жою мүмкін болмады",
                                       "Could not delete the employee"};
    static constexpr Text updateFailed{"Не удалось сохранить данные сотрудника",
                                       "Қызметкер деректерін сақтау мүмкін болмады",
                                       "Could not save the employee data"};
    // The Kazakh text is the same as that of inviteFailed, since one verb means both to turn on
    // and to add. The two stay separate because Russian and English tell the cases apart.
    static constexpr Text enableFailed{"Не удалось включить сотрудника",
                                       "Қызметкерді қосу мүмкін болмады",
                                       "Could not enable the employee"};
    static constexpr Text disableFailed{"Не удалось отключить сотрудника",
                                        "Қызметкерді өшіру мүмкін болмады",
                                        "Could not disable the employee"};
    // The bare form of addFailed below, which differs only by its closing period.
    static constexpr Text inviteFailed{"Не удалось добавить сотрудника",
                                       "Қызметкерді қосу мүмкін болмады",
                                       "Could not add the employee"};
    // About showing a photo that already exists; photoUploadFailed is about sending a new one. The
    // Russian verb is the same in both, so the English text shows the difference.
    static constexpr Text photoFailed{"Не удалось загрузить фото сотрудника",
                                      "Қызметкер фотосын жүктеу мүмкін болмады",
                                      "Could not load the employee photo"};

    // The page.
    static constexpr Text title{"Сотрудники", "Қызметкерлер", "Employees"};
    // Names the three things a user can search by. A change to what the search covers has to be
    // repeated here.
    static constexpr Text searchHint{"Поиск по имени, почте, телефону",
                                     "Аты, поштасы, телефоны бойынша іздеу",
                                     "Search by name, email or phone"};
    static constexpr Text addEmployee{"Добавить сотрудника", "Қызметкер қосу", "Add employee"};
    static constexpr Text employeeColumn{"Сотрудник", "Қызметкер", "Employee"};
    static constexpr Text phone{"Телефон", "Телефон", "Phone"};
    // Singular, next to the plural roles below; both are needed because an employee can hold more
    // than one role.
    static constexpr Text role{"Роль", "Рөлі", "Role"};
    static constexpr Text access{"Доступ", "Қатынау", "Access"};
    // Gives the present state first and then what a click does, which is the opposite: access that
    // is on gets turned off. accessOffTip mirrors it, so swapping the two would promise the wrong
    // action.
    static constexpr Text accessOnTip{"Доступ включён — нажмите, чтобы отключить",
                                      "Қатынау қосулы — өшіру үшін басыңыз",
                                      "Access is on — click to turn off"};
    static constexpr Text accessOffTip{"Доступ отключён — нажмите, чтобы включить",
                                       "Қатынау өшірулі — қосу үшін басыңыз",
                                       "Access is off — click to turn on"};
    static constexpr Text card{"Карточка", "Карта", "Card"};
    static constexpr Text email{"Почта", "Пошта", "Email"};
    static constexpr Text roles{"Роли", "Рөлдер", "Roles"};
    static constexpr Text companyAccess{"Доступ к компании", "Компанияға қатынау",
                                        "Company access"};
    // This and accessNo are answers to the companyAccess label and mean little without it.
    static constexpr Text accessYes{"Есть", "Бар", "Yes"};
    static constexpr Text accessNo{"Нет", "Жоқ", "No"};
    static constexpr Text idLabel{"ID", "ID", "ID"};
    static constexpr Text deleteQuestion{"Удалить сотрудника?", "Қызметкерді жою керек пе?",
                                         "Delete the employee?"};
    // Covers both directions, turning access on and turning it off, where enableFailed and
    // disableFailed name one each.
    static constexpr Text accessChangeFailed{"Не удалось изменить доступ сотрудника.",
                                             "Қызметкердің қатынауын өзгерту мүмкін болмады.",
                                             "Could not change the employee access."};
    // Reports the finished change, unlike accessOnTip, which describes the current state and
    // invites a click.
    static constexpr Text accessEnabled{"Доступ включён.", "Қатынау қосылды.", "Access enabled."};
    static constexpr Text accessDisabled{"Доступ отключён.", "Қатынау өшірілді.",
                                         "Access disabled."};
    static constexpr Text rowMenu{"Действия с сотрудником", "Қызметкермен әрекеттер",
                                  "Employee actions"};
    static constexpr Text closeDialog{"Закрыть", "Жабу", "Close"};

    // The role editor.
    static constexpr Text rolesNotLoaded{"Роли не загружены", "Рөлдер жүктелмеген",
                                         "Roles not loaded"};
    // One rule seen from two sides: read-only excludes the other roles. This text states the rule,
    // and clearReadonly tells the user what to untick before another role can be chosen.
    static constexpr Text readonlyAlone{"Только просмотр нельзя совмещать с другими ролями",
                                        "«Тек қарау» рөлін басқа рөлдермен қоса алмайсыз",
                                        "Read-only cannot be combined with other roles"};
    static constexpr Text clearReadonly{"Снимите «только просмотр», чтобы выбрать другую роль",
                                        "Басқа рөлді таңдау үшін «тек қарау» белгісін алыңыз",
                                        "Clear «read-only» to choose another role"};

    // The edit dialog.
    static constexpr Text editTitle{"Редактировать информацию", "Ақпаратты өңдеу",
                                    "Edit information"};
    static constexpr Text firstName{"Имя", "Аты", "First name"};
    static constexpr Text lastName{"Фамилия", "Тегі", "Last name"};
    // The capitals are typed into the text itself, so this caption cannot be replaced by role
    // without changing how it looks.
    static constexpr Text roleCaption{"РОЛЬ", "РӨЛІ", "ROLE"};
    // Explains why a role cannot be given: its holder must have access to the company. The Russian
    // sentence is split into two literals that join into one, with the space at the end of the
    // first.
    static constexpr Text ownerLocked{
        "Сотрудник, который в настоящее время не имеет доступа к компании, не может быть в этой "
        "роли",
        "Қазіргі уақытта компанияға қатынауы жоқ қызметкер бұл рөлде бола алмайды",
        "An employee without company access cannot hold this role"};
    static constexpr Text photoDialogTitle{"Фото сотрудника", "Қызметкер фотосы", "Employee photo"};
    static constexpr Text uploadPhoto{"Загрузить фото", "Фото жүктеу", "Upload a photo"};
    static constexpr Text photoUpdated{"Фото обновлено.", "Фото жаңартылды.", "Photo updated."};
    static constexpr Text photoUploadFailed{"Не удалось загрузить фото.",
                                            "Фотоны жүктеу мүмкін болмады.",
                                            "Could not upload the photo."};
    static constexpr Text profileSaved{"Профиль сохранён.", "Профиль сақталды.", "Profile saved."};
    // One message for two possible causes, an email already in use or a set of roles that is not
    // allowed, so the user is told to look at both. saveFailed below names no cause.
    static constexpr Text saveConflict{
        "Изменения не сохранены: почта уже используется или такой набор ролей недопустим.",
        "Өзгерістер сақталмады: пошта бос емес немесе мұндай рөлдер жиынына рұқсат жоқ.",
        "Changes not saved: the email is already in use or this set of roles is not allowed."};
    static constexpr Text saveFailed{"Не удалось сохранить изменения.",
                                     "Өзгерістерді сақтау мүмкін болмады.",
                                     "Could not save the changes."};

    // The add dialog.
    static constexpr Text employeeEmail{"Почта сотрудника", "Қызметкер поштасы", "Employee email"};
    // Tells the user that the address must already belong to a registered account; an arbitrary
    // contact address does not meet this. The first two literals are one Russian sentence, joined
    // without a comma.
    static constexpr Text employeeEmailHint{"Введите почту, на которую зарегистрирован "
                                            "Vesta-аккаунт",
                                            "Vesta-тіркелгі тіркелген поштаны енгізіңіз",
                                            "Enter the email the Vesta account is registered to"};
    static constexpr Text employeeAdded{"Сотрудник добавлен.", "Қызметкер қосылды.",
                                        "Employee added."};
    static constexpr Text addFailed{"Не удалось добавить сотрудника.",
                                    "Қызметкерді қосу мүмкін болмады.",
                                    "Could not add the employee."};
};

} // namespace zt
