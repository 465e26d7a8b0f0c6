/*
 * Turns a tab kind into the widget that fills the card, and settles how a tab already on screen
 * meets a fresh copy of its object. The card first asks tabFollowsObjectCopies() whether the copy
 * matters to the tab, then offers it through takeObjectCopy(), and calls buildObjectCardTab() when
 * the offer is declined. Two contents are defined here as well: a plain label with its argument,
 * and a pane that follows the device chosen in the device card's state by itself.
 */
#include "areas/objects/widgets/card/ObjectCardTabContent.h"

#include "api/session/AuthNotifier.h"
#include "app/platform/PlatformProviders.h"
#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/DeviceCardNotifier.h"
#include "areas/devices/texts/DevicePanelTexts.h"
#include "areas/devices/widgets/DeviceCommandsTab.h"
#include "areas/devices/widgets/DeviceInfoTable.h"
#include "areas/objects/ControlTabRules.h"
#include "areas/objects/ForwardedObjectOf.h"
#include "areas/objects/ObjectCardTabs.h"
#include "areas/objects/ObjectNotesApi.h"
#include "areas/objects/contacts/ObjectContactsApi.h"
#include "areas/objects/texts/HubEquipmentTexts.h"
#include "areas/objects/texts/ObjectFactTexts.h"
#include "areas/objects/texts/ObjectInfoTexts.h"
#include "areas/objects/widgets/access/ObjectClientUsersTab.h"
#include "areas/objects/widgets/access/ObjectEngineersTab.h"
#include "areas/objects/widgets/card/DeviceLockPanel.h"
#include "areas/objects/widgets/card/HubEquipmentView.h"
#include "areas/objects/widgets/card/ObjectAboutTab.h"
#include "areas/objects/widgets/card/ObjectCardHeader.h"
#include "areas/objects/widgets/card/ObjectControlTab.h"
#include "areas/objects/widgets/card/ObjectInfoItem.h"
#include "areas/objects/widgets/card/ObjectInfoTile.h"
#include "areas/objects/widgets/card/ObjectLogsTab.h"
#include "areas/objects/widgets/card/ObjectTimelineTab.h"
#include "areas/objects/widgets/card/SecurityCompanyCard.h"
#include "areas/objects/widgets/config/DeviceConfigScreen.h"
#include "areas/objects/widgets/contacts/ObjectContactsPanel.h"
#include "areas/objects/widgets/info/ShowObjectInfoDialog.h"
#include "areas/objects/widgets/notes/ObjectNotesTab.h"
#include "areas/objects/widgets/photos/ObjectPhotosPanel.h"
#include "areas/objects/widgets/teams/ObjectResponseTeamsPanel.h"
#include "areas/relay/widgets/ObjectForwardingView.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Surface.h"
#include "kit/components/Toast.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

