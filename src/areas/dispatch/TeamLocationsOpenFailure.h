#pragma once

#include "base/Failure.h"

#include <QtCore/QString>

namespace zt {

// The team-locations socket could not be opened at all: the service's address is refused. Its
// text form names the reason and never the address, which carries the token.
class TeamLocationsOpenFailure : public Failure
{
public:
    explicit TeamLocationsOpenFailure(const QString& reason);
};

} // namespace zt
