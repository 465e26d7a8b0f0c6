/*
 * Judges the registration form and builds the request from it. validateRegistration() returns at
 * the first broken rule, so the order of its checks decides which field the user is sent to.
 * registerRequestFrom() checks nothing itself and trims the same fields, so that what was judged
 * is what is sent.
 */
#include "areas/auth/RegistrationRules.h"

#include "areas/auth/texts/RegistrationTexts.h"

#include <QtCore/QRegularExpression>

#include <algorithm>

namespace zt {

namespace {

// Without the Unicode-properties option "\w" and "\d" are ASCII only, as the rules want: an
// address with Cyrillic letters or a phone in Arabic-Indic digits fails. The texts are trimmed
// first, so "$" cannot match before a final line break.
bool matchesWhole(const QRegularExpression& pattern, const QString& text)
{
    return pattern.match(text).hasMatch();
}

bool isSpecial(char32_t c)
{
    // The ASCII punctuation around the digits and letters: 15 + 7 + 6 + 4 characters. The space
    // (32) and DEL (127) fall outside.
    return (c >= 33 && c <= 47) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) ||
           (c >= 123 && c <= 126);
}

} // namespace

bool isStrongPassword(const QString& password)
{
    // Code points, not UTF-16 units: four ASCII characters and an emoji have a QString size of 6
    // but count as five here, which is too short.
    const QList<uint> characters = password.toUcs4();
    const auto any = [&characters](auto test) {
        return std::any_of(characters.cbegin(), characters.cend(), test);
    };
    return characters.size() >= 6 && any([](char32_t c) { return c >= 'A' && c <= 'Z'; }) &&
           any([](char32_t c) { return c >= 'a' && c <= 'z'; }) &&
           any([](char32_t c) { return c >= '0' && c <= '9'; }) && any(isSpecial);
}

std::optional<RegistrationProblem> validateRegistration(const RegistrationFields& fields)
{
    // Neither side admits a second "@", and the domain needs a dot inside it: "a@b" fails.
    static const QRegularExpression email(QStringLiteral(R"(^[\w.\-+]+@[\w\-]+\.[\w.\-]+$)"));
    static const QRegularExpression phone(QStringLiteral(R"(^\d{10}$)"));
    static const QRegularExpression iin(QStringLiteral(R"(^\d{12}$)"));
    using Field = RegistrationField;
    if (fields.firstName.trimmed().isEmpty())
        return RegistrationProblem{Field::firstName, RegistrationTexts::enterFirstName()};
    if (fields.lastName.trimmed().isEmpty())
        return RegistrationProblem{Field::lastName, RegistrationTexts::enterLastName()};
    if (!matchesWhole(email, fields.email.trimmed()))
        return RegistrationProblem{Field::email, RegistrationTexts::enterValidEmail()};
    if (!matchesWhole(phone, fields.phone.trimmed()))
        return RegistrationProblem{Field::phone, RegistrationTexts::phoneDigits()};
    const QString givenIin = fields.iin.trimmed();
    // The IIN is optional, so blanks alone pass as an empty one.
    if (!givenIin.isEmpty() && !matchesWhole(iin, givenIin))
        return RegistrationProblem{Field::iin, RegistrationTexts::iinDigits()};
    if (!isStrongPassword(fields.password))
        return RegistrationProblem{Field::password, RegistrationTexts::weakPassword()};
    // Compared exactly, untrimmed, and only once the password itself is strong enough.
    if (fields.password != fields.repeatPassword)
        return RegistrationProblem{Field::repeatPassword, RegistrationTexts::passwordsDiffer()};
    return std::nullopt;
}

RegisterRequest registerRequestFrom(const RegistrationFields& fields)
{
    // A phone typed as "7011234567" goes out as "+77011234567". The repeated password is not sent.
    return RegisterRequest{.firstName = fields.firstName.trimmed(),
                           .lastName = fields.lastName.trimmed(),
                           .iin = fields.iin.trimmed(),
                           .email = fields.email.trimmed(),
                           .phoneNumber = QStringLiteral("+7") + fields.phone.trimmed(),
                           .password = fields.password};
}

} // namespace zt
