/*
 * Shows the engineers assigned to one device and lets the user assign or unassign them. A
 * controller holds the list, the loading flag and the error, and render() rebuilds everything
 * below the header from them. Unassigning waits for a confirmation and then goes through the
 * controller. Assigning is different: the dialog gets the controller's API and the device id, and
 * the tab merely loads the list again when an answer comes back.
 */
#include "areas/objects/widgets/access/ObjectEngineersTab.h"

#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/DeviceApiClients.h"
#include "areas/devices/access/DeviceEngineersController.h"
#include "areas/devices/texts/DeviceAccessTexts.h"
#include "areas/devices/widgets/CommandErrorBanner.h"
#include "areas/devices/widgets/config/ConfigDeletionConfirm.h"
#include "areas/objects/widgets/access/AccessTableLook.h"
#include "areas/objects/widgets/access/AssignEngineerDialog.h"
#include "areas/objects/widgets/access/AssignedEngineersTable.h"
#include "areas/objects/widgets/card/SecurityActionButton.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Toast.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/texts/CommonTexts.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

// The controller gets an API object built on the main client of the device clients. The scope
// stays referenced for later reads of the time source and must outlive the tab.
ObjectEngineersTab::ObjectEngineersTab(ProviderScope& scope, const QString& deviceId,
                                       QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_controller(std::make_unique<DeviceEngineersController>(
          DeviceEngineersApi(scope.read(deviceApiClientsProvider).main), deviceId))
{
    setObjectName(QStringLiteral("objectEngineersTab"));
    m_dialogs.confirmUnassign = [](QWidget* context, const QString& email) {
        return confirmConfigDeletion(context, DeviceAccessTexts::unassignTitle(),
                                     DeviceAccessTexts::unassignQuestion().arg(email),
                                     DeviceAccessTexts::detach());
    };
    // Unlike the confirmation above, this default captures the tab, because the dialog needs the
    // controller's API and the time source at the moment it opens.
    m_dialogs.assign = [this](QWidget* context, const QString& id) {
        return showAssignEngineerDialog(context, m_controller->api(), id,
                                        m_scope.read(timeSourceProvider));
    };
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 12, 0, 0);
    m_column->setSpacing(12);
    const access_table::TabHeader header = access_table::makeTabHeader(
        DeviceAccessTexts::engineersTitle(), [this] { m_controller->refresh(); },
        DeviceAccessTexts::assignEngineer(), [this] { openAssignDialog(); }, this);
    m_refresh = header.refresh;
    m_assign = header.action;
    m_assign->setObjectName(QStringLiteral("assignEngineerButton"));
    m_column->addWidget(header.widget);
    m_column->addStretch(1);
    access_table::attachController(*m_controller, *this, m_scope.read(timeSourceProvider),
                                   [this] { render(); });
}

// Defaulted here rather than in the header, where the controller is only declared and unique_ptr
// could not delete it.
ObjectEngineersTab::~ObjectEngineersTab() = default;

void ObjectEngineersTab::start()
{
    render();
    m_controller->load();
}

// The tab keeps no copy of the id; openAssignDialog() asks the controller for it, so a dialog
// opened after this call gets whatever id the controller then holds.
void ObjectEngineersTab::setDeviceId(const QString& deviceId)
{
    m_controller->setDeviceId(deviceId);
}

void ObjectEngineersTab::setDialogs(Dialogs dialogs)
{
    m_dialogs = std::move(dialogs);
}

void ObjectEngineersTab::openAssignDialog()
{
    m_dialogs.assign(this, m_controller->deviceId())
        .then(whileShown([this](const std::optional<QString>& email) {
            // Only the presence of an answer counts and the e-mail itself is not used: the list is
            // loaded again instead of adding a row by hand. A cancelled dialog, answering nullopt,
            // leaves the list as it is.
            if (email)
                m_controller->load();
        }));
}

// The assignment is copied into the continuation, because the reference may come from a table that
// render() has replaced while the question was open.
void ObjectEngineersTab::unassign(const EngineerAssignment& assignment)
{
    m_dialogs.confirmUnassign(this, assignment.engineerEmail)
        .then(whileShown([this, assignment](bool yes) {
            if (yes)
                m_controller->unassign(assignment);
        }));
}

// Can run any number of times, as each run first drops what the last one built. A list that is
// loading shows the spinner even if engineers are already known, and an error with engineers
// present shows both the box and the table.
void ObjectEngineersTab::render()
{
    const DeviceEngineersState& state = m_controller->state();
    if (m_banner) {
        m_banner->hide();
        // The old box may be the very one whose handler asked for the load, so it is hidden now
        // and deleted only from the event loop.
        m_banner->deleteLater();
        m_banner = nullptr;
    }
    if (m_body) {
        m_body->hide();
        m_body->deleteLater();
        m_body = nullptr;
    }
    // These are second pointers to the old body, which is about to be deleted; cleared, they make
    // table() and emptyLabel() return null unless that view is built below.
    m_table = nullptr;
    m_empty = nullptr;
    if (state.error) {
        m_banner = new CommandErrorBanner(
            *state.error, [this] { m_controller->load(); }, this);
        // Index 0 is the header, so the box lands right under it and above both the old and the
        // new body.
        m_column->insertWidget(1, m_banner);
    }
    if (state.loading) {
        auto* holder = new QWidget(this);
        auto* line = new QHBoxLayout(holder);
        line->addStretch(1);
        line->addWidget(new SmallSpinner(m_scope.read(timeSourceProvider), 28, 3,
                                         colourAt(palette::accentBlue), holder));
        line->addStretch(1);
        m_body = holder;
    } else if (!state.engineers.isEmpty()) {
        m_table = new AssignedEngineersTable(
            state.engineers, [this](const EngineerAssignment& assignment) { unassign(assignment); },
            this);
        m_body = m_table;
    } else if (state.error) {
        // A refusal is not an empty list: the error box alone says what happened.
        m_body = new QWidget(this);
    } else {
        m_empty = makeLabel(DeviceAccessTexts::noEngineers(), 14, QFont::Normal,
                            colourAt(palette::secondaryText), this);
        m_empty->setObjectName(QStringLiteral("noEngineers"));
        m_empty->setAlignment(Qt::AlignCenter);
        m_body = m_empty;
    }
    // One before the end is always just above the stretch, whether or not an error box was added:
    // with only the header and the stretch the count is 2 and the body goes to index 1.
    m_column->insertWidget(m_column->count() - 1, m_body);
}

} // namespace zt
