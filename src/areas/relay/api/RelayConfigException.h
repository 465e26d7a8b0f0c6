#pragma once

#include "areas/relay/api/RelayConfigFailure.h"
#include "base/Failure.h"

#include <QtCore/QString>

namespace zt {

// The failure of one forwarding REST call, logged whole as
// "RelayConfigException(RelayConfigFailure.unavailable): M"; the message is for the user, in the
// current language.
class RelayConfigException : public Failure
{
public:
    RelayConfigException(RelayConfigFailure kind, QString message);

    RelayConfigFailure kind() const { return m_kind; }

    bool operator==(const RelayConfigException&) const = default;

private:
    RelayConfigFailure m_kind;
};

} // namespace zt
