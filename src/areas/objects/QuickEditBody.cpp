/*
 * Fills the quick edit form from an object and turns the edited texts back into a request body.
 * The form opens with quickEditFieldsOf; on saving, quickEditBody needs the object again for its
 * id and contract details.
 */
#include "areas/objects/QuickEditBody.h"

#include "areas/objects/MonitoredObject.h"

namespace zt {

QuickEditFields quickEditFieldsOf(const MonitoredObject& object)
{
    // Filled by position, so the order must follow the members of QuickEditFields.
    return {object.name, object.address, object.contract, object.phoneNumber(),
            object.workSchedule()};
}

QJsonObject quickEditBody(const MonitoredObject& object, const QuickEditFields& fields)
{
    QJsonObject body{{QStringLiteral("facilityName"), fields.name.trimmed()},
                     {QStringLiteral("address"), fields.address.trimmed()},
                     {QStringLiteral("contractNumber"), fields.contract.trimmed()},
                     {QStringLiteral("hubId"), object.techId},
                     {QStringLiteral("phoneNumber"), fields.phone.trimmed()},
                     {QStringLiteral("workSchedule"), fields.workingHours.trimmed()}};
    // Kept as they are, so that a quick edit does not wipe what the full form wrote.
    const QString signDate = object.contractSignDate();
    // An empty date is left out altogether rather than sent as an empty text.
    if (!signDate.isEmpty())
        body.insert(QStringLiteral("contractSignDate"), signDate);
    const QString counterparty = object.contractCounterparty();
    if (!counterparty.isEmpty())
        body.insert(QStringLiteral("contractCounterparty"), counterparty);
    return body;
}

} // namespace zt
