#pragma once

#include "base/Failure.h"

#include <QtCore/QString>

namespace zt {

// An incident or a page of incidents whose JSON has a member of the wrong shape. The read fails
// as a whole so that a half-read incident never reaches a queue; it has no message for the user
// and is logged as "IncidentFormatException(events): ".
class IncidentFormatException : public Failure
{
public:
    explicit IncidentFormatException(QString key);

    // The member that has the wrong shape, "events[2]" for an element.
    const QString& key() const { return m_key; }

    bool operator==(const IncidentFormatException&) const = default;

private:
    QString m_key;
};

} // namespace zt
