/*
 * Turns the tab's picked days into the time bounds of an export. The same day picked twice, say
 * 2024-03-05, gives 2024-03-05T00:00:00 to 2024-03-05T23:59:59 and so spans that day.
 */
#include "areas/objects/card/ObjectLogsTabState.h"

#include "base/TextForm.h"

namespace zt {

std::optional<QString> deviceLogExportFromParam(const ObjectLogsTabState& state)
{
    if (!state.startDate)
        return std::nullopt;
    return state.startDate->toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00:00");
}

std::optional<QString> deviceLogExportToParam(const ObjectLogsTabState& state)
{
    if (!state.endDate)
        return std::nullopt;
    return state.endDate->toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T23:59:59");
}

QString ObjectLogsTabState::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
