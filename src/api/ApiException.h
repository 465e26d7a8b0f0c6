#pragma once

#include "base/Failure.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// The failure of an account-management call. Callers match on its text form (for example on
// "401"), so that form is part of its behaviour, not just a log nicety:
// "ApiException(404/7): M [server: S]"; "-" stands for an absent code.
class ApiException : public Failure
{
public:
    // statusCode is 0 when there was no answer at all.
    ApiException(int statusCode, QString message, std::optional<int> code = std::nullopt,
                 std::optional<QString> serverMessage = std::nullopt);

    int statusCode() const { return m_statusCode; }
    // The envelope "code" of the answer.
    const std::optional<int>& code() const { return m_code; }
    // The envelope "message" of the answer.
    const std::optional<QString>& serverMessage() const { return m_serverMessage; }

    bool operator==(const ApiException&) const = default;

private:
    int m_statusCode;
    std::optional<int> m_code;
    std::optional<QString> m_serverMessage;
};

} // namespace zt
