#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>

namespace zt {

// The body of the engineer registration call; iin is the empty text when the user gave none.
struct RegisterRequest
{
    QString firstName;
    QString lastName;
    QString iin;
    QString email;
    QString phoneNumber;
    QString password;

    // The password is masked.
    ZT_VALUE(RegisterRequest, firstName, lastName, iin, email, phoneNumber, password);
};

} // namespace zt
