#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QString>

namespace zt {

struct TrashedObject;

// What one row of the bin shows, in the current language: "—" for an empty value, "Unnamed"
// for an object without a name, the deletion in local time and the days left with their
// suffix.
struct TrashRowTexts
{
    QString number;
    QString name;
    QString address;
    QString deleted;
    QString left;
    // The name and, on a line of its own, the reason of the deletion when there is one.
    QString nameToolTip;

    static TrashRowTexts of(const TrashedObject& entry, const QDateTime& now);

    bool operator==(const TrashRowTexts&) const = default;
};

} // namespace zt
