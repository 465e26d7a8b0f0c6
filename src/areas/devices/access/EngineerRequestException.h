#pragma once

#include "base/Failure.h"

#include <QtCore/QString>

namespace zt {

// An engineer call the service refused: "EngineerRequestException(403): M". The status is in
// the text form because the screens tell it through describeSaveError, which reads it there; the
// service's own message goes to the log only, as it may hold digits of its own.
class EngineerRequestException : public Failure
{
public:
    // status is 0 when the answer had none.
    EngineerRequestException(int status, QString message);

    int status() const { return m_status; }

    bool operator==(const EngineerRequestException&) const = default;

private:
    int m_status;
};

} // namespace zt
