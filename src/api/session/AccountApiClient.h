#pragma once

#include "api/http/HttpClient.h"

namespace zt {

// The two clients of the account calls: the main client, and a plain one without interceptors
// for the token refresh, so that the refresh carries no bearer header, is not logged and is
// never itself refreshed.
class AccountApiClient
{
public:
    AccountApiClient(HttpClient& main, HttpClientOptions plainOptions);

    HttpClient& main() const { return m_main; }
    HttpClient& plain() const { return *m_plain; }

private:
    HttpClient& m_main;
    std::unique_ptr<HttpClient> m_plain;
};

} // namespace zt
