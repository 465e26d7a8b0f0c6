#pragma once

#include "base/Failure.h"

namespace zt {

// The location service gave no position. Its text form, "GeolocationFailure(kind): detail",
// is for the log only: the user is never shown why a position is missing, so the message is
// empty.
class GeolocationFailure : public Failure
{
public:
    enum class Kind
    {
        // The user or the desktop's policy refused the position: an answer, not a fault.
        refused,
        // The service was switched off or closed while asked: an answer, not a fault.
        serviceOff,
        // No fix in time, or the service failed.
        failed
    };

    GeolocationFailure(Kind kind, const QString& detail);

    Kind kind() const { return m_kind; }
    const QString& detail() const { return m_detail; }

private:
    Kind m_kind;
    QString m_detail;
};

} // namespace zt
