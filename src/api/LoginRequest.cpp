#include "api/LoginRequest.h"

#include "base/TextForm.h"

namespace zt {

QString LoginRequest::toString() const
{
    return TextForm("LoginRequest").field("username", username).secret("password").str();
}

size_t qHash(const LoginRequest& request, size_t seed)
{
    return qHashMulti(seed, request.username, request.password);
}

} // namespace zt
