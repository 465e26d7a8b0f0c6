#pragma once

#include "areas/journal/JournalExportFormat.h"
#include "base/ValueType.h"

#include <QtCore/QString>
#include <QtCore/QUrlQuery>

#include <optional>

namespace zt {

// What an object's log export asks the service for.
struct DeviceLogExportRequest
{
    // The object's number, or its device id where it has none.
    QString number;
    JournalExportFormat format = JournalExportFormat::xlsx;
    // "yyyy-MM-ddT00:00:00", or none.
    std::optional<QString> from;
    // Only for a virtual object.
    std::optional<int> partition;
    // "yyyy-MM-ddT23:59:59", or none.
    std::optional<QString> to;
    std::optional<QString> typeId;

    ZT_VALUE(DeviceLogExportRequest, number, format, from, partition, to, typeId);

    // In the order the service reads them: "objectNumber", "partitionNum" when there is one,
    // "from", "to" and "typeId" only when not blank (sent as given), then "format".
    QUrlQuery query() const;
    // "journal_" + number + "." + extension, for an answer that names no file.
    QString fallbackFileName() const;
};

} // namespace zt
