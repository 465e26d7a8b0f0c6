#pragma once

#include <QtCore/QJsonObject>
#include <QtCore/QString>

#include <functional>

namespace zt {

class ProviderScope;

// What one part of the console does with one type of the alerts channel's messages. The channel
// (api/live), the session and each area's logic library give theirs; the console puts them into
// one dispatch table, which calls every handler of a message's "type" in rank order, lowest
// first. A type that several handlers share gives each its own rank, so that their order is
// written down where they are; the same type twice at the same rank is a fault of the
// composition, refused when the table is built.
struct LiveHandler
{
    using Handle = std::function<void(ProviderScope& scope, const QJsonObject& message,
                                      const QString& messageKey)>;

    // The message's "type" as the service writes it, case and all.
    QString type;
    int rank = 0;
    // Reads the notifiers of the scope as they are at the moment of the message; not awaited.
    Handle handle;
};

} // namespace zt
