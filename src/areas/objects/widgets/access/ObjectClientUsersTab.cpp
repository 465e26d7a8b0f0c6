/*
 * Shows the client users of one device and turns presses into calls on a controller that holds the
 * state. The controller is attached to render(), which throws away the error box and the body and
 * builds them anew from that state; the header stays. Inviting and removing first wait for a
 * dialog's answer, while the admin toggle goes straight to the controller. No handler edits the
 * shown table itself.
 */
#include "areas/objects/widgets/access/ObjectClientUsersTab.h"

#include "app/state/ProviderScope.h"
#include "app/time/TimeSourceProvider.h"
#include "areas/devices/DeviceApiClients.h"
#include "areas/devices/access/ClientUsersController.h"
#include "areas/devices/texts/DeviceAccessTexts.h"
#include "areas/devices/widgets/CommandErrorBanner.h"
#include "areas/devices/widgets/config/ConfigDeletionConfirm.h"
#include "areas/objects/widgets/access/AccessTableLook.h"
#include "areas/objects/widgets/access/ClientUsersTable.h"
#include "areas/objects/widgets/access/InviteDeviceUserDialog.h"
#include "areas/objects/widgets/card/SecurityActionButton.h"
#include "base/Palette.h"
#include "kit/components/DialogActionButton.h"
#include "kit/components/Toast.h"
#include "kit/widgets/SmallSpinner.h"
#include "l10n/texts/CommonTexts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>

namespace zt {

// The scope is kept by reference, because render() reads the time source from it for each new
// spinner, so it must outlive the tab. The dialogs get working defaults here, and setDialogs() is
// needed only to replace them.
ObjectClientUsersTab::ObjectClientUsersTab(ProviderScope& scope, const QString& deviceId,
                                           QWidget* parent)
    : Screen(scope.read(timeSourceProvider), parent), m_scope(scope),
      m_controller(
          std::make_unique<ClientUsersController>(scope.read(deviceApiClientsProvider), deviceId))
{
    setObjectName(QStringLiteral("objectClientUsersTab"));
    m_dialogs.invite = [](QWidget* context) { return showInviteDeviceUserDialog(context); };
    m_dialogs.confirmRemoval = [](QWidget* context, const QString& email) {
        return confirmConfigDeletion(context, DeviceAccessTexts::removeAccess(),
                                     DeviceAccessTexts::removeQuestion().arg(email));
    };
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 12, 0, 0);
    m_column->setSpacing(12);
    const access_table::TabHeader header = access_table::makeTabHeader(
        DeviceAccessTexts::clientUsersTitle(), [this] { m_controller->refresh(); },
        DeviceAccessTexts::invite(), [this] { openInviteDialog(); }, this);
    m_refresh = header.refresh;
    m_invite = header.action;
    m_invite->setObjectName(QStringLiteral("inviteClientButton"));
    m_column->addWidget(header.widget);
    // This stretch has to stay the last item: it pushes the content up, and render() places the
    // body just before it.
    m_column->addStretch(1);
    access_table::attachController(*m_controller, *this, m_scope.read(timeSourceProvider),
                                   [this] { render(); });
}

// Defined here, where ClientUsersController is complete; the header only declares it, and
// unique_ptr needs the full type to delete it.
ObjectClientUsersTab::~ObjectClientUsersTab() = default;

// Rendering first puts a body on the screen from the controller's initial state before the load is
// asked for.
void ObjectClientUsersTab::start()
{
    render();
    m_controller->load();
}

void ObjectClientUsersTab::setDeviceId(const QString& deviceId)
{
    m_controller->setDeviceId(deviceId);
}

// Replaces both functions at once. One left empty would throw std::bad_function_call when its
// dialog is opened.
void ObjectClientUsersTab::setDialogs(Dialogs dialogs)
{
    m_dialogs = std::move(dialogs);
}

void ObjectClientUsersTab::openInviteDialog()
{
    m_dialogs.invite(this).then(whileShown([this](const std::optional<ClientInvite>& invite) {
        if (invite)
            m_controller->invite(invite->email, invite->clientAdmin);
    }));
}

void ObjectClientUsersTab::toggleAdmin(const ClientUser& user)
{
    m_controller->toggleAdmin(user);
}

// The method is public, so it repeats the table's rule that a user without an e-mail cannot be
// removed. The continuation copies the user, since the row that passed it may be replaced before
// the answer comes.
void ObjectClientUsersTab::removeAccess(const ClientUser& user)
{
    if (user.email.isEmpty())
        return;
    m_dialogs.confirmRemoval(this, user.email).then(whileShown([this, user](bool yes) {
        if (yes)
            m_controller->remove(user);
    }));
}

// The error box and the body are chosen separately, so an error can stand above a spinner or above
// users that are still listed. For the body, loading comes first, then the users, then the blank
// left by an error, and last the empty text.
void ObjectClientUsersTab::render()
{
    const ClientUsersState& state = m_controller->state();
    if (m_banner) {
        m_banner->hide();
        // deleteLater keeps the old widget alive until the event loop runs again, so a press
        // handler inside it that leads back here can still finish. Hiding it first takes it off
        // the screen at once.
        m_banner->deleteLater();
        m_banner = nullptr;
    }
    if (m_body) {
        m_body->hide();
        m_body->deleteLater();
        m_body = nullptr;
    }
    // Both point at the body just discarded or at nothing, so they are cleared before one of them
    // is set again.
    m_table = nullptr;
    m_empty = nullptr;
    if (state.error) {
        m_banner = new CommandErrorBanner(
            *state.error, [this] { m_controller->load(); }, this);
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
    } else if (!state.users.isEmpty()) {
        m_table = new ClientUsersTable(
            state.users, [this](const ClientUser& user) { toggleAdmin(user); },
            [this](const ClientUser& user) { removeAccess(user); }, this);
        m_body = m_table;
    } else if (state.error) {
        // A refusal is not an empty list: the error box alone says what happened.
        m_body = new QWidget(this);
    } else {
        m_empty = makeLabel(DeviceAccessTexts::noClientUsers(), 14, QFont::Normal,
                            colourAt(palette::secondaryText), this);
        m_empty->setObjectName(QStringLiteral("noClientUsers"));
        m_empty->setAlignment(Qt::AlignCenter);
        m_body = m_empty;
    }
    // Old widgets may still sit hidden in the layout, so the place is counted from the end. With
    // the header, an error box, an old body and the stretch the count is 4, and index 3 lies just
    // before the stretch.
    m_column->insertWidget(m_column->count() - 1, m_body);
}

} // namespace zt
