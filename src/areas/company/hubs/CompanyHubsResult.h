#pragma once

#include "areas/company/hubs/CompanyHubRow.h"
#include "base/ValueType.h"

#include <QtCore/QJsonValue>
#include <QtCore/QList>

namespace zt {

// The company hub list asks for pages of this many units.
inline constexpr int companyHubsPageSize = 50;

// One page of the company's hub list as "company/hubs" answers it.
struct CompanyHubsResult
{
    // The page's hubs, then its devices.
    QList<CompanyHubRow> items;
    // As the answer gives it; 1 when it gives none.
    int totalPages = 1;

    ZT_VALUE(CompanyHubsResult, items, totalPages);
};

// The answer's "data": its "data" list read as hubs and its "nodaDevices" list as devices (the
// object elements of each), and its "totalPage" truncated and saturated. A "data" that is no
// object is an empty page of one page.
CompanyHubsResult readCompanyHubsResult(const QJsonValue& data);

} // namespace zt
