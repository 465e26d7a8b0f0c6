#pragma once

#include <QtCore/QJsonObject>
#include <QtWidgets/QWidget>

namespace zt {

class ObjectDeviceList;

// The device list of a tab: the object's device list for the maps, with nothing added.
class DeviceListSection : public QWidget
{
public:
    explicit DeviceListSection(const QList<QJsonObject>& devices, QWidget* parent = nullptr);

    ObjectDeviceList* list() const { return m_list; }

private:
    ObjectDeviceList* m_list;
};

} // namespace zt
