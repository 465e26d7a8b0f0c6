/*
 * Maps a section to its icon and its label, and picks the sections that a set of roles is offered.
 * Both mappings are switches without a default, so a compiler that warns about unhandled
 * enumerators can point out a new section that lacks an entry. The navigation list has no such
 * check: a new section appears there only once it is added by hand.
 */
#include "areas/company/CompanySection.h"

#include "areas/company/texts/CompanySectionTexts.h"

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
    // Reached only by a value outside the enumeration, for example one cast from the unused index
    // 8.
    return {};
}

QString companySectionLabel(CompanySection section)
{
    switch (section) {
    case CompanySection::general:
        return CompanySectionTexts::general();
    case CompanySection::monitoring:
        return CompanySectionTexts::monitoring();
    case CompanySection::installers:
        return CompanySectionTexts::installers();
    case CompanySection::cms:
        return CompanySectionTexts::cms();
    case CompanySection::accessRights:
        return CompanySectionTexts::accessRights();
    case CompanySection::employees:
        return CompanySectionTexts::employees();
    case CompanySection::gbr:
        return CompanySectionTexts::gbr();
    case CompanySection::hubs:
        return CompanySectionTexts::hubs();
    case CompanySection::readonly:
        return CompanySectionTexts::readonly();
    }
    return {};
}

QList<CompanySection> visibleCompanySections(const RoleSet& roles)
{
    // An empty role set ends here too. Roles held beside owner take nothing away.
    if (roles.count(AppRole::owner) == 0)
        return {CompanySection::general};
    // A place in this list is not a section's index: cms has index 5 but stands seventh, so
    // convert through the enumeration, not the position.
    return {CompanySection::general,   CompanySection::monitoring,   CompanySection::installers,
            CompanySection::employees, CompanySection::gbr,          CompanySection::hubs,
            CompanySection::cms,       CompanySection::accessRights, CompanySection::readonly};
}

} // namespace zt
