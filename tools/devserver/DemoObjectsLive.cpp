/*
 * Flips the live hub from a repeating timer that the constructor only sets up, so nothing changes
 * until start() runs.
 */
#include "devserver/DemoObjectsLive.h"

#include "devserver/DemoObjects.h"

namespace zt::dev {

DemoObjectsLive::DemoObjectsLive(DemoObjects& objects, std::chrono::milliseconds interval,
                                 QObject* parent)
    : QObject(parent), m_objects(objects)
{
    m_timer.setInterval(interval);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_objects.flipLiveHub(); });
}

void DemoObjectsLive::start()
{
    // Calling it while the timer runs begins the interval anew.
    m_timer.start();
}

} // namespace zt::dev
