#include "app/time/Clock.h"

namespace zt {

namespace {
class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};
} // namespace

const Clock& systemClock()
{
    static const SystemClock clock;
    return clock;
}

} // namespace zt
