#include "api/RegisterRequest.h"

#include "base/TextForm.h"

namespace zt {

QString RegisterRequest::toString() const
{
    return TextForm("RegisterRequest")
        .field("firstName", firstName)
        .field("lastName", lastName)
        .field("iin", iin)
        .field("email", email)
        .field("phoneNumber", phoneNumber)
        .secret("password")
        .str();
}

size_t qHash(const RegisterRequest& request, size_t seed)
{
    return qHashMulti(seed, request.firstName, request.lastName, request.iin, request.email,
                      request.phoneNumber, request.password);
}

} // namespace zt
