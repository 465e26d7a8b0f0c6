#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QString>

#include <exception>
#include <optional>

namespace zt {

// The failure of an account-management call. Callers match on its text form (for example on
// "401"), so that form is part of its behaviour, not just a log nicety.
class ApiException : public std::exception
{
public:
    // statusCode is 0 when there was no answer at all.
    ApiException(int statusCode, QString message, std::optional<int> code = std::nullopt,
                 std::optional<QString> serverMessage = std::nullopt);

    int statusCode() const { return m_statusCode; }
    const QString& message() const { return m_message; }
    // The envelope "code" of the answer.
    const std::optional<int>& code() const { return m_code; }
    // The envelope "message" of the answer.
    const std::optional<QString>& serverMessage() const { return m_serverMessage; }

    // "ApiException(404/7): M [server: S]"; "-" stands for an absent code.
    QString toString() const;
    const char* what() const noexcept override;

    bool operator==(const ApiException& other) const;

private:
    int m_statusCode;
    QString m_message;
    std::optional<int> m_code;
    std::optional<QString> m_serverMessage;
    // what() must hand out a pointer that outlives the call.
    QByteArray m_what;
};

size_t qHash(const ApiException& failure, size_t seed = 0);

} // namespace zt
