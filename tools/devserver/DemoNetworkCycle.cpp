/*
 * Steps through a list of device states, by timer or by hand, and sends each through the live
 * state. Both ways end in push(), which moves the shared position, so a manual push also changes
 * what the timer sends next.
 */
#include "devserver/DemoNetworkCycle.h"

#include "devserver/DemoDeviceNetwork.h"
#include "devserver/DemoLiveState.h"

namespace zt::dev {

DemoNetworkCycle::DemoNetworkCycle(DemoLiveState& live, const DemoDeviceNetwork& network,
                                   QObject* parent)
    : QObject(parent), m_live(live), m_network(network)
{
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { pushNext(); });
}

void DemoNetworkCycle::start(std::chrono::milliseconds interval)
{
    m_timer.start(interval);
}

int DemoNetworkCycle::pushNext()
{
    const int index = m_next;
    push(index);
    return index;
}

void DemoNetworkCycle::push(int index)
{
    const QList<QJsonObject> states = DemoDeviceNetwork::cycleStates();
    // Adding the size brings a negative index into range: with 4 states, -1 becomes 3.
    const int at = ((index % int(states.size())) + int(states.size())) % int(states.size());
    QJsonObject state = states[at];
    const QString device = DemoDeviceNetwork::demoDevice;
    state.insert(QStringLiteral("netMode"), m_network.mode(device));
    m_live.pushDeviceState(device, state);
    m_next = at + 1;
}

} // namespace zt::dev
