/*
 * Turns the information form into the JSON object sent to the service and tells whether the form
 * was changed. Texts are trimmed only on the way out, so the change check sees the raw values: a
 * blank added after a name counts as a change although the body stays the same.
 */
#include "areas/objects/ObjectInfoRequest.h"

#include <QtCore/QJsonArray>

namespace zt {

QString formatIsoDate(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString formatIsoDate(const std::optional<QDateTime>& date)
{
    // date() is the day in the value's own zone; going through UTC could move it, as 00:30 at
    // +02:00 falls on the day before.
    return date ? formatIsoDate(date->date()) : QString();
}

QStringList nonEmptyEntryTexts(const QStringList& entries)
{
    QStringList texts;
    for (const QString& entry : entries) {
        const QString trimmed = entry.trimmed();
        if (!trimmed.isEmpty())
            texts.append(trimmed);
    }
    return texts;
}

bool isObjectInfoDirty(const ObjectInfoForm& current, const QString& startFingerprint)
{
    return objectInfoFingerprint(current) != startFingerprint;
}

QJsonObject objectInfoRequestBody(const ObjectInfoForm& form)
{
    // Read from the raw list, not the filtered one: the entries "" and "555" send "" as
    // "phoneNumber" and ["555"] as "phoneNumbers". The check comes first because first() needs a
    // non-empty list.
    const QString firstPhone = form.phones.isEmpty() ? QString() : form.phones.first().trimmed();
    return QJsonObject{
        {QStringLiteral("title"), form.name.trimmed()},
        {QStringLiteral("address"), form.address.trimmed()},
        {QStringLiteral("contractNumber"), form.contract.trimmed()},
        {QStringLiteral("phoneNumber"), firstPhone},
        {QStringLiteral("workSchedule"), form.workSchedule.trimmed()},
        {QStringLiteral("postalCode"), form.postalCode.trimmed()},
        {QStringLiteral("city"), form.city.trimmed()},
        {QStringLiteral("region"), form.region.trimmed()},
        {QStringLiteral("country"), form.country.trimmed()},
        {QStringLiteral("phoneNumbers"),
         QJsonArray::fromStringList(nonEmptyEntryTexts(form.phones))},
        {QStringLiteral("emails"), QJsonArray::fromStringList(nonEmptyEntryTexts(form.emails))},
        {QStringLiteral("alarmCancelWord"), form.alarmCancelWord.trimmed()},
        {QStringLiteral("contractCounterparty"), form.counterparty.trimmed()},
        {QStringLiteral("contractNote"), form.contractNote.trimmed()},
        {QStringLiteral("contractSignDate"), formatIsoDate(form.contractSignDate)},
        {QStringLiteral("contractValidUntil"), formatIsoDate(form.contractValidUntil)}};
}

} // namespace zt
