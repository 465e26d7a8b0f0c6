#pragma once

#include "base/ValueType.h"

#include <QtCore/QFuture>
#include <QtCore/QString>

#include <optional>

class QWidget;

namespace zt {

// What the invite dialog answers.
struct ClientInvite
{
    bool clientAdmin = false;
    // Trimmed, never empty.
    QString email;

    ZT_VALUE(ClientInvite, clientAdmin, email);
};

// "Invite user": the user's e-mail and the "Client admin" box, off at first. "Invite", or Enter
// in the field, answers the trimmed e-mail with the box once it is not empty and does nothing
// otherwise; "Cancel", Escape, a click beside the card and a context without a window answer
// none. The address is not checked: the service decides.
QFuture<std::optional<ClientInvite>> showInviteDeviceUserDialog(QWidget* context);

} // namespace zt
