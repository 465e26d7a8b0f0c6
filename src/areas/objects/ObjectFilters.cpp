#include "areas/objects/ObjectFilters.h"

#include "api/access/Roles.h"
#include "areas/objects/texts/ObjectListTexts.h"

namespace zt {

namespace {

using T = ObjectListTexts;

ObjectFilterEntry filterEntry(const Text& label, const char* code, bool highlight = false)
{
    return ObjectFilterEntry{label, QLatin1String(code), highlight};
}

} // namespace

ObjectsAccountKind objectsAccountKind(const AuthState& auth)
{
    if (isInstallerOnly(auth))
        return ObjectsAccountKind::installerOnly;
    if (isPersonalAccount(auth))
        return ObjectsAccountKind::personal;
    return ObjectsAccountKind::ordinary;
}

QList<ObjectFilterGroup> objectFilterGroups(ObjectsAccountKind kind)
{
    if (kind == ObjectsAccountKind::installerOnly)
        return {ObjectFilterGroup{std::nullopt,
                                  {filterEntry(T::filterAll, "ALL"),
                                   filterEntry(T::filterOffline, "OFFLINE"),
                                   filterEntry(T::filterHasFault, "HAS_FAULT", true)}}};
    QList<ObjectFilterGroup> groups{
        {std::nullopt, {filterEntry(T::filterAll, "ALL")}},
        {T::groupSecurity,
         {filterEntry(T::filterArmed, "ARMED"), filterEntry(T::filterDisarmed, "DISARMED"),
          filterEntry(T::filterHasAlarm, "HAS_ALARM"), filterEntry(T::filterSleep, "SLEEP")}},
        {T::groupCategories,
         {filterEntry(T::filterOffline, "OFFLINE"),
          filterEntry(T::filterHasFault, "HAS_FAULT", true),
          filterEntry(T::filterNoContract, "NO_CONTRACT")}},
    };
    if (kind == ObjectsAccountKind::ordinary)
        groups.append({T::groupRequests,
                       {filterEntry(T::filterRequestInstallers, "REQUEST_INSTALLERS"),
                        filterEntry(T::filterRequestUsers, "REQUEST_USERS"),
                        filterEntry(T::filterRequestRemoval, "REQUEST_REMOVAL"),
                        filterEntry(T::filterRequestDeletion, "REQUEST_DELETION")}});
    return groups;
}

bool isRequestCategory(const QString& code)
{
    return code == QLatin1String("REQUEST_INSTALLERS") || code == QLatin1String("REQUEST_USERS") ||
           code == QLatin1String("REQUEST_REMOVAL") || code == QLatin1String("REQUEST_DELETION");
}

QMap<QString, int> mergedFilterCounts(const QMap<QString, int>& counts,
                                      const QMap<QString, int>& requestCounts)
{
    QMap<QString, int> merged = counts;
    for (auto it = requestCounts.constBegin(); it != requestCounts.constEnd(); ++it)
        merged.insert(it.key(), it.value());
    return merged;
}

} // namespace zt
