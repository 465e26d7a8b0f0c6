#include "areas/company/CompanySection.h"

namespace zt {

QString companySectionIcon(CompanySection section)
{
    switch (section) {
    case CompanySection::general:
        return QStringLiteral("general-settings-green");
    case CompanySection::monitoring:
        return QStringLiteral("monitoring-green");
    case CompanySection::installers:
        return QStringLiteral("installer-green");
    case CompanySection::cms:
        return QStringLiteral("ethernet-green");
    case CompanySection::accessRights:
    case CompanySection::readonly:
        return QStringLiteral("account-security-settings-green");
    case CompanySection::employees:
        return QStringLiteral("user-green");
    case CompanySection::gbr:
        return QStringLiteral("groups-green");
    case CompanySection::hubs:
        return QStringLiteral("jeweller-green");
    }
    return {};
}

} // namespace zt
