#include "areas/objects/DeviceLockVisibility.h"

#include "api/access/Roles.h"
#include "areas/objects/MonitoredObject.h"

namespace zt {

bool showsDeviceLockCard(const AuthState& auth, const MonitoredObject& object)
{
    return object.type != MonitoredObjectType::hub && auth.session &&
           hasRole(*auth.session, AppRole::owner);
}

} // namespace zt
