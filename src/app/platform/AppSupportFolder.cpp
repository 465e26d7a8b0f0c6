/*
 * Supplies the path of the per-user application data folder; asking for it does not create the
 * folder.
 */
#include "app/platform/AppSupportFolder.h"

#include <QtCore/QStandardPaths>

namespace zt {

const Provider<QString> appSupportFolderProvider{
    "appSupportFolderProvider", [](Ref&) {
        return std::make_shared<QString>(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    }};

} // namespace zt
