/*
 * Words the page that shows company roles and their privileges. Its messages cover the two loads,
 * roles and matrix, the empty result of each, and a refused change. Privilege groups are worded
 * twice: in ordinary case by group, and in capitals by position on the page. All entries list
 * Russian, Kazakh and English in that order.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The roles and rights page.
struct RightsMatrixTexts
{
    static constexpr Text title{"Права доступа", "Қатынау құқықтары", "Access rights"};
    static constexpr Text noRoles{"Роли компании не найдены", "Компания рөлдері табылмады",
                                  "Company roles not found"};
    // Describes a role that was loaded and holds nothing, so it must not stand in for
    // matrixFailed, where the privileges are unknown.
    static constexpr Text noPrivileges{"У роли нет привилегий", "Рөлде құқықтар жоқ",
                                       "This role has no privileges"};
    static constexpr Text loadFailed{"Не удалось загрузить роли компании",
                                     "Компания рөлдерін жүктеу мүмкін болмады",
                                     "Could not load company roles"};
    static constexpr Text matrixFailed{"Не удалось загрузить матрицу прав",
                                       "Құқықтар матрицасын жүктеу мүмкін болмады",
                                       "Could not load the rights matrix"};
    // A complete sentence with a full stop, while the two load failures above end without one.
    static constexpr Text changeFailed{"Не удалось изменить право доступа.",
                                       "Қатынау құқығын өзгерту мүмкін болмады.",
                                       "Could not change the access right."};

    // The privilege groups by their codes.
    static constexpr Text privacy{"Приватность", "Құпиялылық", "Privacy"};
    // Has the same words as title but names a single privilege group, so the page can be renamed
    // without touching the group.
    static constexpr Text accessRights{"Права доступа", "Қатынау құқықтары", "Access rights"};
    static constexpr Text armControl{"Управление охраной", "Күзетті басқару", "Arming control"};
    static constexpr Text audio{"Доступ к аудиозаписям", "Аудиожазбаларға қатынау",
                                "Access to audio recordings"};
    // Differs from ownVideo only in whose cameras are meant, so that part of the wording must stay
    // in every language.
    static constexpr Text thirdPartyVideo{"Видеонаблюдение сторонними камерами",
                                          "Бөгде камералармен бейнебақылау",
                                          "Video surveillance with third-party cameras"};
    static constexpr Text ownVideo{"Видеонаблюдение собственными камерами",
                                   "Өз камераларымен бейнебақылау",
                                   "Video surveillance with own cameras"};

    // The headings in the order the groups are shown.
    static constexpr Text order1{"ПРИВАТНОСТЬ", "ҚҰПИЯЛЫЛЫҚ", "PRIVACY"};
    // The number in the name is the position on the page: moving a group means moving its text to
    // another constant, or the name no longer tells the place.
    static constexpr Text order2{"ПРАВА ДОСТУПА", "ҚАТЫНАУ ҚҰҚЫҚТАРЫ", "ACCESS RIGHTS"};
    static constexpr Text order3{"УПРАВЛЕНИЕ ОХРАНОЙ", "КҮЗЕТТІ БАСҚАРУ", "ARMING CONTROL"};
    static constexpr Text order4{"ДОСТУП К АУДИОЗАПИСЯМ", "АУДИОЖАЗБАЛАРҒА ҚАТЫНАУ",
                                 "ACCESS TO AUDIO RECORDINGS"};
    static constexpr Text order5{"ВИДЕОНАБЛЮДЕНИЕ СТОРОННИМИ КАМЕРАМИ",
                                 "БӨГДЕ КАМЕРАЛАРМЕН БЕЙНЕБАҚЫЛАУ",
                                 "VIDEO SURVEILLANCE WITH THIRD-PARTY CAMERAS"};
    // Has no counterpart among the group names above, so the seven headings cannot be produced by
    // putting those six names in capitals.
    static constexpr Text order6{"ВИДЕОНАБЛЮДЕНИЕ КАМЕРАМИ AJAX", "AJAX КАМЕРАЛАРЫМЕН БЕЙНЕБАҚЫЛАУ",
                                 "VIDEO SURVEILLANCE WITH AJAX CAMERAS"};
    static constexpr Text order7{"ВИДЕОНАБЛЮДЕНИЕ СОБСТВЕННЫМИ КАМЕРАМИ",
                                 "ӨЗ КАМЕРАЛАРЫМЕН БЕЙНЕБАҚЫЛАУ",
                                 "VIDEO SURVEILLANCE WITH OWN CAMERAS"};
};

} // namespace zt
