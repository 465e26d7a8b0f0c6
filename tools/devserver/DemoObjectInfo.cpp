#include "devserver/DemoObjectInfo.h"

#include "devserver/AlertsChannel.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

#include <algorithm>

namespace zt::dev {

namespace {

CannedReply infoRefusal(int status, const QString& message)
{
    return CannedReply::envelope(QJsonValue::Undefined, status, message, status);
}

QString infoDeviceOf(const QJsonObject& object, bool hub)
{
    const char* key = hub ? "hubId" : "deviceId";
    const QString device = object.value(QLatin1String(key)).toString();
    return device.isEmpty() ? object.value(QStringLiteral("id")).toString() : device;
}

} // namespace

QJsonObject DemoObjectInfo::withInfo(QJsonObject object, const QJsonObject& body, bool hub)
{
    // The older spellings the console falls back on would outlive a saved empty value.
    static const QList<QPair<QString, QString>> replaced{
        {QStringLiteral("alarmCancelWord"), QStringLiteral("codeWord")},
        {QStringLiteral("contractValidUntil"), QStringLiteral("contractExpiryDate")},
        {QStringLiteral("postalCode"), QStringLiteral("index")},
        {QStringLiteral("emails"), QStringLiteral("email")}};
    for (auto it = body.constBegin(); it != body.constEnd(); ++it)
        object.insert(it.key(), it.value());
    for (const auto& [key, older] : replaced) {
        if (body.contains(key))
            object.remove(older);
    }
    // A hub is named by "facilityName" in the list.
    if (hub && body.contains(QStringLiteral("title")))
        object.insert(QStringLiteral("facilityName"), body.value(QStringLiteral("title")));
    return object;
}

CannedReply DemoObjectInfo::save(const ReceivedRequest& request, const DemoAccess& access,
                                 const QString& deviceId, bool hub,
                                 QList<DemoObjectRow>& rows) const
{
    const DemoCaller caller = access.identify(request);
    if (caller.refusal)
        return *caller.refusal;
    if (m_refusal)
        return *m_refusal;
    if (caller.role == QLatin1String("GBR"))
        return infoRefusal(403, QStringLiteral("Access denied"));
    const QJsonValue body = request.json();
    if (!body.isObject())
        return infoRefusal(400, QStringLiteral("A JSON object is expected"));
    const QString rowType = hub ? QStringLiteral("HUB") : QStringLiteral("NODA_DEVICE");
    bool found = false;
    for (DemoObjectRow& row : rows) {
        if (row.element.value(QStringLiteral("rowType")).toString() != rowType)
            continue;
        const QJsonObject object = row.element.value(QStringLiteral("object")).toObject();
        if (infoDeviceOf(object, hub) != deviceId)
            continue;
        row.element.insert(QStringLiteral("object"), withInfo(object, body.toObject(), hub));
        found = true;
    }
    // A virtual object is edited through its device's hub path: the request names the device
    // alone, so each partition of that device shown as an object takes the edit.
    const auto virtualOfDevice = [&deviceId](const DemoObjectRow& row) {
        if (row.element.value(QStringLiteral("rowType")).toString() != u"VIRTUAL_OBJECT")
            return false;
        const QJsonObject object = row.element.value(QStringLiteral("object")).toObject();
        return object.value(QStringLiteral("deviceId")).toString() == deviceId ||
               object.value(QStringLiteral("nodaDeviceId")).toString() == deviceId;
    };
    for (DemoObjectRow& row : rows) {
        if (!hub || found || !virtualOfDevice(row))
            continue;
        const QJsonObject object = row.element.value(QStringLiteral("object")).toObject();
        QJsonObject edited = withInfo(object, body.toObject(), true);
        // A partition shown as an object is named by its "title".
        if (body.toObject().contains(QStringLiteral("facilityName")))
            edited.insert(QStringLiteral("title"),
                          body.toObject().value(QStringLiteral("facilityName")));
        row.element.insert(QStringLiteral("object"), edited);
    }
    found = found || (hub && std::any_of(rows.cbegin(), rows.cend(), virtualOfDevice));
    if (!found)
        return infoRefusal(404, QStringLiteral("Object not found"));
    access.alerts.pushObjectChange(caller.companyId, deviceId, QStringLiteral("UPDATED"));
    return CannedReply::envelope(QJsonValue::Null);
}

void DemoObjectInfo::addDemoInfo(QList<DemoObjectRow>& rows)
{
    // The pharmacy as the form writes it: long lists, both dates, a time of day on one.
    const QJsonObject written{
        {"postalCode", "050010"},
        {"city", "Алматы"},
        {"region", "Алматинская область"},
        {"country", "Казахстан"},
        {"phoneNumbers", QJsonArray{"+7 701 111 22 33", "+7 727 250 00 01", "+7 702 333 44 55",
                                    "+7 705 000 11 22", "+7 707 765 43 21", "+7 708 123 45 67",
                                    "+7 747 555 66 77", "+7 771 888 99 00"}},
        {"emails", QJsonArray{"pharmacy@example.kz", "night.shift@example.kz"}},
        {"alarmCancelWord", "ромашка"},
        {"workSchedule", "Пн–Пт 08:00–22:00\nСб–Вс 10:00–20:00"},
        {"contractNumber", "C-2002"},
        {"contractSignDate", "2024-03-15"},
        {"contractValidUntil", "2027-03-14T18:30:00"},
        {"contractCounterparty", "ТОО «Дәрі-Дәрмек»"},
        {"contractNote", "Ключи у старшего фармацевта"}};
    // Older spellings only: one phone, one e-mail, a code word, an index, an expiry date with
    // a time and zone, and a signing date that names no day.
    const QJsonObject older{{"phoneNumber", "+7 727 244 55 66"},
                            {"email", "security@example.kz"},
                            {"codeWord", "lily"},
                            {"index", "010000"},
                            {"contractExpiryDate", "2026-12-31T23:59:59Z"},
                            {"contractSignDate", "2024-02-31"}};
    bool olderGiven = false;
    for (DemoObjectRow& row : rows) {
        QJsonObject object = row.element.value(QStringLiteral("object")).toObject();
        const QString id = object.value(QStringLiteral("id")).toString();
        const bool device =
            row.element.value(QStringLiteral("rowType")).toString() == u"NODA_DEVICE";
        QJsonObject extra;
        if (id == u"n-20")
            extra = written;
        else if (id == u"h-10" || (device && !olderGiven))
            extra = older;
        // The about tab's hub: its contract's party and the contact persons kept with it,
        // one of them with a phone list as loose as the service's.
        if (id == u"h-10") {
            extra.insert("contractCounterparty", "ИП Сейткали");
            extra.insert("workSchedule", "Пн–Сб 09:00–20:00");
            extra.insert(
                "contacts",
                QJsonArray{QJsonObject{{"lastName", "Ахметов"},
                                       {"firstName", "Нурлан"},
                                       {"phones", QJsonArray{"+7 701 555 12 34", 87272501122.0,
                                                             QJsonValue::Null, QJsonObject{}}},
                                       {"email", "nurlan@example.kz"}},
                           QJsonObject{{"firstName", "Dana"}, {"phones", "+7 702 000 00 00"}},
                           "not a person"});
        }
        // The location picker's three starts: the catalogue's objects have their place, the
        // central bank has neither a place nor a city in its address, and the warehouse has
        // no place but an address that names a city of the list.
        if (id == u"h-30")
            extra.insert("address", "г. Караганда, ул. Раимбека, 200");
        if (id == u"v-21") {
            extra.insert("phoneNumber", "+7 727 300 40 50");
            extra.insert("workSchedule", "Круглосуточно");
        }
        if (extra.isEmpty())
            continue;
        if (device && id != u"n-20")
            olderGiven = true;
        for (auto it = extra.constBegin(); it != extra.constEnd(); ++it)
            object.insert(it.key(), it.value());
        row.element.insert(QStringLiteral("object"), object);
    }
}

} // namespace zt::dev
