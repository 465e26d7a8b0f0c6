#include "api/envelope/JsonReaders.h"
#include "areas/objects/MonitoredObject.h"
#include "areas/objects/MonitoredObjectJson.h"

namespace zt {

// The getters over the row as received: an object keeps its raw map, and these facts are read
// from it when a screen asks, by the same rules as the row's own fields.

namespace {

// The list under listKey when it is one, else the single text alone when it is not empty.
QStringList rawListOrSingle(const QJsonObject& raw, const char* listKey, const QString& single)
{
    const QJsonValue list = raw.value(QLatin1String(listKey));
    if (list.isArray())
        return json::texts(list);
    return single.isEmpty() ? QStringList() : QStringList{single};
}

} // namespace

QString MonitoredObject::contractNote() const
{
    return json::text(raw, "contractNote");
}

QString MonitoredObject::contractCounterparty() const
{
    return json::text(raw, "contractCounterparty");
}

QString MonitoredObject::contractValidUntil() const
{
    return json::text(raw, {"contractValidUntil", "contractExpiryDate"});
}

QString MonitoredObject::contractSignDate() const
{
    return json::text(raw, "contractSignDate");
}

QString MonitoredObject::workSchedule() const
{
    return json::text(raw, "workSchedule");
}

QString MonitoredObject::alarmCancelWord() const
{
    return json::text(raw, {"alarmCancelWord", "codeWord"});
}

QString MonitoredObject::phoneNumber() const
{
    return json::text(raw, "phoneNumber");
}

QStringList MonitoredObject::phoneNumbers() const
{
    return rawListOrSingle(raw, "phoneNumbers", phoneNumber());
}

QStringList MonitoredObject::emails() const
{
    return rawListOrSingle(raw, "emails", json::text(raw, "email"));
}

QString MonitoredObject::country() const
{
    return json::text(raw, "country");
}

QString MonitoredObject::region() const
{
    return json::text(raw, "region");
}

QString MonitoredObject::city() const
{
    return json::text(raw, "city");
}

QString MonitoredObject::postalCode() const
{
    return json::text(raw, {"postalCode", "index"});
}

std::optional<double> MonitoredObject::latitude() const
{
    return objectCoordinate(raw.value(QLatin1String("latitude")));
}

std::optional<double> MonitoredObject::longitude() const
{
    return objectCoordinate(raw.value(QLatin1String("longitude")));
}

} // namespace zt
