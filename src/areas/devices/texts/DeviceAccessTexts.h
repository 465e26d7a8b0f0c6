/*
 * Holds the wording for assigning engineers to a device and for managing its client users, in
 * Russian, Kazakh and English in that order. The struct has no functions and no changeable state:
 * each constant is a compile-time Text, reached through the struct's name without creating an
 * object. A string with a %1 marker is a template, and the code that shows it has to fill the
 * marker after taking the translation. The three strings are told apart by position alone, so
 * swapping two of them still compiles and puts the wrong language on the screen.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// What the engineers and client users tabs of a device and their dialogs say. Refresh, Cancel,
// Yes, No and Delete are the common ones (l10n/texts/CommonTexts.h).
struct DeviceAccessTexts
{
    // Engineers.
    static constexpr Text engineersTitle{"ИНЖЕНЕРЫ ПРИБОРА", "АСПАП ИНЖЕНЕРЛЕРІ",
                                         "DEVICE ENGINEERS"};
    // This wording names the engineer, while assign below is the bare verb. They are separate
    // strings, so a change of the verb has to be made in both.
    static constexpr Text assignEngineer{"Закрепить инженера", "Инженерді бекіту",
                                         "Assign an engineer"};
    static constexpr Text noEngineers{"Инженеры не закреплены", "Инженерлер бекітілмеген",
                                      "No engineers assigned"};
    // A word that reads alike everywhere is still given three times, because the position of a
    // string decides its language.
    static constexpr Text emailColumn{"EMAIL", "EMAIL", "EMAIL"};
    static constexpr Text assignedColumn{"ЗАКРЕПЛЁН", "БЕКІТІЛГЕН", "ASSIGNED"};
    static constexpr Text actionsColumn{"ДЕЙСТВИЯ", "ӘРЕКЕТТЕР", "ACTIONS"};
    // Russian has one verb, "Открепить", here and in unassignTitle, but English says "Detach" here
    // and "Unassign" there. A search for either English word finds only part of the wording for
    // this action.
    static constexpr Text detach{"Открепить", "Ажырату", "Detach"};
    static constexpr Text unassignTitle{"Открепить инженера", "Инженерді ажырату",
                                        "Unassign the engineer"};
    // %1 is the engineer's e-mail.
    static constexpr Text unassignQuestion{"Открепить %1 от прибора?",
                                           "%1 аспаптан ажырату керек пе?",
                                           "Unassign %1 from the device?"};
    static constexpr Text unassigned{"Инженер откреплён.", "Инженер ажыратылды.",
                                     "The engineer was unassigned."};
    static constexpr Text engineerField{"Инженер", "Инженер", "Engineer"};
    static constexpr Text noCompanyEngineers{"В компании нет инженеров-монтажников.",
                                             "Компанияда монтаж инженерлері жоқ.",
                                             "There are no installation engineers in the company."};
    static constexpr Text assign{"Закрепить", "Бекіту", "Assign"};
    // The same three strings as DeviceEditorTexts::saving, but a separate copy: editing one leaves
    // the other as it was.
    static constexpr Text saving{"Сохранение...", "Сақталуда...", "Saving..."};
    static constexpr Text selectEngineer{"Выберите инженера.", "Инженерді таңдаңыз.",
                                         "Select an engineer."};
    // The engineer calls' refusals: %1 is the status.
    static constexpr Text engineerForbidden{"Недостаточно прав для этого действия.",
                                            "Бұл әрекетке құқық жеткіліксіз.",
                                            "Insufficient rights for this action."};
    static constexpr Text engineerNotFound{"Данные не найдены на сервере.",
                                           "Деректер серверде табылмады.",
                                           "The data was not found on the server."};
    // Of the three refusals only this one has a marker, so a status of 500 gives "Error (500)."
    // The two above have no place for the number, and arg() would return them unchanged.
    static constexpr Text engineerRefused{"Ошибка (%1).", "Қате (%1).", "Error (%1)."};

    // Client users.
    static constexpr Text clientUsersTitle{"КЛИЕНТСКИЕ ПОЛЬЗОВАТЕЛИ", "КЛИЕНТ ПАЙДАЛАНУШЫЛАРЫ",
                                           "CLIENT USERS"};
    static constexpr Text invite{"Пригласить", "Шақыру", "Invite"};
    static constexpr Text invitedColumn{"ПРИГЛАШЁН", "ШАҚЫРЫЛҒАН", "INVITED"};
    static constexpr Text adminColumn{"АДМИН", "ӘКІМШІ", "ADMIN"};
    // This and makeAdmin name the action to take, not the present state, so the one that fits is
    // the opposite of what the user has now.
    static constexpr Text revokeAdmin{"Снять клиентского админа", "Клиент әкімшісін алу",
                                      "Revoke client admin"};
    static constexpr Text makeAdmin{"Назначить клиентским админом",
                                    "Клиент әкімшісі етіп тағайындау", "Make client admin"};
    // The question that follows repeats this action as a full sentence. Its marker stands in the
    // middle in Russian, first in Kazakh and last in English, so the e-mail cannot be joined on by
    // the caller at one fixed place.
    static constexpr Text removeAccess{"Удалить доступ", "Қатынауды жою", "Remove access"};
    // %1 is the user's e-mail.
    static constexpr Text removeQuestion{
        "Убрать доступ пользователя %1 к прибору?",
        "%1 пайдаланушысының аспапқа қатынауын алып тастау керек пе?",
        "Remove access to the device for %1?"};
    static constexpr Text noClientUsers{"Приглашённых пользователей нет",
                                        "Шақырылған пайдаланушылар жоқ", "No invited users"};
    static constexpr Text accessRemoved{"Доступ удалён.", "Қатынау жойылды.", "Access removed."};
    static constexpr Text userInvited{"Пользователь приглашён.", "Пайдаланушы шақырылды.",
                                      "The user was invited."};
    // %1 is the user's e-mail.
    static constexpr Text adminRevoked{"%1 снят с клиентского админа",
                                       "%1 клиент әкімшісінен алынды",
                                       "%1 is no longer a client admin"};
    // Granting and revoking are two whole sentences, because more than one word changes between
    // them in each language.
    static constexpr Text adminGranted{"%1 назначен клиентским админом",
                                       "%1 клиент әкімшісі етіп тағайындалды",
                                       "%1 is now a client admin"};
    static constexpr Text inviteTitle{"Пригласить пользователя", "Пайдаланушыны шақыру",
                                      "Invite user"};
    static constexpr Text userEmail{"Email пользователя", "Пайдаланушы email-і", "User email"};
    static constexpr Text clientAdmin{"Клиентский админ", "Клиент әкімшісі", "Client admin"};
    static constexpr Text clientAdminLine{"Может приглашать других пользователей к этому прибору",
                                          "Осы аспапқа басқа пайдаланушыларды шақыра алады",
                                          "Can invite other users to this device"};
};

} // namespace zt
