/*
 * Answers the event-policy calls from memory: the source kinds, the catalog of one kind, a batch
 * change of flags and a reset. addDemoData fills the default lists, and itemsOf copies a kind's
 * defaults into a company the first time they are needed, so companies edit separate copies and
 * the defaults stay as they were. Each handler identifies the caller first and then gives way to a
 * set refusal. addDemoData has to run before a company first touches a kind, or that company keeps
 * an empty list until it resets.
 */
#include "devserver/DemoEventPolicies.h"

#include "devserver/DevServer.h"

#include <QtCore/QJsonObject>

namespace zt::dev {

namespace demoeventpolicies {

// Both levels are fixed at "HIGH"; the texts and flags vary. The three bools come in the order
// incident, alarm, configured, so E308 with true, false, false has an incident but no alarm and
// counts as not configured.
QJsonObject entry(const char* code, const char* description, const char* category, bool incident,
                  bool alarm, bool configured)
{
    return {{QStringLiteral("code"), QLatin1String(code)},
            {QStringLiteral("description"), QString::fromUtf8(description)},
            {QStringLiteral("category"), QLatin1String(category)},
            {QStringLiteral("defaultLevel"), QStringLiteral("HIGH")},
            {QStringLiteral("effectiveLevel"), QStringLiteral("HIGH")},
            {QStringLiteral("createIncident"), incident},
            {QStringLiteral("createAlarm"), alarm},
            {QStringLiteral("configured"), configured}};
}

// The caller names the keys as well as the values, so one group comes in two spellings: E110 of
// HUB has "FIRE" under "name", E111 of NODA has it under "code".
QJsonObject withGroupObject(QJsonObject item, const char* key, const char* keyValue,
                            const char* labelKey, const char* label)
{
    item.insert(QStringLiteral("group"),
                QJsonObject{{QLatin1String(key), QLatin1String(keyValue)},
                            {QLatin1String(labelKey), QString::fromUtf8(label)}});
    return item;
}

QJsonObject withGroupText(QJsonObject item, const char* group, const char* label)
{
    item.insert(QStringLiteral("group"), QLatin1String(group));
    // Without a label the key is left out rather than stored empty, as for E384, whose group is
    // just "POWER".
    if (label)
        item.insert(QStringLiteral("groupLabel"), QString::fromUtf8(label));
    return item;
}

} // namespace demoeventpolicies

void DemoEventPolicies::addDemoData()
{
    using namespace demoeventpolicies;
    // The sources call answers the kinds in this order. A kind named here without a default list
    // would still be offered, with an empty catalog.
    m_kinds = {QStringLiteral("HUB"), QStringLiteral("NODA"), QStringLiteral("VIDEO"),
               QStringLiteral("PANEL")};
    m_defaults.insert(
        QStringLiteral("HUB"),
        QJsonArray{entry("E137", "Вскрытие корпуса", "Security", true, true, false),
                   entry("e130", "Проникновение", "INVASION", true, true, true),
                   entry("E120", "Тревожная кнопка", "panic", true, true, false),
                   withGroupObject(entry("E110", "Пожарная тревога", "fire", true, true, false),
                                   "name", "FIRE", "displayName", "Пожар и дым"),
                   entry("E308", "Отключение сети 220 В", "power", true, false, false),
                   entry("R308", "Восстановление сети 220 В", "Power", false, false, false),
                   entry("LINK_LOSS", "Потеря связи с хабом", "network", true, true, false),
                   entry("E401", "Снятие с охраны", "disarm", false, false, false),
                   entry("R401", "Постановка на охрану", "ARM", false, false, true),
                   entry("E602", "Тестовое сообщение", "test", false, false, false),
                   entry("E300", "Неисправность системы", "Service", true, false, false),
                   QJsonObject{{QStringLiteral("description"), QStringLiteral("Событие без кода")},
                               {QStringLiteral("category"), QStringLiteral("alarm")}}});
    // E137 has a row under HUB too, so a change must name the source kind besides the code.
    m_defaults.insert(
        QStringLiteral("NODA"),
        QJsonArray{
            entry("E137", "Вскрытие датчика", "security", true, true, false),
            withGroupObject(entry("E111", "Задымление", "fire", true, true, false), "code", "FIRE",
                            "label", "Пожар и дым"),
            withGroupText(entry("E384", "Разряд батареи датчика", "power", true, false, false),
                          "POWER", nullptr),
            withGroupText(entry("E150", "Протечка воды", "sensor", true, true, true), "LEAK",
                          "Протечки"),
            entry("GSM_JAM", "Глушение радиоканала", "network", true, true, false),
            entry("E380", "Неисправность датчика", "Fault", false, false, false)});
    m_defaults.insert(
        QStringLiteral("VIDEO"),
        QJsonArray{entry("V100", "Движение в кадре", "alarm", true, true, false),
                   entry("V200", "Потеря видеосигнала", "Device", true, false, false)});
    m_defaults.insert(QStringLiteral("PANEL"), QJsonArray{});
}

void DemoEventPolicies::setResetRefusal(const QString& kind, std::optional<CannedReply> refusal)
{
    if (refusal)
        m_resetRefusals.insert(kind, *refusal);
    else
        m_resetRefusals.remove(kind);
}

QJsonArray& DemoEventPolicies::itemsOf(const QString& companyId, const QString& kind)
{
    QHash<QString, QJsonArray>& kinds = m_companies[companyId];
    auto found = kinds.find(kind);
    // A kind without defaults gets an empty list, stored all the same. The returned reference
    // points into the hash, and a later insertion may move what it refers to, so use it before the
    // next call.
    if (found == kinds.end())
        found = kinds.insert(kind, m_defaults.value(kind));
    return *found;
}

// Hands out a copy, so changing it leaves the store alone; the first read still creates the
// company's list.
QJsonArray DemoEventPolicies::catalog(const QString& companyId, const QString& kind)
{
    return itemsOf(companyId, kind);
}

CannedReply DemoEventPolicies::saveBatch(const QString& companyId, const QJsonValue& body)
{
    if (!body.isArray())
        return CannedReply::envelope(QJsonValue::Undefined, 400, QStringLiteral("No list"), 400);
    for (const QJsonValue& value : body.toArray()) {
        const QJsonObject change = value.toObject();
        const QJsonValue alarm = change.value(QStringLiteral("createAlarm"));
        const QJsonValue incident = change.value(QStringLiteral("createIncident"));
        // Both flags must be real JSON booleans: a missing one, a null or a 1 is refused, so an
        // absent flag is not taken for false.
        if (!alarm.isBool() || !incident.isBool())
            return CannedReply::envelope(QJsonValue::Undefined, 400, QStringLiteral("No flag"),
                                         400);
        QJsonArray& items =
            itemsOf(companyId, change.value(QStringLiteral("sourceKind")).toString());
        const QString code = change.value(QStringLiteral("eventCode")).toString();
        for (qsizetype i = 0; i < items.size(); ++i) {
            QJsonObject item = items.at(i).toObject();
            // A row matches on either key, exactly and with case: "e130" finds the HUB row, "E130"
            // does not. The loop goes on after a match, so further rows with the same code change
            // too.
            if (item.value(QStringLiteral("code")).toString() != code &&
                item.value(QStringLiteral("eventCode")).toString() != code)
                continue;
            item.insert(QStringLiteral("createAlarm"), alarm);
            item.insert(QStringLiteral("createIncident"), incident);
            item.insert(QStringLiteral("configured"), true);
            items.replace(i, item);
        }
    }
    return CannedReply::envelope(QJsonValue::Null);
}

// The handlers hold a copy of access but only a pointer to this object, which must outlive the
// routes.
void DemoEventPolicies::install(DevServer& server, const DemoAccess& access)
{
    const QString prefix = access.prefix + QStringLiteral("event-policies");
    server.route("GET", prefix + QStringLiteral("/sources"),
                 [this, access](const ReceivedRequest& request) {
                     const DemoCaller caller = access.identify(request);
                     if (caller.refusal)
                         return *caller.refusal;
                     if (m_refusal)
                         return *m_refusal;
                     return CannedReply::envelope(QJsonArray::fromStringList(m_kinds));
                 });
    server.route(
        "GET", prefix + QStringLiteral("/catalog"), [this, access](const ReceivedRequest& request) {
            const DemoCaller caller = access.identify(request);
            if (caller.refusal)
                return *caller.refusal;
            if (m_refusal)
                return *m_refusal;
            const QString kind =
                request.query.queryItemValue(QStringLiteral("sourceKind"), QUrl::FullyDecoded);
            const QJsonArray items = itemsOf(caller.companyId, kind);
            // The catalog comes in three shapes: VIDEO as a bare array, PANEL as an object with
            // "items" in the envelope, other kinds as an array in the envelope.
            if (kind == QLatin1String("VIDEO"))
                return CannedReply::json(200, items);
            if (kind == QLatin1String("PANEL"))
                return CannedReply::envelope(QJsonObject{{"items", items}});
            return CannedReply::envelope(items);
        });
    server.route("PUT", prefix + QStringLiteral("/batch"),
                 [this, access](const ReceivedRequest& request) {
                     const DemoCaller caller = access.identify(request);
                     if (caller.refusal)
                         return *caller.refusal;
                     if (m_refusal)
                         return *m_refusal;
                     return saveBatch(caller.companyId, request.json());
                 });
    server.route("DELETE", prefix, [this, access](const ReceivedRequest& request) {
        const DemoCaller caller = access.identify(request);
        if (caller.refusal)
            return *caller.refusal;
        if (m_refusal)
            return *m_refusal;
        const QString kind =
            request.query.queryItemValue(QStringLiteral("sourceKind"), QUrl::FullyDecoded);
        if (const auto refused = m_resetRefusals.constFind(kind); refused != m_resetRefusals.cend())
            return *refused;
        // Puts the defaults in place of the company's list, "configured" included: a saved HUB
        // E137 is unconfigured again, while e130 stays configured as its default says. Other
        // companies keep their changes.
        m_companies[caller.companyId].insert(kind, m_defaults.value(kind));
        return CannedReply::envelope(QJsonValue::Null);
    });
}

} // namespace zt::dev
