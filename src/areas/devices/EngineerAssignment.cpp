/*
 * Builds an engineer assignment from one JSON object and gives its text form. Each field passes
 * through the same text reader, so a number or a missing key still ends as a string.
 */
#include "areas/devices/EngineerAssignment.h"

#include "api/envelope/JsonValues.h"
#include "base/TextForm.h"

namespace zt {

EngineerAssignment EngineerAssignment::fromJson(const QJsonObject& map)
{
    const auto field = [&map](const char* key) {
        return jsonText(map.value(QLatin1StringView(key)));
    };
    EngineerAssignment assignment{.id = field("id"),
                                  .deviceId = field("deviceId"),
                                  .engineerId = field("engineerId"),
                                  .engineerEmail = field("engineerEmail"),
                                  .assignedById = std::nullopt,
                                  .assignedAt = field("assignedAt")};
    // Without this test an absent or null assignedById would become an empty string instead of
    // staying unset.
    if (isPresent(map.value(QLatin1StringView("assignedById"))))
        assignment.assignedById = field("assignedById");
    return assignment;
}

QString EngineerAssignment::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
