/*
 * Cuts a list down to the number of items asked for; a list that already fits comes back
 * unchanged, and a cut one leaves a warning with the counts.
 */
#include "api/envelope/PageBound.h"

#include "app/log/AppLogger.h"

#include <algorithm>

namespace zt {

QJsonArray keepAsked(const QJsonArray& items, int asked, const QString& list)
{
    // A negative asked counts as 0, which keeps nothing.
    const qsizetype kept = std::max(asked, 0);
    if (items.size() <= kept)
        return items;
    QJsonArray page;
    for (qsizetype i = 0; i < kept; ++i)
        page.append(items.at(i));
    appLogger().warning(QStringLiteral("A page of %1 held %2 items in \"%3\"; the %4 beyond it "
                                       "were dropped")
                            .arg(kept)
                            .arg(items.size())
                            .arg(list)
                            .arg(items.size() - kept));
    return page;
}

} // namespace zt
