#pragma once

#include <QtCore/QFuture>

#include <functional>

namespace zt {

// One object-card action that changes the object on the service, then the objects list and
// the selected object reloaded so the card shows what is saved. The busy flag is on for the
// whole run and off however it ends. The answer is true once both finished, false when the
// action or the refresh failed; the action itself is what tells a refusal from a success.
QFuture<bool> runHubActionAndRefresh(const std::function<void(bool)>& setBusy,
                                     const std::function<QFuture<void>()>& action,
                                     const std::function<QFuture<void>()>& refresh);

} // namespace zt
