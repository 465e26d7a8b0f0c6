#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

namespace zt {

struct TrashedObject;

// The entries whose name, number, address or device id holds the query, trimmed and without
// regard to case, in their order; a blank query keeps them all. It asks the service nothing.
QList<TrashedObject> filterTrashedObjects(const QList<TrashedObject>& items, const QString& query);

} // namespace zt
