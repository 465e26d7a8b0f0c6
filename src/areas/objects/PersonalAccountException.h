#pragma once

#include "base/Failure.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// A refused answer of the personal-account calls: "PersonalAccountException(401/2): M [server:
// S]". The status leads although code is the first field, the same order as ApiException's
// text, which callers search the same way.
class PersonalAccountException : public Failure
{
public:
    PersonalAccountException(int code, int statusCode, QString message,
                             std::optional<QString> serverMessage = std::nullopt);

    // The envelope code, or the HTTP status when the answer carried none.
    int code() const { return m_code; }
    // 0 when there was no answer.
    int statusCode() const { return m_statusCode; }
    const std::optional<QString>& serverMessage() const { return m_serverMessage; }

    bool operator==(const PersonalAccountException&) const = default;

private:
    int m_code;
    int m_statusCode;
    std::optional<QString> m_serverMessage;
};

} // namespace zt
