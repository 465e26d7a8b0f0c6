/*
 * Unwraps a journal answer into its entries and page count. Entries are parsed one by one in the
 * order received, and a failure in one of them leaves fromBody as an exception, so a caller gets
 * the whole page or none of it.
 */
#include "areas/journal/JournalEventsPage.h"

#include "api/envelope/JsonReaders.h"
#include "api/envelope/JsonShapeFailure.h"
#include "base/TextForm.h"

#include <QtCore/QJsonObject>

#include <cmath>
#include <limits>

namespace zt {

QString JournalEventsPage::toString() const
{
    return TextForm(*this).str();
}

JournalEventsPage JournalEventsPage::fromBody(const QJsonValue& body)
{
    JournalEventsPage page;
    const QJsonValue data = body.toObject().value(QStringLiteral("data"));
    // A body that is no object gives an empty one above, so it ends here too.
    if (!data.isObject())
        return page;
    const QJsonObject content = data.toObject();
    for (const QJsonObject& entry : json::objects(content, "data"))
        page.events.append(JournalEvent::fromJson(entry));
    const QJsonValue total = content.value(QStringLiteral("totalPage"));
    if (total.isDouble()) {
        // Saturated, as a page count past the int range means nothing more than a large one.
        const double whole = std::trunc(total.toDouble());
        page.totalPages = whole >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                          : whole <= std::numeric_limits<int>::min()
                              ? std::numeric_limits<int>::min()
                              : int(whole);
    } else if (!total.isUndefined() && !total.isNull()) {
        throw JsonShapeFailure(QStringLiteral("totalPage"));
    }
    return page;
}

} // namespace zt
