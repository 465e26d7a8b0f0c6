/*
 * Builds a table from message type to handlers once, in the constructor, and afterwards only reads
 * it: dispatch and ranksOf are const and add no entries. Rank clashes are caught while the lists
 * fill and the sorting follows, so dispatch can walk a list just as it stands.
 */
#include "console/live/AlertsDispatch.h"

#include <algorithm>
#include <stdexcept>

namespace zt {

AlertsDispatch::AlertsDispatch(const QList<QList<LiveHandler>>& contributions)
{
    for (const QList<LiveHandler>& handlers : contributions) {
        for (const LiveHandler& handler : handlers) {
            // The first handler of a type creates an empty list here, so the search below finds no
            // clash and the handler is simply appended.
            QList<LiveHandler>& ofType = m_table[handler.type];
            const auto claimed =
                std::find_if(ofType.cbegin(), ofType.cend(), [&handler](const LiveHandler& other) {
                    return other.rank == handler.rank;
                });
            if (claimed != ofType.cend())
                throw std::logic_error(
                    QStringLiteral("The live message type \"%1\" is claimed twice at rank %2")
                        .arg(handler.type)
                        .arg(handler.rank)
                        .toStdString());
            ofType.append(handler);
        }
    }
    // Ranks within a type are distinct by now, so std::sort, which is not stable, still gives one
    // fixed order: 20, 0, 10 becomes 0, 10, 20.
    for (QList<LiveHandler>& ofType : m_table) {
        std::sort(ofType.begin(), ofType.end(),
                  [](const LiveHandler& a, const LiveHandler& b) { return a.rank < b.rank; });
    }
}

void AlertsDispatch::dispatch(ProviderScope& scope, const QJsonObject& message,
                              const QString& messageKey) const
{
    const QJsonValue type = message.value(u"type");
    if (!type.isString())
        return;
    const auto handlers = m_table.constFind(type.toString());
    if (handlers == m_table.cend())
        return;
    for (const LiveHandler& handler : *handlers)
        handler.handle(scope, message, messageKey);
}

QList<int> AlertsDispatch::ranksOf(const QString& type) const
{
    QList<int> ranks;
    for (const LiveHandler& handler : m_table.value(type))
        ranks.append(handler.rank);
    return ranks;
}

} // namespace zt
