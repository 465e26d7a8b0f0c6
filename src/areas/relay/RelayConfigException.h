#pragma once

#include "areas/relay/RelayConfigFailure.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QString>

#include <exception>

namespace zt {

// The failure of one forwarding REST call.
class RelayConfigException : public std::exception
{
public:
    RelayConfigException(RelayConfigFailure kind, QString message);

    RelayConfigFailure kind() const { return m_kind; }
    // For the user, in the current language.
    const QString& message() const { return m_message; }

    // "RelayConfigException(RelayConfigFailure.unavailable): M", as logged whole.
    QString toString() const;
    const char* what() const noexcept override;

    bool operator==(const RelayConfigException& other) const;

private:
    RelayConfigFailure m_kind;
    QString m_message;
    // what() must hand out a pointer that outlives the call.
    QByteArray m_what;
};

size_t qHash(const RelayConfigException& failure, size_t seed = 0);

} // namespace zt
