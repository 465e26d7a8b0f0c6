#include "api/AppPrivilege.h"

namespace zt {

QString privilegeCode(AppPrivilege privilege)
{
    switch (privilege) {
    case AppPrivilege::arm:
        return QStringLiteral("ARM_OBJECT");
    case AppPrivilege::disarm:
        return QStringLiteral("DISARM_OBJECT");
    case AppPrivilege::exportJournal:
        return QStringLiteral("EXPORT_EVENT_LOG_RECORDS");
    case AppPrivilege::exportObjects:
        return QStringLiteral("EXPORT_OBJECT_DATA");
    }
    return {};
}

} // namespace zt
