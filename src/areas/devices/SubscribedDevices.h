#pragma once

#include "base/ValueType.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace zt {

// The devices subscribed for live state, in the order first subscribed: after every open of the
// alerts channel their snapshots are requested again in that order. Ids are trimmed; a blank id
// is no device.
class SubscribedDevices
{
public:
    // The trimmed id, which is now listed (again, when it was: its snapshot is still wanted);
    // none for a blank id.
    std::optional<QString> add(const QString& deviceId);
    // The trimmed id, which is no longer listed (the unsubscribe goes out even when it was not);
    // none for a blank id.
    std::optional<QString> remove(const QString& deviceId);

    bool contains(const QString& deviceId) const;
    const QStringList& ids() const { return m_ids; }

    ZT_VALUE(SubscribedDevices, m_ids);

private:
    QStringList m_ids;
};

} // namespace zt
