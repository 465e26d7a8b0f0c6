#include "areas/objects/widgets/card/SaveObjectLocation.h"

#include "app/async/Futures.h"

namespace zt {

QFuture<bool> saveObjectLocation(QWidget*, ProviderScope&, const MonitoredObject&)
{
    return readyFuture(false);
}

} // namespace zt
