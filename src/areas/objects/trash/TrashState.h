#pragma once

#include "areas/objects/trash/TrashedObject.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The bin as the bin page and the deletion section share it. One busy flag serialises restores
// and deletions across both, and one message channel carries what loads, restores and
// deletions have to say.
struct TrashState
{
    // A restore or a deletion runs; further ones are refused meanwhile.
    bool busy = false;
    // A load of the bin runs.
    bool loading = false;
    // As last loaded, in the service's order.
    QList<TrashedObject> items;
    // Shown once, as a toast, by the screen that watches, which then clears it. Already in the
    // current language.
    std::optional<QString> message;
    // The device id of the object the last successful deletion removed, empty before any. Only
    // that object's deletion section reads as deleted: another object's starts usable.
    QString deleted;
    // The last load ended without the bin; the entries are those of an earlier load, if any. The
    // page says so rather than call the bin empty.
    bool loadFailed = false;

    struct Changes
    {
        std::optional<bool> busy = std::nullopt;
        std::optional<bool> loading = std::nullopt;
        std::optional<QList<TrashedObject>> items = std::nullopt;
        std::optional<QString> message = std::nullopt;
        std::optional<QString> deleted = std::nullopt;
        std::optional<bool> loadFailed = std::nullopt;
        // Makes the message absent, whatever message is given beside it.
        bool clearMessage = false;
    };
    TrashState copyWith(const Changes& changes) const;
    bool isDeleted(const QString& deviceId) const
    {
        return !deleted.isEmpty() && deleted == deviceId;
    }

    ZT_VALUE(TrashState, busy, loading, items, message, deleted, loadFailed);
};

} // namespace zt
