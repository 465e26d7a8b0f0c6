#pragma once

#include "areas/update/UpdateFailure.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// Where the update's files go: the installer, the helper and the logs. On Windows the user's own
// temporary folder; elsewhere the shared temporary folder is open to every user, so the files
// go into a folder of this user's alone below it ("zorvel-travik-update-" + user id).
QString updateFolderPath();

// Makes the folder when it is missing; fails (folder) when it cannot be made or written, or when
// it is not a real folder of this user's alone (a link, another owner, open to others).
std::optional<UpdateFailure> prepareUpdateFolder(const QString& path);

} // namespace zt
