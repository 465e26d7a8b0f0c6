/*
 * Turns the service's records of contacts and teams into rows of one shape. Both builders pick the
 * id by presence and leave the title and details to joinedResponderText, whose key order sets the
 * order of the parts.
 */
#include "areas/monitoring/ResponderEntry.h"

#include "api/envelope/JsonValues.h"
#include "areas/monitoring/ResponderText.h"
#include "base/TextForm.h"

namespace zt {

QString ResponderEntry::toString() const
{
    return TextForm(*this).str();
}

namespace {

bool presentMember(const QJsonValue& value)
{
    return !value.isUndefined() && !value.isNull();
}

} // namespace

ResponderEntry contactEntry(const QJsonObject& contact, qsizetype index)
{
    const QJsonValue id = contact.value(QStringLiteral("id"));
    // A null id counts as absent, so the contact at index 2 becomes "idx2".
    return {kContactResponder,
            presentMember(id) ? jsonText(id) : QStringLiteral("idx") + QString::number(index),
            QStringLiteral("user"),
            joinedResponderText(contact, {"firstName", "lastName", "name", "title"}),
            joinedResponderText(contact, {"phones", "phone", "email"})};
}

ResponderEntry teamEntry(const QJsonObject& team)
{
    QString id;
    // The search stops at the first key that is present, even when its text is blank; the call
    // sign serves only when "id" is absent or null.
    for (const char* key : {"id", "callSign"}) {
        const QJsonValue value = team.value(QLatin1String(key));
        if (presentMember(value)) {
            id = jsonText(value);
            break;
        }
    }
    return {kTeamResponder, id, QStringLiteral("wheel"),
            joinedResponderText(team, {"callSign", "name", "title"}),
            joinedResponderText(
                team, {"phones", "phone", "number", "employeeName", "dislocationAddress"})};
}

} // namespace zt
