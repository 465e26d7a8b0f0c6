#pragma once

#include "kit/screen/Screen.h"

#include <QtCore/QFuture>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace zt {

class ClientUsersController;
class ClientUsersTable;
class CommandErrorBanner;
class DialogActionButton;
class ProviderScope;
class SecurityActionButton;
struct ClientInvite;
struct ClientUser;

// The client accounts that share one device (the object's techId): the list, its refusal in the
// error box, whose Close loads it again, the invite dialog, the admin chip and the removal after
// a confirmation.
class ObjectClientUsersTab : public Screen
{
public:
    // The invite dialog and the removal's confirmation, for a test to answer.
    struct Dialogs
    {
        std::function<QFuture<std::optional<ClientInvite>>(QWidget* context)> invite;
        std::function<QFuture<bool>(QWidget* context, const QString& email)> confirmRemoval;
    };

    ObjectClientUsersTab(ProviderScope& scope, const QString& deviceId, QWidget* parent = nullptr);
    ~ObjectClientUsersTab() override;

    void setDeviceId(const QString& deviceId);
    void setDialogs(Dialogs dialogs);

    ClientUsersController& controller() const { return *m_controller; }
    void openInviteDialog();
    void toggleAdmin(const ClientUser& user);
    void removeAccess(const ClientUser& user);

    SecurityActionButton* refreshButton() const { return m_refresh; }
    DialogActionButton* inviteButton() const { return m_invite; }
    CommandErrorBanner* errorBanner() const { return m_banner; }
    ClientUsersTable* table() const { return m_table; }
    QLabel* emptyLabel() const { return m_empty; }

protected:
    void start() override;

private:
    void render();

    ProviderScope& m_scope;
    std::unique_ptr<ClientUsersController> m_controller;
    Dialogs m_dialogs;
    QVBoxLayout* m_column = nullptr;
    QWidget* m_body = nullptr;
    SecurityActionButton* m_refresh = nullptr;
    DialogActionButton* m_invite = nullptr;
    CommandErrorBanner* m_banner = nullptr;
    ClientUsersTable* m_table = nullptr;
    QLabel* m_empty = nullptr;
};

} // namespace zt
