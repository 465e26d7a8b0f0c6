/*
 * Wraps an ObjectDeviceList for the given devices in a layout without margins, so the list fills
 * the whole section.
 */
#include "areas/devices/widgets/DeviceListSection.h"

#include "areas/devices/widgets/ObjectDeviceList.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

DeviceListSection::DeviceListSection(const QList<QJsonObject>& devices, QWidget* parent)
    : QWidget(parent)
{
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    m_list = new ObjectDeviceList(devices, this);
    box->addWidget(m_list);
}

} // namespace zt
