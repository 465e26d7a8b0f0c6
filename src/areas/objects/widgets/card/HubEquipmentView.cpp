#include "areas/objects/widgets/card/HubEquipmentView.h"

#include "app/UiChoicesNotifier.h"
#include "app/state/ProviderScope.h"
#include "areas/devices/DeviceCardNotifier.h"
#include "areas/devices/DeviceMapText.h"
#include "areas/devices/RoomReading.h"
#include "areas/devices/widgets/GroupListView.h"
#include "areas/devices/widgets/ObjectDeviceList.h"
#include "areas/devices/widgets/PanelIconButton.h"
#include "areas/objects/ObjectDevices.h"
#include "areas/objects/ObjectsKeys.h"
#include "areas/objects/texts/HubEquipmentTexts.h"
#include "areas/objects/widgets/rooms/RoomsPanel.h"
#include "base/Palette.h"
#include "kit/components/Surface.h"
#include "kit/widgets/SegmentedOptionButton.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

namespace zt {

namespace {

QLabel* equipmentNotice(const QString& text, QWidget* parent)
{
    auto* label = makeLabel(text, 13, QFont::Normal, colourAt(palette::secondaryText), parent);
    label->setObjectName(QStringLiteral("equipmentNotice"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The device list picks its first device; the overview tab follows what it picks.
QWidget* deviceListOf(ProviderScope& scope, const QList<QJsonObject>& devices, QWidget* parent)
{
    if (devices.isEmpty())
        return equipmentNotice(HubEquipmentTexts::noDevices(), parent);
    auto* list = new ObjectDeviceList(devices, parent);
    // A list built again for a fresher copy of the hub keeps the device chosen before.
    const std::optional<QString> chosen = scope.read(deviceCardProvider).selectedId;
    for (int i = 0; chosen && i < devices.size(); ++i) {
        if (deviceKeyText(devices.at(i), QLatin1StringView("id")) == *chosen)
            list->select(i);
    }
    ProviderScope* shared = &scope;
    list->setOnSelected(
        [shared](const QString& id) { shared->notifier(deviceCardProvider).selectDevice(id); });
    if (!list->selectedId().isEmpty() && list->selectedId() != chosen)
        scope.notifier(deviceCardProvider).selectDevice(list->selectedId());
    return list;
}

} // namespace

EquipmentSegmentSwitch::EquipmentSegmentSwitch(const QString& current,
                                               std::function<void(const QString&)> onChoose,
                                               QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("equipmentSegmentSwitch"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    const QList<QPair<QString, QString>> segments{
        {equipmentsegment::devices, HubEquipmentTexts::devices()},
        {equipmentsegment::rooms, HubEquipmentTexts::rooms()},
        {equipmentsegment::groups, HubEquipmentTexts::groups()}};
    for (const auto& [key, label] : segments) {
        auto* option = new SegmentedOptionButton(
            label, key == current, [onChoose, key] { onChoose(key); }, this);
        option->setMinimumWidth(120);
        row->addWidget(option);
        m_options.append(option);
    }
    row->addStretch(1);
}

HubEquipmentView::HubEquipmentView(ProviderScope& scope, const MonitoredObject& object,
                                   QWidget* parent)
    : QWidget(parent), m_scope(scope), m_object(object),
      m_segment(scope.notifier(uiChoicesProvider)
                    .readUiChoice(uichoice::objectDetailEquipment, equipmentsegment::devices))
{
    setObjectName(QStringLiteral("hubEquipmentView"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(12);
    rebuild();
}

void HubEquipmentView::chooseSegment(const QString& segment)
{
    m_scope.notifier(uiChoicesProvider).setUiChoice(uichoice::objectDetailEquipment, segment);
    m_segment = segment;
    rebuild();
}

void HubEquipmentView::setObject(const MonitoredObject& object)
{
    if (object == m_object)
        return;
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
        if (!old)
            continue;
        column->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
    m_switch = new EquipmentSegmentSwitch(
        m_segment, [this](const QString& segment) { chooseSegment(segment); }, this);
    column->addWidget(m_switch);
    if (m_segment == equipmentsegment::rooms) {
        m_content = new RoomsPanel(m_scope, m_object, this);
    } else if (m_segment == equipmentsegment::groups) {
        m_content =
            new GroupListView(HubEquipmentTexts::noGroups(),
                              parseRoomList(m_object.raw.value(QLatin1StringView("groups"))),
                              QStringLiteral("folder"), this);
    } else {
        m_content = deviceListOf(m_scope, objectDevices(m_object), this);
    }
    column->addWidget(m_content, 1);
}

QWidget* buildEquipmentTab(ProviderScope& scope, const MonitoredObject& object, QWidget* parent)
{
    if (object.type == MonitoredObjectType::hub)
        return new HubEquipmentView(scope, object, parent);
    return deviceListOf(scope, objectDevices(object), parent);
}

} // namespace zt
