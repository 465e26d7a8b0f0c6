/*
 * Builds the logged text of a failed call once, at construction, so that what() only hands out a
 * stored pointer.
 */
#include "areas/relay/RelayConfigException.h"

#include <utility>

namespace zt {

// Members are initialised in the order of their declaration, and toString() reads m_kind and
// m_message, so m_what must stay declared after both.
RelayConfigException::RelayConfigException(RelayConfigFailure kind, QString message)
    : m_kind(kind), m_message(std::move(message)), m_what(toString().toUtf8())
{
}

QString RelayConfigException::toString() const
{
    return QStringLiteral("RelayConfigException(") + enumText(m_kind) + QStringLiteral("): ") +
           m_message;
}

const char* RelayConfigException::what() const noexcept
{
    return m_what.constData();
}

bool RelayConfigException::operator==(const RelayConfigException& other) const
{
    // m_what follows from these two and needs no comparison.
    return m_kind == other.m_kind && m_message == other.m_message;
}

size_t qHash(const RelayConfigException& failure, size_t seed)
{
    return qHashMulti(seed, enumIndex(failure.kind()), failure.message());
}

} // namespace zt
