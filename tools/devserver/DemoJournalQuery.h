#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QJsonObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

namespace zt::dev {

// What a "journal/filter" body (or the export's) asks for, read as the service reads it and as
// the console tests its live entries: "from" and "to" as local "yyyy-MM-ddTHH:mm" against the
// entry's "createDate" (the minute of "to" included; an entry without a readable one passes),
// "typeId" of the type dictionary, "hubNumber" as a part of the object's number, "eventCodes" as
// codes in any case; empty values ask for everything. "page" from 0 and "size" (20 when
// missing) cut the result.
struct DemoJournalQuery
{
    std::optional<QDateTime> from;
    std::optional<QDateTime> to;
    QString typeId;
    QString hubNumber;
    QStringList eventCodes;
    int page = 0;
    int size = 20;
    // Why the body cannot be answered ("from" that is no time, a page below 0, ...); empty
    // when it can.
    QString problem;

    static DemoJournalQuery fromBody(const QJsonObject& body);

    // typeName is the name typeId stands for in the dictionary; an unknown id matches nothing.
    bool matches(const QJsonObject& entry, const QString& typeName) const;
};

// The time an entry happened: its "eventDate", else its "createDate"; nothing when neither reads.
std::optional<QDateTime> demoJournalEntryTime(const QJsonObject& entry);
// The entry's type name, from "type" as a text or as an object.
QString demoJournalEntryType(const QJsonObject& entry);

} // namespace zt::dev
