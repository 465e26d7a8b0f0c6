#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>

namespace zt {

// What the registration form holds, as typed: nothing is trimmed or cleaned here. phone is the
// ten digits that follow "+7"; iin may be empty.
struct RegistrationFields
{
    QString firstName;
    QString lastName;
    QString email;
    QString phone;
    QString iin;
    QString password;
    QString repeatPassword;

    // Both passwords are masked.
    ZT_VALUE(RegistrationFields, firstName, lastName, email, phone, iin, password, repeatPassword);
};

} // namespace zt
