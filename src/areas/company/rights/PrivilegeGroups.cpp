/*
 * Sorts a role's privileges into headed groups for the rights matrix. groupPrivileges gets each
 * heading from privilegeGroupLabel, which takes the service's own title or looks the code up, and
 * then orders the groups by comparing their headings with seven texts. The tables hold pointers to
 * the texts rather than their results: they are static and built once, while the texts are called
 * at each lookup and so follow the current language.
 */
#include "areas/company/rights/PrivilegeGroups.h"

#include "areas/company/texts/RightsMatrixTexts.h"

#include <QtCore/QHash>

#include <algorithm>

namespace zt {

namespace privilegegroups {

// The heading is upper-cased but the order texts are compared as they stand, so they match only
// when written in upper case. A heading outside the list gets 7, one past the last index, and so
// sorts behind the known ones.
qsizetype placeOf(const QString& label)
{
    static const Text* const order[] = {&RightsMatrixTexts::order1, &RightsMatrixTexts::order2,
                                        &RightsMatrixTexts::order3, &RightsMatrixTexts::order4,
                                        &RightsMatrixTexts::order5, &RightsMatrixTexts::order6,
                                        &RightsMatrixTexts::order7};
    const QString heading = label.toUpper();
    for (qsizetype i = 0; i < qsizetype(std::size(order)); ++i) {
        if ((*order[i])() == heading)
            return i;
    }
    return qsizetype(std::size(order));
}

} // namespace privilegegroups

std::optional<QString> privilegeGroupCodeLabel(const QString& code)
{
    // Several codes share one text: "AUDIO" and "AUDIO_ACCESS" both lead to audio(). A new key
    // must be in upper case, because the code is upper-cased before the lookup.
    static const QHash<QString, const Text*> labels = {
        {QStringLiteral("PRIVACY"), &RightsMatrixTexts::privacy},
        {QStringLiteral("ACCESS"), &RightsMatrixTexts::accessRights},
        {QStringLiteral("ACCESS_RIGHTS"), &RightsMatrixTexts::accessRights},
        {QStringLiteral("ARM_CONTROL"), &RightsMatrixTexts::armControl},
        {QStringLiteral("SECURITY_MANAGEMENT"), &RightsMatrixTexts::armControl},
        {QStringLiteral("AUDIO"), &RightsMatrixTexts::audio},
        {QStringLiteral("AUDIO_ACCESS"), &RightsMatrixTexts::audio},
        {QStringLiteral("THIRD_PARTY_CAMERAS"), &RightsMatrixTexts::thirdPartyVideo},
        {QStringLiteral("THIRD_PARTY_VIDEO"), &RightsMatrixTexts::thirdPartyVideo},
        {QStringLiteral("AJAX_CAMERAS"), &RightsMatrixTexts::ownVideo},
        {QStringLiteral("AJAX_VIDEO"), &RightsMatrixTexts::ownVideo},
    };
    const auto found = labels.constFind(code.toUpper());
    if (found == labels.constEnd())
        return std::nullopt;
    return (**found)();
}

QString privilegeGroupLabel(const CompanyPrivilege& privilege)
{
    if (!privilege.type.isEmpty())
        return privilege.type;
    if (const std::optional<QString> label = privilegeGroupCodeLabel(privilege.typeCode))
        return *label;
    if (!privilege.typeCode.isEmpty())
        return privilege.typeCode;
    return RightsMatrixTexts::accessRights();
}

QString privilegeDisplayTitle(const CompanyPrivilege& privilege)
{
    return privilege.title.isEmpty() ? privilege.authority : privilege.title;
}

QList<PrivilegeGroup> groupPrivileges(const CompanyRole& role)
{
    QList<PrivilegeGroup> groups;
    // Maps a heading to its index in groups. The indexes hold because groups are only appended
    // during the loop; the sort below moves them, so the map must not be used after it.
    QHash<QString, qsizetype> indexOf;
    for (const CompanyPrivilege& privilege : role.privileges) {
        // Skipped before a group is made, so a group always has at least one privilege.
        if (!privilege.enforced)
            continue;
        // Groups are joined by heading and not by code: privileges of "ACCESS" and "ACCESS_RIGHTS"
        // without a service title end up together.
        const QString label = privilegeGroupLabel(privilege);
        auto found = indexOf.constFind(label);
        if (found == indexOf.constEnd()) {
            found = indexOf.insert(label, groups.size());
            groups.append({.label = label, .privileges = {}});
        }
        groups[*found].privileges.append(privilege);
    }
    // Stable: groups of one place keep the order in which they first appeared.
    std::stable_sort(
        groups.begin(), groups.end(), [](const PrivilegeGroup& a, const PrivilegeGroup& b) {
            return privilegegroups::placeOf(a.label) < privilegegroups::placeOf(b.label);
        });
    return groups;
}

} // namespace zt
