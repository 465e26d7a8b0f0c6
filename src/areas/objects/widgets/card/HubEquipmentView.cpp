/*
 * Builds the equipment tab: a hub gets a switch over devices, rooms or groups, another object gets
 * its device list or a notice. A press on a chip goes through chooseSegment, which stores the
 * segment in the shared choices and calls rebuild to replace both the switch and the content. A
 * fresher object takes the same path, except that a rooms panel is updated in place. The chosen
 * device lives in deviceCardProvider rather than in the list, so it outlasts these rebuilds. The
 * scope is kept by reference or pointer and must outlive the widgets.
 */
#include "areas/objects/widgets/card/HubEquipmentView.h"

#include "app/UiChoicesNotifier.h"
#include "app/state/ProviderScope.h"
#include "areas/devices/DeviceCardNotifier.h"
#include "areas/devices/DeviceListSearch.h"
#include "areas/devices/RoomReading.h"
#include "areas/devices/widgets/GroupListView.h"
#include "areas/devices/widgets/ObjectDeviceList.h"
#include "areas/devices/widgets/PanelIconButton.h"
#include "areas/objects/ObjectDevices.h"
#include "areas/objects/ObjectsKeys.h"
#include "areas/objects/texts/HubEquipmentTexts.h"
#include "areas/objects/widgets/rooms/RoomsPanel.h"
#include "base/Palette.h"
#include "kit/AlarmAccent.h"
#include "kit/components/Surface.h"
#include "kit/components/WrapLayout.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

namespace zt {

namespace {

// The device list shows its first device until one is chosen; the overview tab follows what it
// shows. Without a device with an id the list says so itself.
QWidget* deviceListOf(ProviderScope& scope, const QList<QJsonObject>& devices, QWidget* parent)
{
    auto* list = new ObjectDeviceList(devices, parent);
    // A list built again for a fresher copy of the hub keeps the device chosen before.
    const std::optional<QString> chosen = scope.read(deviceCardProvider).selectedId;
    // The remembered id is looked up among the listed devices, and its position there is what
    // select takes. Without a match the list keeps its own first choice.
    const QList<QJsonObject> listed = listedDevices(devices);
    for (int i = 0; chosen && i < listed.size(); ++i) {
        if (jsonIdString(listed.at(i).value(QLatin1StringView("id"))) == *chosen)
            list->select(i);
    }
    ProviderScope* shared = &scope;
    // Set only after the remembered device was selected, so restoring it does not write to the
    // provider through this callback.
    list->setOnSelected(
        [shared](const QString& id) { shared->notifier(deviceCardProvider).selectDevice(id); });
    // Brings the provider in line with what the list shows: if "7" was remembered but is gone and
    // the list shows "3", "3" is stored. An empty id means that no device is selected, and the
    // provider is left alone.
    if (!list->selectedId().isEmpty() && list->selectedId() != chosen)
        scope.notifier(deviceCardProvider).selectDevice(list->selectedId());
    return list;
}

} // namespace

// The colours and weight are settled here from the selected flag; a chip does not change
// afterwards, and a new choice comes with new chips.
EquipmentSegmentChip::EquipmentSegmentChip(const QString& label, bool selected,
                                           std::function<void()> onTap, QWidget* parent)
    : Surface(parent), m_selected(selected)
{
    setObjectName(QStringLiteral("equipmentSegmentChip"));
    const QColor accent = colourAt(accentColour());
    setRadius(18);
    setBorder(selected ? accent : colourAt(palette::border));
    setFill(selected ? withOpacity(accent, 0.12) : Qt::transparent);
    setHoverOverlay(colourAt(palette::white, 0.05));
    setKeyboardFocusRing(colourAt(palette::white));
    // Tab focus only: a mouse click presses the chip without moving the keyboard focus to it.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(label);
    setOnPress(std::move(onTap));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 8, 16, 8);
    m_label = makeLabel(label, 13, selected ? QFont::DemiBold : QFont::Normal,
                        selected ? accent : colourAt(palette::secondaryText), this);
    row->addWidget(m_label);
}

QString EquipmentSegmentChip::label() const
{
    return m_label->text();
}

QColor EquipmentSegmentChip::labelColour() const
{
    // The qualifier is needed because this method's own name hides the free function.
    return zt::labelColour(m_label);
}

