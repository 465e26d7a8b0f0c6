/*
 * Holds the words of the registration form in three languages. Each Text takes its strings in the
 * order Russian, Kazakh, English, and since all three are plain strings a swapped pair would still
 * compile. Calling a Text gives the string for the moment; a RegistrationProblem stores that
 * result as a QString, so a message already made keeps its language. The rule messages repeat
 * limits that validateRegistration() enforces, so the two must change together.
 */
#pragma once

#include "l10n/Text.h"

namespace zt {

// The engineer registration form of "/register": its captions and what its rules answer. The
// e-mail and password captions and the password toggle's tips are the sign-in form's own
// (AuthTexts).
struct RegistrationTexts
{
    static constexpr Text title{"РЕГИСТРАЦИЯ", "ТІРКЕЛУ", "SIGN UP"};
    static constexpr Text engineerRegistration{"РЕГИСТРАЦИЯ ИНЖЕНЕРА", "ИНЖЕНЕРДІ ТІРКЕУ",
                                               "ENGINEER REGISTRATION"};
    static constexpr Text firstNameLabel{"ИМЯ", "АТЫ", "FIRST NAME"};
    static constexpr Text lastNameLabel{"ФАМИЛИЯ", "ТЕГІ", "LAST NAME"};
    // The caption names the prefix because the field holds just the ten digits;
    // registerRequestFrom() puts "+7" in front.
    static constexpr Text phoneLabel{"ТЕЛЕФОН (10 ЦИФР ПОСЛЕ +7)", "ТЕЛЕФОН (+7 КЕЙІН 10 САН)",
                                     "PHONE (10 DIGITS AFTER +7)"};
    static constexpr Text iinLabel{"ИИН (НЕОБЯЗАТЕЛЬНО)", "ИИН (МІНДЕТТІ ЕМЕС)", "IIN (OPTIONAL)"};
    static constexpr Text iinHint{"12 цифр — если есть под рукой", "12 сан — қолда болса",
                                  "12 digits — if you have it handy"};
    static constexpr Text repeatPasswordLabel{"ПОВТОРИТЕ ПАРОЛЬ", "ҚҰПИЯ СӨЗДІ ҚАЙТАЛАҢЫЗ",
                                              "REPEAT PASSWORD"};
    static constexpr Text signUpButton{"ЗАРЕГИСТРИРОВАТЬСЯ", "ТІРКЕЛУ", "SIGN UP"};
    static constexpr Text haveAccountSignIn{"Уже есть аккаунт? Войти", "Тіркелгі бар ма? Кіру",
                                            "Already have an account? Sign in"};

    // The rules, in the order they are checked.
    static constexpr Text enterFirstName{"Введите имя", "Атыңызды енгізіңіз",
                                         "Enter your first name"};
    static constexpr Text enterLastName{"Введите фамилию", "Тегіңізді енгізіңіз",
                                        "Enter your last name"};
    // Answers a failed pattern match, not a check that the mailbox exists.
    static constexpr Text enterValidEmail{"Введите корректный email", "Дұрыс email енгізіңіз",
                                          "Enter a valid email"};
    // Also the answer to a number typed with its "+7", since the pattern takes ten digits and
    // nothing else.
    static constexpr Text phoneDigits{"Телефон должен содержать 10 цифр после +7",
                                      "Телефон +7 кейін 10 саннан тұруы керек",
                                      "The phone must contain 10 digits after +7"};
    // Not shown for an empty IIN, which passes the rules.
    static constexpr Text iinDigits{"ИИН должен содержать ровно 12 цифр",
                                    "ИИН дәл 12 саннан тұруы керек",
                                    "The IIN must contain exactly 12 digits"};
    // One text for the whole password rule: isStrongPassword() gives just yes or no, so the
    // message has to list every requirement.
    static constexpr Text weakPassword{
        "Пароль — от 6 символов, с заглавной и строчной буквой, цифрой и спецсимволом",
        "Құпия сөз — кемінде 6 таңба, бас әрі кіші әріппен, санмен және арнайы таңбамен",
        "The password must be at least 6 characters and include an uppercase letter, a "
        "lowercase letter, a digit and a special character"};
    // Comes up only after the first password has passed as strong.
    static constexpr Text passwordsDiffer{"Пароли не совпадают", "Құпия сөздер сәйкес келмейді",
                                          "The passwords do not match"};

    // A refused registration.
    static constexpr Text alreadyRegistered{
        "Пользователь с такой почтой, телефоном или ИИН уже зарегистрирован",
        "Мұндай поштасы, телефоны немесе ЖСН-і бар пайдаланушы тіркелген",
        "A user with this email, phone or IIN is already registered"};
    // The fallback of registrationErrorText(): used when there is no exception or a refusal
    // carries no message, and handed on to describeRequestError() for the rest.
    static constexpr Text signUpFailedTryAgain{"Не удалось зарегистрироваться. Попробуйте ещё раз.",
                                               "Тіркелу мүмкін болмады. Қайталап көріңіз.",
                                               "Could not sign up. Please try again."};
};

} // namespace zt
