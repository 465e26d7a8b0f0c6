/*
 * Shows either a centred notice or a device list inside a horizontal scroll area, decided once in
 * the constructor from the devices given. Just one of m_list and m_empty is set, and the accessors
 * tell the two cases apart by that.
 */
#include "areas/objects/widgets/card/HubDevicesPanel.h"

#include "areas/devices/widgets/ObjectDeviceList.h"
#include "areas/objects/texts/HubEquipmentTexts.h"
#include "base/Palette.h"
#include "kit/components/DarkScrollBar.h"
#include "kit/components/Surface.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

namespace zt {

HubDevicesPanel::HubDevicesPanel(const QList<QJsonObject>& devices, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("hubDevicesPanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    if (devices.isEmpty()) {
        m_empty = makeLabel(HubEquipmentTexts::noDevices(), 13, QFont::Normal,
                            colourAt(palette::secondaryText), this);
        m_empty->setAlignment(Qt::AlignCenter);
        column->addWidget(m_empty);
        return;
    }
    // The list and the chosen device's state side by side are wider than a narrow panel: there
    // they scroll across rather than widen the window.
    auto* across = new QScrollArea(this);
    across->setFrameShape(QFrame::NoFrame);
    // The list fills a wide viewport and stops shrinking at its minimum width, from where the
    // horizontal bar takes over.
    across->setWidgetResizable(true);
    across->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    across->horizontalScrollBar()->setStyleSheet(darkHorizontalScrollBarStyle());
    across->viewport()->setAutoFillBackground(false);
    // Made without a parent because setWidget below hands its ownership to the scroll area.
    m_list = new ObjectDeviceList(devices);
    across->setWidget(m_list);
    column->addWidget(across);
}

QString HubDevicesPanel::emptyText() const
{
    return m_empty ? m_empty->text() : QString();
}

} // namespace zt