EquipmentSegmentSwitch::Segments EquipmentSegmentSwitch::hubSegments()
{
    return {{equipmentsegment::devices, HubEquipmentTexts::devices()},
            {equipmentsegment::rooms, HubEquipmentTexts::rooms()},
            {equipmentsegment::groups, HubEquipmentTexts::groups()}};
}

EquipmentSegmentSwitch::EquipmentSegmentSwitch(Segments segments, const QString& selected,
                                               std::function<void(const QString&)> onSelected,
                                               QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("equipmentSegmentSwitch"));
    auto* chips = new WrapLayout(8, 8, this);
    chips->setContentsMargins(0, 0, 0, 0);
    for (const auto& [key, label] : segments) {
        // Each chip keeps its own copies of the key and the callback, as the constructor's
        // arguments are gone by the time it is pressed. The chosen chip reports a press too.
        auto* chip = new EquipmentSegmentChip(
            label, key == selected, [onSelected, key] { onSelected(key); }, this);
        chips->addWidget(chip);
        m_options.append(chip);
    }
}

HubEquipmentView::HubEquipmentView(ProviderScope& scope, const MonitoredObject& object,
                                   QWidget* parent)
    : QWidget(parent), m_scope(scope), m_object(object),
      m_segment(scope.notifier(uiChoicesProvider)
                    .readUiChoice(uichoice::objectDetailEquipment, equipmentsegment::devices))
{
    setObjectName(QStringLiteral("hubEquipmentView"));
    // rebuild casts layout() to this type without a check, so the column has to stay a QVBoxLayout
    // and be set before the first rebuild.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(12);
    rebuild();
}

void HubEquipmentView::chooseSegment(const QString& segment)
{
    // Stored first, so a hub view created later starts with this segment.
    m_scope.notifier(uiChoicesProvider).setUiChoice(uichoice::objectDetailEquipment, segment);
    m_segment = segment;
    rebuild();
}

void HubEquipmentView::setObject(const MonitoredObject& object)
{
    if (object == m_object)
        return;
    // Kept even when the rooms panel takes the object itself, since a later switch to devices or
    // groups builds from m_object.
    m_object = object;
    if (auto* rooms = dynamic_cast<RoomsPanel*>(m_content)) {
        rooms->setObject(object);
        return;
    }
    rebuild();
}

void HubEquipmentView::rebuild()
{
    auto* column = static_cast<QVBoxLayout*>(layout());
    // The old switch may be the one whose option called here: it goes once that call is over.
    for (QWidget* old : {static_cast<QWidget*>(m_switch), m_content}) {
        // Both are null on the first call, made from the constructor.
        if (!old)
            continue;
        column->removeWidget(old);
        // The old widget remains a child until the event loop deletes it, so it is hidden to keep
        // it from showing beside its replacement.
        old->hide();
        old->deleteLater();
    }
    m_switch = new EquipmentSegmentSwitch(
        EquipmentSegmentSwitch::hubSegments(), m_segment,
        [this](const QString& segment) { chooseSegment(segment); }, this);
    column->addWidget(m_switch);
    if (m_segment == equipmentsegment::rooms) {
        m_content = new RoomsPanel(m_scope, m_object, this);
    } else if (m_segment == equipmentsegment::groups) {
        m_content =
            new GroupListView(HubEquipmentTexts::noGroups(),
                              parseRoomList(m_object.raw.value(QLatin1StringView("groups"))),
                              QStringLiteral("folder"), this);
    } else {
        // The devices are also the fallback for a stored segment that is neither rooms nor groups.
        m_content = deviceListOf(m_scope, objectDevices(m_object), this);
    }
    // The stretch gives the content the height that the switch leaves over.
    column->addWidget(m_content, 1);
}

QWidget* buildEquipmentTab(ProviderScope& scope, const MonitoredObject& object, QWidget* parent)
{
    if (object.type == MonitoredObjectType::hub)
        return new HubEquipmentView(scope, object, parent);
    const QList<QJsonObject> devices = objectDevices(object);
    // An object without any device says so in the tab; the list's own "No devices found" is for
    // a list whose devices all lack an id.
    if (devices.isEmpty()) {
        auto* label = makeLabel(HubEquipmentTexts::noDevices(), 13, QFont::Normal,
                                colourAt(palette::secondaryText), parent);
        label->setObjectName(QStringLiteral("equipmentNotice"));
        label->setAlignment(Qt::AlignCenter);
        return label;
    }
    return deviceListOf(scope, devices, parent);
}

} // namespace zt
