#pragma once

#include "areas/company/hubs/CompanyHubRow.h"
#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

struct CompanyHubListChanges;

// The company's hub list: one page of units, the search and the maintenance filter it was asked
// with, and the hub status dictionary that the first load fetched.
struct CompanyHubListState
{
    // The rows of the current page: hubs first, then devices.
    QList<CompanyHubRow> items;
    // Sent with each load.
    QString search;
    // The hub status dictionary as "hub/statuses" lists it; empty until a load has fetched it.
    QList<QJsonObject> statuses;
    // true, false, or none for every unit.
    std::optional<bool> underMaintenance;
    // 0-based.
    int page = 0;
    // As the last answer gave it.
    int totalPages = 1;
    bool loading = false;

    // The fields given replaced, the others kept.
    CompanyHubListState copyWith(const CompanyHubListChanges& changes) const;

    ZT_VALUE(CompanyHubListState, items, search, statuses, underMaintenance, page, totalPages,
             loading);
};

// What copyWith replaces. The filter is a choice of its own: an explicit none
// (`std::optional<bool>()`) sets it back to every unit, where a filter left out
// (`std::nullopt`) keeps the current one.
struct CompanyHubListChanges
{
    std::optional<QList<CompanyHubRow>> items = std::nullopt;
    std::optional<QString> search = std::nullopt;
    std::optional<QList<QJsonObject>> statuses = std::nullopt;
    std::optional<std::optional<bool>> underMaintenance = std::nullopt;
    std::optional<int> page = std::nullopt;
    std::optional<int> totalPages = std::nullopt;
    std::optional<bool> loading = std::nullopt;
};

} // namespace zt