namespace zt {

namespace {

QLabel* centredNotice(const QString& text, QWidget* parent)
{
    auto* label = makeLabel(text, 13, QFont::Normal, colourAt(palette::secondaryText), parent);
    label->setObjectName(QStringLiteral("cardTabNotice"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QString kindArgument(ObjectTabKind kind, const MonitoredObject& object)
{
    switch (kind) {
    case ObjectTabKind::engineers:
    case ObjectTabKind::contacts:
    case ObjectTabKind::clientUsers:
        return object.techId;
    default:
        // The number comes first and the id stands in for an empty one: number "" with id "7"
        // gives "7".
        return object.number.isEmpty() ? object.id : object.number;
    }
}

} // namespace

ArgumentTabPlaceholder::ArgumentTabPlaceholder(const QString& label, const QString& argument,
                                               QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("argumentTabPlaceholder"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 24, 0, 24);
    column->setSpacing(8);
    column->addStretch(1);
    m_label = makeLabel(label, 17, QFont::Medium, colourAt(palette::white), this);
    m_label->setAlignment(Qt::AlignCenter);
    column->addWidget(m_label);
    // An empty argument is shown as a dash, so argumentText() then returns the dash and not an
    // empty string.
    m_argument = makeLabel(argument.isEmpty() ? QStringLiteral("—") : argument, 13, QFont::Normal,
                           colourAt(palette::secondaryText), this);
    m_argument->setAlignment(Qt::AlignCenter);
    m_argument->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(m_argument);
    // With a stretch of 1 above and 2 below, the texts sit a third of the way down: 300 px to
    // spare leave 100 above and 200 below.
    column->addStretch(2);
}

QString ArgumentTabPlaceholder::labelText() const
{
    return m_label->text();
}

QString ArgumentTabPlaceholder::argumentText() const
{
    return m_argument->text();
}

// The first render happens here, so content() is set before the screen starts. The scope is kept
// by reference and must outlive the pane.
SelectedDeviceOverview::SelectedDeviceOverview(ProviderScope& scope, QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope)
{
    setObjectName(QStringLiteral("selectedDeviceOverview"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 0);
    render();
}

void SelectedDeviceOverview::start()
{
    // The render after the subscription picks up a change made between construction and start.
    // When nothing changed it costs little, as render() returns early.
    keep(m_scope.listen(deviceCardProvider,
                        [this](const DeviceCardState&, const DeviceCardState&) { render(); }));
    render();
}

void SelectedDeviceOverview::render()
{
    const DeviceCardState& state = m_scope.read(deviceCardProvider);
    // This stays empty both when no device is chosen and when the chosen id is not among the
    // items; either way the notice is shown. Should an id occur twice, the last item with it wins,
    // since the loop runs to the end.
    std::optional<DeviceListItem> selected;
    if (state.selectedId) {
        for (const DeviceListItem& item : state.items) {
            if (item.id == *state.selectedId)
                selected = item;
        }
    }
    // The card's state changes with every live frame of its devices; the pane is built again
    // only when what it shows is another device, or the same one changed.
    if (m_content && selected == m_shown)
        return;
    // The old content is taken out of the layout and hidden at once because deleteLater() destroys
    // it only after control is back in the event loop; until then it would show beside the new
    // one.
    if (m_content) {
        layout()->removeWidget(m_content);
        m_content->hide();
        m_content->deleteLater();
    }
    // Remembered for the next comparison: without it each later frame would be measured against an
    // outdated device and build the pane again.
    m_shown = selected;
    if (selected) {
        m_content = new DeviceInfoTable(*selected, m_scope.read(clipboardProvider),
                                        m_scope.read(timeSourceProvider), this);
    } else {
        m_content = centredNotice(HubEquipmentTexts::selectDevice(), this);
    }
    layout()->addWidget(m_content);
}

bool tabFollowsObjectCopies(ObjectTabKind kind)
{
    switch (kind) {
    case ObjectTabKind::control:
    case ObjectTabKind::about:
    case ObjectTabKind::deviceOverview:
    case ObjectTabKind::securityCompany:
    // The configuration's notice follows the device's state.
    case ObjectTabKind::zones:
    case ObjectTabKind::partitions:
    case ObjectTabKind::users:
    // A hub's photos come in its row.
    case ObjectTabKind::photos:
        return true;
    // A kind added without a case here lands in this branch and keeps its first content while the
    // object and the tab stay the same.
    default:
        return false;
    }
}

// Goes by the widget's real type and not by the tab kind, since the equipment tab's widget is
// picked elsewhere, by buildEquipmentTab(). A null content matches no cast and gives false. So
// does a type without a branch, such as SecurityCompanyCard, which is then built again for each
// copy that shows something different.
bool takeObjectCopy(QWidget* content, const MonitoredObject& object)
{
    if (auto* control = dynamic_cast<ObjectControlTab*>(content)) {
        control->setObject(object);
        return true;
    }
    if (auto* equipment = dynamic_cast<HubEquipmentView*>(content)) {
        equipment->setObject(object);
        return true;
    }
    if (auto* config = dynamic_cast<DeviceConfigScreen*>(content)) {
        config->setObject(object);
        return true;
    }
    if (auto* photos = dynamic_cast<ObjectPhotosPanel*>(content)) {
        photos->setObject(object);
        return true;
    }
    // The one branch that can decline: the about tab refuses a copy that would change its rows or
    // contact persons, and the false sends the caller on to build it anew.
    if (auto* about = dynamic_cast<ObjectAboutTab*>(content))
        return about->takeObject(object);
    return false;
}

// Each call makes a new widget under the given parent; nothing is cached here, so replacing the
// former content is the caller's work. A new kind needs a case here and, if it shows the object's
// changing state, one in tabFollowsObjectCopies() too.
QWidget* buildObjectCardTab(ProviderScope& scope, ObjectTabKind kind, const MonitoredObject& object,
                            QWidget* parent)
{
    switch (kind) {
    // A null lock panel stands for no panel at all. The panel is made without a parent and handed
    // straight to the control tab.
    case ObjectTabKind::control:
        // The device lock card comes under the tiles for an owner, never for a hub.
        return new ObjectControlTab(scope, object,
                                    showsLockCard(object.type, scope.read(authProvider))
                                        ? new DeviceLockPanel(scope, object, nullptr)
                                        : nullptr,
                                    parent);
    case ObjectTabKind::about:
        return new ObjectAboutTab(scope, object, parent);
    case ObjectTabKind::deviceOverview:
        return buildEquipmentTab(scope, object, parent);
    // Takes no object: it reads the chosen device from the scope and listens for changes itself,
    // which is why tabFollowsObjectCopies() need not list it.
    case ObjectTabKind::selectedDeviceOverview:
        return new SelectedDeviceOverview(scope, parent);
    case ObjectTabKind::notes:
        return new ObjectNotesTab(scope, object, parent);
    case ObjectTabKind::photos:
        return new ObjectPhotosPanel(scope, object, parent);
    case ObjectTabKind::logs:
        return new ObjectLogsTab(scope, object, parent);
    case ObjectTabKind::hubHistory:
        return new ObjectTimelineTab(scope, object.number, parent);
    case ObjectTabKind::securityCompany:
        return new SecurityCompanyCard(scope, object, parent);
    case ObjectTabKind::commands:
        return new DeviceCommandsTab(scope, parent);
    // The next three kinds share one widget type and differ only in the mode. A single branch in
    // takeObjectCopy() therefore serves them all, while moving from one to another still builds a
    // new screen, because the card compares kinds.
    case ObjectTabKind::zones:
        return new DeviceConfigScreen(scope, object, DeviceConfigMode::zones, parent);
    case ObjectTabKind::partitions:
        return new DeviceConfigScreen(scope, object, DeviceConfigMode::partitions, parent);
    case ObjectTabKind::users:
        return new DeviceConfigScreen(scope, object, DeviceConfigMode::users, parent);
    case ObjectTabKind::engineers:
        return new ObjectEngineersTab(scope, object.techId, parent);
    case ObjectTabKind::clientUsers:
        return new ObjectClientUsersTab(scope, object.techId, parent);
    case ObjectTabKind::contacts:
        // This panel is given its repository and clock directly instead of the scope, and knows
        // the object only by its device id.
        return new ObjectContactsPanel(scope.read(objectContactsRepositoryProvider),
                                       scope.read(timeSourceProvider), object.techId, parent);
    case ObjectTabKind::services:
        return new ObjectForwardingView(scope, forwardedObjectOf(object), parent);
    case ObjectTabKind::gbrGroups:
        return new ObjectResponseTeamsPanel(scope, objectTeamsTargetOf(object), parent);
    // A kind without a case above still gets content: its tab label over the argument chosen by
    // kindArgument().
    default:
        return new ArgumentTabPlaceholder(objectCardTabLabel(kind), kindArgument(kind, object),
                                          parent);
    }
}

} // namespace zt
