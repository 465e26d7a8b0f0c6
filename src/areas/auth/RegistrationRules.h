#pragma once

#include "api/RegisterRequest.h"
#include "areas/auth/RegistrationFields.h"
#include "areas/auth/RegistrationProblem.h"

#include <optional>

namespace zt {

// The seven rules of the registration form, checked in order; the first that fails is the
// answer, nothing when all hold. Names, e-mail, phone and IIN are judged trimmed, the
// passwords as typed. Letters and digits of the patterns are ASCII ones only.
std::optional<RegistrationProblem> validateRegistration(const RegistrationFields& fields);

// At least six characters (a character outside the basic plane counts once), with an ASCII
// upper-case letter, an ASCII lower-case letter, an ASCII digit and one of the 32 printable
// ASCII characters that are neither letters, digits nor the space.
bool isStrongPassword(const QString& password);

// What is sent for fields that passed the rules: the texts trimmed, the phone after "+7", the
// password as typed.
RegisterRequest registerRequestFrom(const RegistrationFields& fields);

} // namespace zt
