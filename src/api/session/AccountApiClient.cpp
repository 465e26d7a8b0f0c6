/*
 * Keeps a reference to the main client, which must outlive this object, and owns the plain one.
 */
#include "api/session/AccountApiClient.h"

namespace zt {

AccountApiClient::AccountApiClient(HttpClient& main, HttpClientOptions plainOptions)
    : m_main(main), m_plain(std::make_unique<HttpClient>(std::move(plainOptions)))
{
}

} // namespace zt
