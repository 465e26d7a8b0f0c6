#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <concepts>
#include <exception>
#include <optional>

namespace zt {

// What every failure of the console carries: a message for the user and a text form for the log,
// which is also what() and what callers search (for a "401", say). Callers catch the concrete
// failure; code that only reports it may catch this.
class Failure : public std::exception
{
public:
    // For the user, in the language of the moment the failure was made; may be empty.
    const QString& message() const { return m_message; }
    // "ApiException(404/7): M [server: S]".
    QString toString() const { return QString::fromUtf8(m_what); }
    const char* what() const noexcept override { return m_what.constData(); }

    // For the failures that default their own equality; a template so that two failures are
    // never compared as plain Failures by accident.
    template <std::same_as<Failure> F> bool operator==(const F& other) const
    {
        return m_message == other.m_message && m_what == other.m_what;
    }

protected:
    // The text form "Type(detail): message", followed by " [server: S]" when the service sent a
    // message of its own.
    Failure(const char* type, const QString& detail, QString message,
            const std::optional<QString>& serverMessage = std::nullopt);
    // A failure with a text form of its own.
    Failure(QString message, const QString& text);

private:
    QString m_message;
    // what() must hand out a pointer that outlives the call.
    QByteArray m_what;
};

} // namespace zt
