#pragma once

#include "l10n/Text.h"

namespace zt {

// Sign-in, the two-factor step, engineer registration, the account calls behind them and the
// reasons of a forced sign-out.
struct AuthTexts
{
    static constexpr Text authorisationError{"Ошибка авторизации", "Авторизация қатесі",
                                             "Authorisation error"};
    static constexpr Text invalidCredentials{
        "Неверный логин или пароль", "Логин немесе құпия сөз қате", "Invalid login or password"};
    static constexpr Text accountDisabled{"Учётная запись отключена администратором",
                                          "Есептік жазбаны әкімші өшірген",
                                          "The account has been disabled by an administrator"};
    static constexpr Text sessionRevoked{
        "Сеанс завершён администратором. Войдите снова.", "Сеансты әкімші аяқтады. Қайта кіріңіз.",
        "The session was ended by an administrator. Please sign in again."};
    static constexpr Text codeNotConfirmed{
        "Не удалось подтвердить код", "Кодты растау мүмкін болмады", "Failed to confirm the code"};
    static constexpr Text signUpFailed{"Не удалось зарегистрироваться", "Тіркелу мүмкін болмады",
                                       "Could not sign up"};
    static constexpr Text refreshFailed{"Не удалось обновить сессию",
                                        "Сеансты жаңарту мүмкін болмады",
                                        "Could not refresh the session"};
    static constexpr Text companySwitchFailed{"Не удалось переключить компанию",
                                              "Компанияны ауыстыру мүмкін болмады",
                                              "Could not switch company"};
    static constexpr Text emptyUserProfile{"Пустой профиль пользователя", "Пайдаланушы профилі бос",
                                           "Empty user profile"};
    static constexpr Text sessionNotRemembered{
        "На этом компьютере нет защищённого хранилища: сеанс не будет запомнен.",
        "Бұл компьютерде қорғалған қойма жоқ: сеанс есте сақталмайды.",
        "This computer has no protected storage, so the session cannot be remembered."};
};

} // namespace zt
