#pragma once

#include "areas/objects/MonitoredObject.h"
#include "kit/components/Surface.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtWidgets/QWidget>

#include <functional>

class QLabel;

namespace zt {

class ProviderScope;

// The segments of a hub's equipment, as remembered under "objects.detail.equipment".
namespace equipmentsegment {
inline const QString devices = QStringLiteral("devices");
inline const QString rooms = QStringLiteral("rooms");
inline const QString groups = QStringLiteral("groups");
} // namespace equipmentsegment

// One chip of the equipment switch: its label, in the accent colour with an accent border and
// a light fill while chosen. Tab reaches it; Space and Enter choose it.
class EquipmentSegmentChip : public Surface
{
public:
    EquipmentSegmentChip(const QString& label, bool selected, std::function<void()> onTap,
                         QWidget* parent = nullptr);

    QString label() const;
    bool isSelected() const { return m_selected; }
    QColor labelColour() const;

private:
    QLabel* m_label;
    bool m_selected;
};

// The switch above the equipment tab's content: one chip per segment in the given order, 8
// apart and wrapping where the width ends; tapping one tells its key.
class EquipmentSegmentSwitch : public QWidget
{
public:
    // Key and label, in the order shown.
    using Segments = QList<QPair<QString, QString>>;

    EquipmentSegmentSwitch(Segments segments, const QString& selected,
                           std::function<void(const QString&)> onSelected,
                           QWidget* parent = nullptr);

    // "devices" → "Devices", "rooms" → "Rooms", "groups" → "Groups" in the current language.
    static Segments hubSegments();

    const QList<EquipmentSegmentChip*>& options() const { return m_options; }

private:
    QList<EquipmentSegmentChip*> m_options;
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
// ObjectDeviceList, which says "No devices found" when it has none with an id.
QWidget* buildEquipmentTab(ProviderScope& scope, const MonitoredObject& object, QWidget* parent);

} // namespace zt
