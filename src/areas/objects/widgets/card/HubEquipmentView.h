#pragma once

#include "areas/objects/MonitoredObject.h"

#include <QtWidgets/QWidget>

namespace zt {

class ProviderScope;
class SegmentedOptionButton;

// The segments of a hub's equipment, as remembered under "objects.detail.equipment".
namespace equipmentsegment {
inline const QString devices = QStringLiteral("devices");
inline const QString rooms = QStringLiteral("rooms");
inline const QString groups = QStringLiteral("groups");
} // namespace equipmentsegment

// The switch over a hub's equipment: "Devices", "Rooms" and "Groups".
class EquipmentSegmentSwitch : public QWidget
{
public:
    EquipmentSegmentSwitch(const QString& current, std::function<void(const QString&)> onChoose,
                           QWidget* parent = nullptr);

    const QList<SegmentedOptionButton*>& options() const { return m_options; }

private:
    QList<SegmentedOptionButton*> m_options;
};

// The equipment tab of a hub: the segment switch over its devices, its rooms or its groups. The
// segment stays chosen for every hub until another is chosen.
class HubEquipmentView : public QWidget
{
public:
    HubEquipmentView(ProviderScope& scope, const MonitoredObject& object,
                     QWidget* parent = nullptr);

    // A fresh copy of the hub: the rooms view takes it in place, keeping the room picked and
    // the search; the other segments are drawn again from it.
    void setObject(const MonitoredObject& object);

    // The segment shown: "rooms", "groups", else the devices.
    QString segment() const { return m_segment; }
    void chooseSegment(const QString& segment);
    EquipmentSegmentSwitch* segmentSwitch() const { return m_switch; }
    QWidget* content() const { return m_content; }

private:
    void rebuild();

    ProviderScope& m_scope;
    MonitoredObject m_object;
    QString m_segment;
    EquipmentSegmentSwitch* m_switch = nullptr;
    QWidget* m_content = nullptr;
};

// The equipment tab of any object: a hub's HubEquipmentView; for another object its devices in
// ObjectDeviceList, or "No devices".
QWidget* buildEquipmentTab(ProviderScope& scope, const MonitoredObject& object, QWidget* parent);

} // namespace zt
