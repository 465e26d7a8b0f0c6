#pragma once

#include <QtCore/QString>
#include <QtGlobal>

#include <algorithm>
#include <optional>

namespace zt {

// A painted list's move of its selected look from one row to another, part way there: the row
// taking the look and the one giving it up, keyed by id, and the progress from 0 to 1. Every
// other row shows its look at once. A list paints each row with selectedShare() of its look.
struct SelectionFade
{
    std::optional<QString> entering;
    std::optional<QString> leaving;
    qreal progress = 1;

    // How much of the selected look the row has now: 0 none, 1 all of it.
    qreal selectedShare(const QString& id, bool selected) const
    {
        const qreal p = std::clamp(progress, 0.0, 1.0);
        if (p < 1 && entering == id)
            return p;
        if (p < 1 && leaving == id)
            return 1 - p;
        return selected ? 1 : 0;
    }

    bool operator==(const SelectionFade&) const = default;
};

} // namespace zt
