#pragma once

#include <QtCore/QObject>
#include <QtCore/QTimer>

#include <chrono>

namespace zt::dev {

class DemoObjects;

// The live part of the demo objects list: every interval the live demo hub goes offline or
// comes back (DemoObjects::flipLiveHub), so that a newcomer sees a row change while the list is
// open. Only the demo starts it; tests flip the hub themselves when they want the messages.
class DemoObjectsLive : public QObject
{
    Q_OBJECT

public:
    // The objects have to outlive this object.
    explicit DemoObjectsLive(DemoObjects& objects,
                             std::chrono::milliseconds interval = std::chrono::seconds(45),
                             QObject* parent = nullptr);

    void start();

private:
    DemoObjects& m_objects;
    QTimer m_timer;
};

} // namespace zt::dev
