#pragma once

#include "areas/relay/RecordProblem.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QString>

#include <exception>

namespace zt {

// A stored record (a receiver, a code rule, a spooled event...) that cannot be read back. The
// caller decides what that costs: one skipped entry, or a spool record dropped.
class RelayRecordException : public std::exception
{
public:
    RelayRecordException(QString key, RecordProblem problem);

    const QString& key() const { return m_key; }
    RecordProblem problem() const { return m_problem; }

    // "RelayRecordException(port: RecordProblem.notNumber)", as logged.
    QString toString() const;
    const char* what() const noexcept override;

    bool operator==(const RelayRecordException& other) const;

private:
    QString m_key;
    RecordProblem m_problem;
    QByteArray m_what;
};

size_t qHash(const RelayRecordException& failure, size_t seed = 0);

} // namespace zt
