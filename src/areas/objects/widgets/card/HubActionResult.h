#pragma once

#include <QtCore/QFuture>
#include <QtCore/QString>

class QWidget;

namespace zt {

class ProviderScope;

// The toast of one of the hub's card actions: the success text once the action answers true,
// the failure text otherwise, on the context's window, and nothing when the context is gone
// by then (the card was closed or shows another object). The texts are taken when the action
// starts, in the language of that moment.
void showHubActionResult(QWidget* context, ProviderScope& scope, QFuture<bool> action,
                         const QString& success, const QString& failure);

} // namespace zt
