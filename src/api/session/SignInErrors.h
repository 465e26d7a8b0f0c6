#pragma once

#include <QtCore/QString>

#include <exception>

namespace zt {

// How the sign-in form words a failed sign-in or second step. A failure is what the future of
// the call failed with: an ApiException when the service refused, an HttpFailure when the
// request itself failed, anything else otherwise.

// The service's own words say the account is disabled, in any case and in either spelling of
// "учётная". The service words it so in more than one answer shape, so every reader asks here.
bool saysAccountDisabled(const QString& message);

// Refused with envelope code 3, or the service's message says the account is disabled.
bool isAccountDisabledError(const std::exception_ptr& failure);

QString signInErrorText(const std::exception_ptr& failure);
// Any refusal of the code reads as a wrong or stale code: the service's own words for it are
// not meant for the user.
QString twoFactorErrorText(const std::exception_ptr& failure);

} // namespace zt
