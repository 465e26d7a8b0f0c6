#pragma once

#include "base/ValueType.h"

#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <optional>

// What the device user dialog reads from a listed user and sends back for it.
namespace zt {

// The dialog's fields as a user record fills them; an empty record (a new user) fills none and
// leaves the user enabled.
struct DeviceUserFields
{
    // As listed, untrimmed: the first of "userNum", "userNumber", "userId", "num", "number", "id"
    // that is not blank.
    QString number;
    QString name;
    // "tmCard", "tmKey", "card", "key", then "tmCardId": a card listed only under "tmCardId"
    // shows, so that saving the user's new name does not send it as an empty card.
    QString tmCard;
    // The numbers of "partitions" as listed, named by the device or not, ascending.
    QList<int> groups;
    bool enabled = true;

    ZT_VALUE(DeviceUserFields, number, name, tmCard, groups, enabled);
};

DeviceUserFields deviceUserFields(const QJsonObject& user);

// The number typed for a user: the trimmed text as a decimal integer that fits ("0012" is 12,
// "-1" is -1); none for an empty text, "1e3", "12a" or one past the integer range.
std::optional<int> deviceUserNumber(const QString& typed);

// The line under "Group access": the chosen numbers the device names (all of them when it names
// none), ascending, each as groupName gives it, so that a group kept without a name reads
// "Group n" as in the users table rather than leaving a gap; "Not selected" when none is left.
// anyChosen follows the whole choice, named or not, and lights the line.
struct DeviceUserGroupSummary
{
    QString text;
    bool anyChosen = false;

    ZT_VALUE(DeviceUserGroupSummary, text, anyChosen);
};

DeviceUserGroupSummary deviceUserGroupSummary(const QList<int>& chosen,
                                              const QMap<int, QString>& groupNames);

// The body of the user's save: the listed record with every key it carried, and the dialog's
// "name" and "tmCard" trimmed, "enabled", the record's own "permissionMask" (else "permissions",
// else "mask", else 0; as listed, the dialog never edits it) and "partitions": the chosen numbers
// the device names (1 to 24 when it names none), ascending.
QJsonObject deviceUserBody(const QJsonObject& user, const DeviceUserFields& fields,
                           const QMap<int, QString>& groupNames);

} // namespace zt
