#pragma once

#include "areas/relay/records/RecordProblem.h"
#include "base/Failure.h"

#include <QtCore/QString>

namespace zt {

// A stored record (a receiver, a code rule, a spooled event...) that cannot be read back. The
// caller decides what that costs: one skipped entry, or a spool record dropped. It has no message
// for the user; it is logged as "RelayRecordException(port: RecordProblem.notNumber)".
class RelayRecordException : public Failure
{
public:
    RelayRecordException(QString key, RecordProblem problem);

    const QString& key() const { return m_key; }
    RecordProblem problem() const { return m_problem; }

    bool operator==(const RelayRecordException&) const = default;

private:
    QString m_key;
    RecordProblem m_problem;
};

} // namespace zt
