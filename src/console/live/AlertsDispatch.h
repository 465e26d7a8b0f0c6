#pragma once

#include "api/live/LiveHandler.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QStringList>

namespace zt {

// The table from a message's "type" to the handlers it reaches, put together from what the
// channel, the session and the areas contribute. A message reaches every handler of its type in
// rank order, lowest first; a type is matched as written, and an unknown one, or a message
// without a text "type", changes nothing.
class AlertsDispatch
{
public:
    // The same type twice at the same rank is a fault of the composition: std::logic_error,
    // naming the type and the rank, so that the console fails at start instead of leaving one
    // of the two handlers silent.
    explicit AlertsDispatch(const QList<QList<LiveHandler>>& contributions);

    void dispatch(ProviderScope& scope, const QJsonObject& message,
                  const QString& messageKey) const;

    // Every type with a handler, in no particular order, and the ranks of one type in the order
    // its handlers run.
    QStringList types() const { return m_table.keys(); }
    QList<int> ranksOf(const QString& type) const;

private:
    QHash<QString, QList<LiveHandler>> m_table;
};

} // namespace zt
