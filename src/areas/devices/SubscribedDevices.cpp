/*
 * Keeps a list of device ids without duplicates. Each id is trimmed before it is stored or
 * compared, so " 12 " and "12" are one device.
 */
#include "areas/devices/SubscribedDevices.h"

#include "base/TextForm.h"

namespace zt {

std::optional<QString> SubscribedDevices::add(const QString& deviceId)
{
    const QString id = deviceId.trimmed();
    if (id.isEmpty())
        return std::nullopt;
    // A repeated id keeps its first place, which preserves the order of the snapshot requests.
    if (!m_ids.contains(id))
        m_ids.append(id);
    return id;
}

std::optional<QString> SubscribedDevices::remove(const QString& deviceId)
{
    const QString id = deviceId.trimmed();
    if (id.isEmpty())
        return std::nullopt;
    m_ids.removeAll(id);
    return id;
}

bool SubscribedDevices::contains(const QString& deviceId) const
{
    return m_ids.contains(deviceId.trimmed());
}

QString SubscribedDevices::toString() const
{
    return TextForm(*this).str();
}

} // namespace zt
