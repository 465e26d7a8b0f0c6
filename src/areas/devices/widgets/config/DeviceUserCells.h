#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>
#include <QtCore/QMap>
#include <QtCore/QString>

namespace zt {

// What one row of the device users table shows of a user record.
struct DeviceUserCells
{
    QString number{};
    QString name{};
    QString tmCard{};
    QString groupAccess{};
    bool active = true;

    ZT_VALUE(DeviceUserCells, number, name, tmCard, groupAccess, active);
};

// position is the row's place in the list, from 0: the number when the record has none.
DeviceUserCells deviceUserCells(const QJsonObject& user, int position,
                                const QMap<int, QString>& partitionNames);

// A TM card as the table shows it: blank, "-" and "—" give "—"; up to 4 characters all "*";
// 5 to 7 four "*" and the last 4; longer ones "*" for all but the last 4.
QString maskedTmCard(const QString& card);

// The groups a user may reach, by name, else "Group n", joined by ", "; "—" for none.
QString groupAccessText(const QJsonValue& partitions, const QMap<int, QString>& partitionNames);

} // namespace zt
