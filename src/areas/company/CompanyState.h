#pragma once

#include "areas/company/CompanyDetails.h"
#include "base/ValueType.h"

#include <QtCore/QString>

#include <optional>

namespace zt {

// The current company as the console holds it. While a reload runs the details of the last load
// stay, so a screen can tell a first load (no details) from a reload.
struct CompanyState
{
    std::optional<CompanyDetails> details;
    bool isLoading = true;
    std::optional<QString> error;

    // Always with a new loading flag; details can be replaced but never removed, and clearing the
    // error wins over a new one.
    CompanyState copyWith(bool loading, std::optional<CompanyDetails> newDetails = std::nullopt,
                          std::optional<QString> newError = std::nullopt,
                          bool clearError = false) const;

    ZT_VALUE(CompanyState, details, isLoading, error);
};

} // namespace zt
