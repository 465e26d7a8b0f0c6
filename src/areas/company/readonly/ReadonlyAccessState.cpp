/*
 * Gives the page's state its text form and looks an id up through operatorIdOf, so an entry is
 * matched by "userId" when it has no "id".
 */
#include "areas/company/readonly/ReadonlyAccessState.h"

#include "base/TextForm.h"

#include <algorithm>

namespace zt {

QString ReadonlyAccessState::toString() const
{
    return TextForm(*this).str();
}

bool ReadonlyAccessState::lists(const QString& operatorId) const
{
    return std::any_of(operators.cbegin(), operators.cend(),
                       [&](const QJsonObject& entry) { return operatorIdOf(entry) == operatorId; });
}

} // namespace zt
