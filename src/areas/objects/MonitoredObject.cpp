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
    return TextForm(*this).raw("monitoring", linkText(monitoring)).str();
}

} // namespace zt
