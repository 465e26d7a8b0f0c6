#include "api/AuthSession.h"

#include "base/OptionalHash.h"
#include "base/TextForm.h"

namespace zt {

QString AuthSession::toString() const
{
    return TextForm("AuthSession")
        .secret("accessToken")
        .secret("refreshToken")
        .field("roles", roles)
        .field("privileges", privileges)
        .field("userId", userId)
        .field("companyId", companyId)
        .field("personal", personal)
        .str();
}

size_t qHash(const AuthSession& session, size_t seed)
{
    return qHashMulti(seed, session.accessToken, session.refreshToken, session.roles,
                      session.privileges, optionalHashKey(session.userId),
                      optionalHashKey(session.companyId), session.personal);
}

} // namespace zt
