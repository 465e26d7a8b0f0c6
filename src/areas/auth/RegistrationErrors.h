#pragma once

#include <QtCore/QString>

#include <exception>

namespace zt {

// How the registration form words a failed registration call: a 409 answer, refused or not, is
// an account that exists already, whatever the service said; another refusal gives its own
// message; anything else the request's error text.
QString registrationErrorText(const std::exception_ptr& failure);

} // namespace zt
