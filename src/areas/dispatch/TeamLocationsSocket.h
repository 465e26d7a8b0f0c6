#pragma once

#include "app/state/Provider.h"
#include "areas/dispatch/TeamLocationsLink.h"

namespace zt {

// The team-locations sockets of the console: on the alerts channel's host, with its trusted
// authorities, its message size limit (a frame above a few megabytes is refused by the socket
// and ends the stream) and its refusal of an address that must not be used.
extern const Provider<TeamLocationsSocketOpener> teamLocationsSocketOpenerProvider;

} // namespace zt
