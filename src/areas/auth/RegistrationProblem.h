#pragma once

#include "base/Enumeration.h"
#include "base/ValueType.h"

#include <QtCore/QString>

namespace zt {

// The fields of the registration form, top to bottom.
ZT_ENUM(RegistrationField, firstName, lastName, email, phone, iin, password, repeatPassword)

// The first rule of the form that does not hold: the field it is about, so that the keys go
// there, and its message in the user's language.
struct RegistrationProblem
{
    RegistrationField field = RegistrationField::firstName;
    QString message;

    ZT_VALUE(RegistrationProblem, field, message);
};

} // namespace zt
