/*
 * Puts key and problem into the log text of the base class, which is initialised before key is
 * moved into m_key.
 */
#include "areas/relay/records/RelayRecordException.h"

#include <utility>

namespace zt {

RelayRecordException::RelayRecordException(QString key, RecordProblem problem)
    : Failure(QString(), QStringLiteral("RelayRecordException(") + key + QStringLiteral(": ") +
                             enumText(problem) + u')'),
      m_key(std::move(key)), m_problem(problem)
{
}

} // namespace zt
