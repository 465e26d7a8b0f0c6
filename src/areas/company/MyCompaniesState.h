#pragma once

#include "api/CompanyOption.h"
#include "base/ValueType.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zt {

// The user's companies as the account menu shows them. A reload and a failed reload keep the
// options of the last load, so the menu does not empty itself while it waits or after a
// refusal; with none loaded the list counts as empty.
struct MyCompaniesState
{
    QList<CompanyOption> options;
    bool isLoading = false;
    // Why the last load failed, in the user's language; none after one that worked.
    std::optional<QString> error;

    ZT_VALUE(MyCompaniesState, options, isLoading, error);
};

} // namespace zt
