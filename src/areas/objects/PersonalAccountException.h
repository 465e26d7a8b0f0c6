#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QString>

#include <exception>
#include <optional>

namespace zt {

// A refused answer of the personal-account calls.
class PersonalAccountException : public std::exception
{
public:
    PersonalAccountException(int code, int statusCode, QString message,
                             std::optional<QString> serverMessage = std::nullopt);

    // The envelope code, or the HTTP status when the answer carried none.
    int code() const { return m_code; }
    // 0 when there was no answer.
    int statusCode() const { return m_statusCode; }
    const QString& message() const { return m_message; }
    const std::optional<QString>& serverMessage() const { return m_serverMessage; }

    // "PersonalAccountException(401/2): M [server: S]": the status leads although code is the
    // first field, the same order as ApiException's text, which callers search the same way.
    QString toString() const;
    const char* what() const noexcept override;

    bool operator==(const PersonalAccountException& other) const;

private:
    int m_code;
    int m_statusCode;
    QString m_message;
    std::optional<QString> m_serverMessage;
    // what() must hand out a pointer that outlives the call.
    QByteArray m_what;
};

size_t qHash(const PersonalAccountException& failure, size_t seed = 0);

} // namespace zt
