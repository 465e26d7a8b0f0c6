/*
 * Describes a stored record that cannot be read; equality and hash both rest on the key and the
 * problem, so equal failures hash alike.
 */
#include "areas/relay/RelayRecordException.h"

#include <utility>

namespace zt {

// m_what is built from the other two members, so it must stay declared after them.
RelayRecordException::RelayRecordException(QString key, RecordProblem problem)
    : m_key(std::move(key)), m_problem(problem), m_what(toString().toUtf8())
{
}

QString RelayRecordException::toString() const
{
    return QStringLiteral("RelayRecordException(") + m_key + QStringLiteral(": ") +
           enumText(m_problem) + u')';
}

const char* RelayRecordException::what() const noexcept
{
    return m_what.constData();
}

bool RelayRecordException::operator==(const RelayRecordException& other) const
{
    return m_key == other.m_key && m_problem == other.m_problem;
}

size_t qHash(const RelayRecordException& failure, size_t seed)
{
    return qHashMulti(seed, failure.key(), enumIndex(failure.problem()));
}

} // namespace zt
