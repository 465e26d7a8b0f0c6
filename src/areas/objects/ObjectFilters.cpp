/*
 * Defines the filters offered over the objects list and helps with their counts. The signed-in
 * account is first reduced to one of three kinds, and that kind selects the groups. Entries are
 * tied to the rest by their code strings: the same codes tell request categories from ordinary
 * filters and are compared literally, so a code changed in one place must change in the others.
 */
#include "areas/objects/ObjectFilters.h"

#include "api/access/Roles.h"
#include "areas/objects/texts/ObjectListTexts.h"

namespace zt {

namespace {

using T = ObjectListTexts;

ObjectFilterEntry objectFilterEntry(const Text& label, const char* code, bool highlight = false)
{
    return ObjectFilterEntry{label, QLatin1String(code), highlight};
}

} // namespace

ObjectsAccountKind objectsAccountKind(const AuthState& auth)
{
    // The order matters: an account that satisfies both tests is treated as installer-only and
    // gets the short list.
    if (isInstallerOnly(auth))
        return ObjectsAccountKind::installerOnly;
    if (isPersonalAccount(auth))
        return ObjectsAccountKind::personal;
    return ObjectsAccountKind::ordinary;
}

QList<ObjectFilterGroup> objectFilterGroups(ObjectsAccountKind kind)
{
    // This kind gets one group without a heading and returns early, so nothing added to the groups
    // below reaches it.
    if (kind == ObjectsAccountKind::installerOnly)
        return {ObjectFilterGroup{std::nullopt,
                                  {objectFilterEntry(T::filterAll, "ALL"),
                                   objectFilterEntry(T::filterOffline, "OFFLINE"),
                                   objectFilterEntry(T::filterHasFault, "HAS_FAULT", true)}}};
    QList<ObjectFilterGroup> groups{
        {std::nullopt, {objectFilterEntry(T::filterAll, "ALL")}},
        {T::groupSecurity,
         {objectFilterEntry(T::filterArmed, "ARMED"),
          objectFilterEntry(T::filterDisarmed, "DISARMED"),
          objectFilterEntry(T::filterHasAlarm, "HAS_ALARM"),
          objectFilterEntry(T::filterSleep, "SLEEP")}},
        {T::groupCategories,
         {objectFilterEntry(T::filterOffline, "OFFLINE"),
          objectFilterEntry(T::filterHasFault, "HAS_FAULT", true),
          objectFilterEntry(T::filterNoContract, "NO_CONTRACT")}},
    };
    // Request filters are for ordinary accounts only; a personal account keeps the first three
    // groups.
    if (kind == ObjectsAccountKind::ordinary)
        groups.append({T::groupRequests,
                       {objectFilterEntry(T::filterRequestInstallers, "REQUEST_INSTALLERS"),
                        objectFilterEntry(T::filterRequestUsers, "REQUEST_USERS"),
                        objectFilterEntry(T::filterRequestRemoval, "REQUEST_REMOVAL"),
                        objectFilterEntry(T::filterRequestDeletion, "REQUEST_DELETION")}});
    return groups;
}

// These codes repeat those of the requests group above, so a new request entry has to be added
// here too or it will pass for an ordinary filter.
bool isRequestCategory(const QString& code)
{
    return code == QLatin1String("REQUEST_INSTALLERS") || code == QLatin1String("REQUEST_USERS") ||
           code == QLatin1String("REQUEST_REMOVAL") || code == QLatin1String("REQUEST_DELETION");
}

QMap<QString, int> mergedFilterCounts(const QMap<QString, int>& counts,
                                      const QMap<QString, int>& requestCounts)
{
    QMap<QString, int> merged = counts;
    // insert replaces the value of an existing key, so request counts win and are not summed: 2 in
    // counts and 5 in requestCounts for the same code give 5. Codes found in only one map are
    // kept.
    for (auto it = requestCounts.constBegin(); it != requestCounts.constEnd(); ++it)
        merged.insert(it.key(), it.value());
    return merged;
}

} // namespace zt
