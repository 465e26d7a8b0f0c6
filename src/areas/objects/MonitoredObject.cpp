#include "areas/objects/MonitoredObject.h"

#include "base/TextForm.h"

namespace zt {

namespace {

// The link prints only inside an object, so it carries no text form of its own; the company
// shows by name, which is what a log reader looks for.
QString linkText(const std::shared_ptr<const MonitoringLink>& link)
{
    if (!link)
        return QStringLiteral("null");
    return TextForm("MonitoringLink")
        .field("state", link->state)
        .field("company", link->company ? std::optional<QString>(link->company->name)
                                        : std::optional<QString>())
        .str();
}

} // namespace

QString MonitoredObject::toString() const
{
    return TextForm("MonitoredObject")
        .field("id", id)
        .field("type", type)
        .field("number", number)
        .field("name", name)
        .field("address", address)
        .field("contract", contract)
        .field("techId", techId)
        .field("online", online)
        .field("statusName", statusName)
        .field("statusNameRus", statusNameRus)
        .field("onMonitoring", onMonitoring)
        .field("raw", raw)
        .raw("monitoring", linkText(monitoring))
        .str();
}

size_t qHash(const MonitoredObject& object, size_t seed)
{
    return qHashMulti(seed, object.id, enumIndex(object.type), object.number, object.name,
                      object.address, object.contract, object.techId, object.online,
                      object.statusName, object.statusNameRus, object.onMonitoring, object.raw,
                      object.monitoring.get());
}

} // namespace zt
