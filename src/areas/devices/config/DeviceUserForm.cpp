/*
 * Carries a user record into the edit dialog's fields and back. deviceUserFields picks each field
 * from the first usable key, deviceUserGroupSummary words the chosen groups, and deviceUserBody
 * writes the fields over a copy of the listed record. Groups are not filtered on reading, only
 * when the body is built, and the number field is not written into the body.
 */
#include "areas/devices/config/DeviceUserForm.h"

#include "api/envelope/JsonValues.h"
#include "areas/devices/config/DeviceConfigWording.h"
#include "areas/devices/config/DeviceRecordReaders.h"
#include "areas/devices/texts/DeviceUserTexts.h"
#include "base/TextForm.h"

#include <QtCore/QJsonArray>

#include <algorithm>

namespace zt {

namespace device_user_form {

// The same keys in the same order as recordNumberKeys gives for users; if only one list changes,
// the two can read different numbers from one record.
const RecordKeys kNumberKeys{QLatin1StringView("userNum"), QLatin1StringView("userNumber"),
                             QLatin1StringView("userId"),  QLatin1StringView("num"),
                             QLatin1StringView("number"),  QLatin1StringView("id")};
const RecordKeys kNameKeys{QLatin1StringView("name"), QLatin1StringView("userName"),
                           QLatin1StringView("username")};
const RecordKeys kTmCardKeys{QLatin1StringView("tmCard"), QLatin1StringView("tmKey"),
                             QLatin1StringView("card"), QLatin1StringView("key"),
                             QLatin1StringView("tmCardId")};

// Looks at the same keys as isRecordEnabled but reads the value with parseFlexibleBool, so "yes"
// is enabled here. An unknown text in the first present key counts as enabled, and the next key is
// not asked.
bool enabledOf(const QJsonObject& user)
{
    for (const char* key : {"enabled", "active", "isActive"}) {
        const QJsonValue value = user.value(QLatin1StringView(key));
        if (isPresent(value))
            return parseFlexibleBool(value, true);
    }
    return true;
}

QJsonValue permissionMaskOf(const QJsonObject& user)
{
    for (const char* key : {"permissionMask", "permissions", "mask"}) {
        const QLatin1StringView name(key);
        // contains rather than isPresent: a listed null is sent back as null, not replaced by a
        // later key or by 0.
        if (user.contains(name))
            return user.value(name);
    }
    return 0;
}

} // namespace device_user_form

QString DeviceUserFields::toString() const
{
    return TextForm(*this).str();
}

QString DeviceUserGroupSummary::toString() const
{
    return TextForm(*this).str();
}

DeviceUserFields deviceUserFields(const QJsonObject& user)
{
    using namespace device_user_form;
    return {.number = firstTextOf(user, kNumberKeys),
            .name = firstTextOf(user, kNameKeys),
            .tmCard = firstTextOf(user, kTmCardKeys),
            .groups = parsePartitionList(user.value(QLatin1StringView("partitions"))),
            .enabled = enabledOf(user)};
}

std::optional<int> deviceUserNumber(const QString& typed)
{
    bool ok = false;
    // Base 10 keeps leading zeros decimal; base 0 would read "0012" as octal, which is 10.
    const int number = typed.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return number;
}

DeviceUserGroupSummary deviceUserGroupSummary(const QList<int>& chosen,
                                              const QMap<int, QString>& groupNames)
{
    QList<int> shown;
    for (int number : chosen) {
        if (groupNames.isEmpty() || groupNames.contains(number))
            shown.append(number);
    }
    std::sort(shown.begin(), shown.end());
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    QStringList parts;
    for (int number : std::as_const(shown))
        parts.append(groupName(number, groupNames));
    // anyChosen looks at chosen, not at shown: choosing 7 when only 1 is named gives "Not
    // selected" with anyChosen true.
    return {.text = shown.isEmpty() ? DeviceUserTexts::notSelected() : parts.join(u", "),
            .anyChosen = !chosen.isEmpty()};
}

QJsonObject deviceUserBody(const QJsonObject& user, const DeviceUserFields& fields,
                           const QMap<int, QString>& groupNames)
{
    QList<int> kept;
    for (int number : fields.groups) {
        // Without names, groups 0, 5 and 30 leave only 5; with 1 and 2 named, groups 2 and 5 leave
        // only 2.
        if (groupNames.isEmpty() ? (number >= 1 && number <= 24) : groupNames.contains(number))
            kept.append(number);
    }
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    QJsonArray partitions;
    for (int number : std::as_const(kept))
        partitions.append(number);

    QJsonObject body = user;
    body.insert(QStringLiteral("name"), fields.name.trimmed());
    body.insert(QStringLiteral("enabled"), fields.enabled);
    body.insert(QStringLiteral("tmCard"), fields.tmCard.trimmed());
    // A mask listed as {"mask": 6} goes out under both keys, since the copied record keeps "mask"
    // as well.
    body.insert(QStringLiteral("permissionMask"), device_user_form::permissionMaskOf(user));
    body.insert(QStringLiteral("partitions"), partitions);
    return body;
}

} // namespace zt
