#include "api/session/AuthState.h"

#include "ui/TextForm.h"

namespace zt {

AuthState AuthState::withSession(AuthSession next) const
{
    AuthState copy = *this;
    copy.session = std::move(next);
    return copy;
}

QString AuthState::toString() const
{
    return TextForm("AuthState")
        .field("session", session)
        .field("rememberMe", rememberMe)
        .field("error", error)
        .str();
}

} // namespace zt
