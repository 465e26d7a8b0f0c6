#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QString>

namespace zt {

// One unit of the company's hub list: a hub or a device of the maker's line, read alike so that
// the list shows both in one table.
struct CompanyHubRow
{
    // The hub id, or the device id for a device.
    QString hubId;
    QString name;
    // The hub number, or the device number for a device.
    QString number;
    bool onMonitoring = false;
    bool underMaintenance = false;

    ZT_VALUE(CompanyHubRow, hubId, name, number, onMonitoring, underMaintenance);
};

// An entry of the answer's hub list. Texts in their text form, "" when absent; a flag is set
// only by the JSON true, so a "true" text does not put a unit on monitoring.
CompanyHubRow parseCompanyHubRow(const QJsonObject& entry);
// An entry of the answer's device list, by the device's own keys ("deviceId", "title",
// "nodaNumber"); a device's "hubId" is its hub's, not its own, and is not read.
CompanyHubRow parseCompanyDeviceRow(const QJsonObject& entry);

} // namespace zt
