/*
 * Fills a plain widget with one DeviceConfigScreen in zones mode, for an object that
 * singleDeviceObject() builds from the device id, the virtual flag and the optional partition.
 */
#include "areas/objects/widgets/config/SingleDevicePanel.h"

#include "areas/objects/config/DeviceConfigRules.h"
#include "areas/objects/widgets/config/DeviceConfigScreen.h"

#include <QtWidgets/QBoxLayout>

namespace zt {

SingleDevicePanel::SingleDevicePanel(ProviderScope& scope, const QString& deviceId,
                                     bool virtualObject, std::optional<int> partition,
                                     QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("singleDevicePanel"));
    auto* column = new QVBoxLayout(this);
    // Without margins the screen reaches the panel's edges.
    column->setContentsMargins(0, 0, 0, 0);
    m_screen = new DeviceConfigScreen(scope, singleDeviceObject(deviceId, virtualObject, partition),
                                      DeviceConfigMode::zones, this);
    column->addWidget(m_screen);
}

} // namespace zt
