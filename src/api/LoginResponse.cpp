#include "api/LoginResponse.h"

#include "base/TextForm.h"

namespace zt {

QString LoginResponse::toString() const
{
    return TextForm("LoginResponse").secret("accessToken").secret("refreshToken").str();
}

size_t qHash(const LoginResponse& response, size_t seed)
{
    return qHashMulti(seed, response.accessToken, response.refreshToken);
}

} // namespace zt
