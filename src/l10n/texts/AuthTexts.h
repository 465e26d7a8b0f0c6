/*
 * Holds the words of signing in and out as compile-time constants, each with its Russian, Kazakh
 * and English form in that order. Calling a constant gives a string in the language of that
 * moment, so a view must read it again after a language change. A static constexpr member is one
 * object across the program, which lets ShownText keep and compare it by address. The compiler
 * rejects an empty form but not two swapped ones, so the order needs care.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// Sign-in, the two-factor step, engineer registration, the account calls behind them and the
// reasons of a forced sign-out.
struct AuthTexts
{
    static constexpr Text authorisationError{"Ошибка авторизации", "Авторизация қатесі",
                                             "Authorisation error"};
    // Names the login and the password together, so the message does not tell which of the two was
    // wrong.
    static constexpr Text invalidCredentials{
        "Неверный логин или пароль", "Логин немесе құпия сөз қате", "Invalid login or password"};
    static constexpr Text accountDisabled{"Учётная запись отключена администратором",
                                          "Есептік жазбаны әкімші өшірген",
                                          "The account has been disabled by an administrator"};
    // Kept in a ShownText as the constant itself, this reason is reworded when the language
    // changes. Passed with a call, as sessionRevoked(), it would be a QString and stay in the
    // language of that moment.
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

    // The sign-in form.
    static constexpr Text signInTitle{"ВХОД", "КІРУ", "SIGN IN"};
    static constexpr Text systemAuthorisation{"АВТОРИЗАЦИЯ В СИСТЕМЕ", "ЖҮЙЕГЕ АВТОРИЗАЦИЯ",
                                              "SYSTEM AUTHORISATION"};
    // Russian and Kazakh share this label. Equal forms pass the constructor's check, which looks
    // only for null and empty ones.
    static constexpr Text loginLabel{"КОНСОЛЬ (EMAIL)", "КОНСОЛЬ (EMAIL)", "CONSOLE (EMAIL)"};
    static constexpr Text passwordLabel{"КЛЮЧ ДОСТУПА (ПАРОЛЬ)", "КІРУ КІЛТІ (ҚҰПИЯ СӨЗ)",
                                        "ACCESS KEY (PASSWORD)"};
    static constexpr Text showPassword{"Показать пароль", "Құпия сөзді көрсету", "Show password"};
    static constexpr Text hidePassword{"Скрыть пароль", "Құпия сөзді жасыру", "Hide password"};
    static constexpr Text staySignedIn{"Остаться в системе", "Жүйеде қалу", "Stay signed in"};
    // Russian has its own word here, while Kazakh and English repeat signInTitle, so merging the
    // two constants would change a Russian caption.
    static constexpr Text signInButton{"АВТОРИЗОВАТЬСЯ", "КІРУ", "SIGN IN"};
    static constexpr Text noAccountSignUp{"Нет аккаунта? Зарегистрироваться",
                                          "Тіркелгі жоқ па? Тіркелу", "No account? Sign up"};
    static constexpr Text enterLoginAndPassword{"Введите логин и пароль",
                                                "Логин мен құпия сөзді енгізіңіз",
                                                "Enter your login and password"};
    // Names no cause, unlike invalidCredentials, and so makes no claim about the login or
    // password.
    static constexpr Text signInFailed{"Не удалось войти. Попробуйте ещё раз.",
                                       "Кіру мүмкін болмады. Қайталап көріңіз.",
                                       "Could not sign in. Please try again."};

    // The two-factor step.
    static constexpr Text loginConfirmation{"Подтверждение входа", "Кіруді растау",
                                            "Login confirmation"};
    static constexpr Text enterAuthenticatorCode{"Введите код из приложения-аутентификатора",
                                                 "Аутентификатор қосымшасындағы кодты енгізіңіз",
                                                 "Enter the code from your authenticator app"};
    static constexpr Text codeLabel{"Код", "Код", "Code"};
    static constexpr Text enterCode{"Введите код", "Кодты енгізіңіз", "Enter the code"};
    static constexpr Text codeInvalidOrExpired{
        "Код неверный или устарел. Запросите новый код и попробуйте ещё раз.",
        "Код қате немесе ескірген. Жаңа код сұрап, қайталап көріңіз.",
        "The code is invalid or has expired. Request a new code and try again."};

    // The frame of the public pages. The headline is one sentence in three runs, the middle
    // one stressed; "\n" breaks the line.
    static constexpr Text secureConnection{"ЗАЩИЩЁННОЕ СОЕДИНЕНИЕ", "ҚОРҒАЛҒАН БАЙЛАНЫС",
                                           "SECURE CONNECTION"};
    // The runs carry their own breaks and spaces. Put together, the English ones give "The first
    // step to\nsafety is\nawareness"; without the tail's leading space it would read "safetyis".
    static constexpr Text headlineLead{"Первый шаг к\n", "Қауіпсіздікке\n", "The first step to\n"};
    // Russian and English stress "safety" but Kazakh stresses "first step", because its word order
    // puts safety in the lead run. Reword the three runs together, not one alone.
    static constexpr Text headlineStress{"безопасности", "бірінші қадам", "safety"};
    static constexpr Text headlineTail{" — это\nосведомлённость", " — бұл\nхабардарлық",
                                       " is\nawareness"};
    // The compiler joins adjacent literals, and the commas part the languages. The space that ends
    // the first half of each form keeps words apart, as in "your " and "personal". A lost comma
    // between two forms would leave two arguments and not compile.
    static constexpr Text brandBody{
        "Мы обеспечиваем вашу безопасность круглосуточно, гарантируя защиту дома, бизнеса и "
        "личных интересов с использованием современных технологий и профессионализма.",
        "Біз сіздің қауіпсіздігіңізді тәулік бойы қамтамасыз етеміз: заманауи технологиялар мен "
        "кәсібилікті пайдалана отырып, үйіңізді, бизнесіңізді және жеке мүддеңізді қорғаймыз.",
        "We keep you safe around the clock, protecting your home, your business and your "
        "personal interests with modern technology and professional expertise."};
    static constexpr Text statMonitoring{"МОНИТОРИНГ", "МОНИТОРИНГ", "MONITORING"};
    static constexpr Text statEncryption{"ШИФРОВАНИЕ", "ШИФРЛАУ", "ENCRYPTION"};
    static constexpr Text statResponse{"ОТКЛИК", "ЖАУАП", "RESPONSE"};

    // Asked by the sign-out confirmation (the close dialog asks its own ShellTexts question).
    static constexpr Text exitQuestion{"Вы уверены, что хотите выйти?", "Шынымен шыққыңыз келе ме?",
                                       "Are you sure you want to sign out?"};
    // Differs from CommonTexts::cancel in Russian and Kazakh though both read "Cancel" in English,
    // so swapping one for the other shows only in those two languages.
    static constexpr Text cancelExit{"Отменить", "Бас тарту", "Cancel"};
    static constexpr Text signOutNotice{"Вы выйдете из учетной записи на этом устройстве",
                                        "Осы құрылғыдағы тіркелгіден шығасыз",
                                        "You will be signed out of your account on this device"};
    static constexpr Text confirmSignOut{"Завершить", "Аяқтау", "Sign out"};
};

} // namespace zt
