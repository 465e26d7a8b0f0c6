#pragma once

#include "app/state/AsyncValue.h"
#include "app/state/Provider.h"

#include <QtCore/QSet>
#include <QtCore/QString>

namespace zt {

// Whether a read-only operator may act on an incident. Everyone else is never restricted; a
// read-only operator may act only on the objects the service lists for them, and on nothing
// while that list is still loading or when it could not be loaded.

// The read-only-operator flag of the current privileges.
extern const Provider<bool> isReadonlyOperatorProvider;
// One per object number: taking an incident of that object, completing it.
extern const ProviderFamily<bool, QString> canProcessObjectProvider;
// Whether any object at all may be processed: the "take all" and "finish all" actions.
extern const Provider<bool> canProcessAnyProvider;

bool canProcessObject(bool readonlyOperator, const AsyncValue<QSet<QString>>& processable,
                      const QString& objectNumber);
bool canProcessAny(bool readonlyOperator, const AsyncValue<QSet<QString>>& processable);

} // namespace zt
