#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtWidgets/QWidget>

class QLabel;

namespace zt {

class ObjectDeviceList;

// The devices a hub lists, as the object card lists them (a search over their rows and the
// state of the chosen one), or "No devices" when it lists none. It asks nothing of the service,
// so a hub whose id is unknown still shows the devices it came with.
class HubDevicesPanel : public QWidget
{
public:
    explicit HubDevicesPanel(const QList<QJsonObject>& devices, QWidget* parent = nullptr);

    // None while the hub lists no device.
    ObjectDeviceList* list() const { return m_list; }
    // "No devices" while the hub lists none, else empty.
    QString emptyText() const;

private:
    ObjectDeviceList* m_list = nullptr;
    QLabel* m_empty = nullptr;
};

} // namespace zt
