/*
 * Decides what a read-only operator may process, from the privileges and the list of processable
 * objects. The providers watch both sources and leave the decision to two plain functions, which
 * take all they need as arguments and so give the same answer outside a provider.
 */
#include "areas/monitoring/MonitoringPermissions.h"

#include "api/access/Privileges.h"
#include "api/access/ProcessableObjects.h"

namespace zt {

// Each follows what it is derived from, so it ends with the session just after it.
const Provider<bool> isReadonlyOperatorProvider{
    "isReadonlyOperatorProvider", SessionScope{41}, [](Ref& ref) {
        return std::make_shared<bool>(ref.watch(privilegesProvider).readonlyOperator);
    }};

const ProviderFamily<bool, QString> canProcessObjectProvider{
    "canProcessObjectProvider", SessionScope{46}, [](Ref& ref, const QString& objectNumber) {
        // Both sources are watched even when the flag is false and the list plays no part in the
        // answer.
        return std::make_shared<bool>(canProcessObject(ref.watch(isReadonlyOperatorProvider),
                                                       ref.watch(processableObjectsProvider),
                                                       objectNumber));
    }};

const Provider<bool> canProcessAnyProvider{
    "canProcessAnyProvider", SessionScope{46}, [](Ref& ref) {
        return std::make_shared<bool>(canProcessAny(ref.watch(isReadonlyOperatorProvider),
                                                    ref.watch(processableObjectsProvider)));
    }};

bool canProcessObject(bool readonlyOperator, const AsyncValue<QSet<QString>>& processable,
                      const QString& objectNumber)
{
    if (!readonlyOperator)
        return true;
    // While loading, the answer is no even if an earlier value is still held. An incident without
    // an object number is refused as well.
    if (objectNumber.isEmpty() || processable.loading || !processable.value)
        return false;
    return processable.value->contains(objectNumber);
}

bool canProcessAny(bool readonlyOperator, const AsyncValue<QSet<QString>>& processable)
{
    if (!readonlyOperator)
        return true;
    // A loaded but empty list allows nothing.
    return !processable.loading && processable.value && !processable.value->isEmpty();
}

} // namespace zt
