#pragma once

#include "base/ValueType.h"

#include <QtCore/QByteArray>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zt {

struct JournalState;

// The query for one page of the journal.
struct JournalFilterRequest
{
    // The journal screen's page size.
    static constexpr int kScreenPageSize = 20;

    // "yyyy-MM-ddTHH:mm" local time, or empty for no bound.
    QString from;
    QString to;
    // Empty for all types.
    QString typeId;
    // As typed, not trimmed; empty for all objects.
    QString hubNumber;
    // Upper case; empty for all codes.
    QStringList eventCodes;
    // From 0.
    int page = 0;
    int size = kScreenPageSize;

    ZT_VALUE(JournalFilterRequest, from, to, typeId, hubNumber, eventCodes, page, size);

    // The filter of the state; endDate is the end date in effect (journalFilterEndDate).
    static JournalFilterRequest of(const JournalState& state, const QString& endDate, int page);
    // Whether a body carries "page" and "size": the export asks for the whole filtered journal.
    enum class Paging
    {
        included,
        leftOut
    };

    // "user" and "hubIds" always go empty; "eventCodes" only when there are some.
    QJsonObject toJson(Paging paging = Paging::included) const;
    // The same object as sent, its keys in the service's documented order ("from", "to",
    // "typeId", "user", "hubIds", "hubNumber", "eventCodes", "page", "size") rather than a JSON
    // object's sorted one.
    QByteArray toJsonBytes(Paging paging) const;

private:
    // The body's members in the order they are sent.
    QList<QPair<QString, QJsonValue>> members(Paging paging) const;
};

} // namespace zt
