#pragma once

namespace zt {

struct AuthState;
struct MonitoredObject;

// Whether the control tab shows the device lock card: only to a session holding the owner
// role, and never for a hub, whose devices the lock does not reach.
bool showsDeviceLockCard(const AuthState& auth, const MonitoredObject& object);

} // namespace zt
