#pragma once

#include <QtCore/QFuture>
#include <QtCore/QJsonObject>
#include <QtCore/QMap>
#include <QtCore/QString>

class QWidget;

namespace zt {

class ProviderScope;

// Adds a user to the device ("Adding a user", an empty record) or edits a listed one ("Editing a
// user", its number fixed and not shown): name, TM card (masked), the groups the user may reach
// among groupNames, and whether the user is enabled. "Save" checks the typed number, sends the
// listed record with the dialog's keys (deviceUserBody) through the device card's command runner
// under "user-<n>", and answers true with the toast "User saved."; a failure shows the runner's
// text in the dialog, which stays open with its inputs. "Cancel", Escape and a click beside the
// card answer false, except while a save is under way; a context without a window answers false.
QFuture<bool> showDeviceUserDialog(QWidget* context, ProviderScope& scope, const QString& deviceId,
                                   const QJsonObject& user, const QMap<int, QString>& groupNames);

} // namespace zt
