#pragma once

#include "areas/company/readonly/ReadonlyOperator.h"
#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// What the read-only access page shows; the page owns it and starts from this value at every
// visit: the operators loading, nobody selected.
struct ReadonlyAccessState
{
    QList<QJsonObject> operators;
    bool loading = true;
    // The text of the last failed operator load; the operators before it stay.
    std::optional<QString> error;
    std::optional<QString> selectedOperatorId;
    QList<GrantedObject> objects;
    bool loadingObjects = false;
    std::optional<QString> objectsError;

    // Whether an operator of that id is listed.
    bool lists(const QString& operatorId) const;

    ZT_VALUE(ReadonlyAccessState, operators, loading, error, selectedOperatorId, objects,
             loadingObjects, objectsError);
};

} // namespace zt
