#pragma once

#include "app/state/Provider.h"

#include <QtCore/QString>

namespace zt {

// The workstation's folder for the console's own files that are neither settings nor cache: the
// forwarding queues and delivery reports live below it. The platform's per-user application
// data folder; tests put a temporary folder in its place.
extern const Provider<QString> appSupportFolderProvider;

} // namespace zt
