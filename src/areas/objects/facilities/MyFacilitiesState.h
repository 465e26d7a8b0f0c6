#pragma once

#include "areas/objects/facilities/MyFacility.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The facilities of the signed-in personal account as last loaded.
struct MyFacilitiesState
{
    // Loading from the start: the first load is on its way as soon as the state exists.
    bool loading = true;
    // The last load's failure in the current language; none after a load that succeeded.
    std::optional<QString> error;
    // Kept through a failed load.
    QList<MyFacility> items;

    struct Changes
    {
        std::optional<bool> loading = std::nullopt;
        std::optional<QString> error = std::nullopt;
        std::optional<QList<MyFacility>> items = std::nullopt;
        // Makes the error absent, whatever error is given beside it.
        bool clearError = false;
    };
    MyFacilitiesState copyWith(const Changes& changes) const;

    ZT_VALUE(MyFacilitiesState, loading, error, items);
};

} // namespace zt
