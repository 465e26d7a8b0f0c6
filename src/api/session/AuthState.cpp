/*
 * Derives a new state from an existing one, which stays unchanged, and gives states a text form.
 */
#include "api/session/AuthState.h"

#include "base/TextForm.h"

namespace zt {

AuthState AuthState::withSession(AuthSession next) const
{
    AuthState copy = *this;
    copy.session = std::move(next);
    copy.initialised = true;
    return copy;
}

QString AuthState::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
