#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>

namespace zt {

// The account an object mapping gives an event, and the partition that goes with it.
struct MappedObjectNumber
{
    QString objectNumber;
    int partition = 0;

    bool operator==(const MappedObjectNumber&) const = default;
    QString toString() const;
};

inline size_t qHash(const MappedObjectNumber& mapped, size_t seed = 0)
{
    return qHashMulti(seed, mapped.objectNumber, mapped.partition);
}

} // namespace zt
