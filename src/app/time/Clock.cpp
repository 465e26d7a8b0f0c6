#include "app/time/Clock.h"

namespace zt {

namespace {
class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 nowMs() const override { return QDateTime::currentMSecsSinceEpoch(); }
};
} // namespace

const Clock& systemClock()
{
    static const SystemClock clock;
    return clock;
}

} // namespace zt
