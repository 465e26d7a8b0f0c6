#pragma once

#include <QtCore/QObject>
#include <QtCore/QTimer>

#include <chrono>

namespace zt::dev {

class DemoDeviceNetwork;
class DemoLiveState;

// Pushes the demo pharmacy's link channels on the alerts channel, one state of
// DemoDeviceNetwork::cycleStates() after the other as "NODA_DEVICE_STATE", each with the modem
// mode last stored. A test steps it with pushNext() and waits for the console's live state.
class DemoNetworkCycle : public QObject
{
public:
    DemoNetworkCycle(DemoLiveState& live, const DemoDeviceNetwork& network,
                     QObject* parent = nullptr);

    void start(std::chrono::milliseconds interval);
    // Sends the next state; returns its index in the cycle.
    int pushNext();
    // Sends the state of that index (modulo the cycle) and goes on from there.
    void push(int index);

private:
    DemoLiveState& m_live;
    const DemoDeviceNetwork& m_network;
    QTimer m_timer;
    int m_next = 0;
};

} // namespace zt::dev
