/*
 * Holds, per company, a list of operators with their granted objects, and serves and changes it
 * over HTTP. Each handler first identifies the caller, whose company selects the list, so ids of
 * another company are simply not found. The calls below the users prefix share one handler,
 * usersCall(), which takes the operator and object number from the raw path. Operators are matched
 * through idOf(), so text and numeric ids compare alike. The handlers capture this object, which
 * must outlive their use.
 */
#include "devserver/DemoReadonlyAccess.h"

#include "devserver/DevServer.h"
#include "devserver/ReceivedRequest.h"

#include <QtCore/QJsonArray>
#include <QtCore/QUrl>

namespace zt::dev {

namespace demoreadonly {

// Serves both as the end of the route prefix and as the marker searched for in the path, so the
// two cannot drift apart. It is plain ASCII, so its length in characters is also its length in
// bytes.
const QString kUsers = QStringLiteral("readonly-access/users/");

QString idOf(const QJsonObject& entry)
{
    // "userId" is tried only when "id" is absent; a null "id" does not fall through to it and ends
    // as an empty string. The number 1012 becomes "1012", the form a path segment has.
    QJsonValue id = entry.value(QLatin1String("id"));
    if (id.isUndefined())
        id = entry.value(QLatin1String("userId"));
    if (id.isDouble())
        return QString::number(id.toInteger());
    return id.toString();
}

// The segments of the path after "readonly-access/users/", each decoded on its own.
QStringList segmentsAfterUsers(const QByteArray& rawPath)
{
    // The query is cut at the first raw "?", while an encoded "%3F" stays part of its segment.
    QByteArray path = rawPath;
    const qsizetype query = path.indexOf('?');
    if (query >= 0)
        path.truncate(query);
    const qsizetype start = path.indexOf(kUsers.toUtf8());
    if (start < 0)
        return {};
    QStringList segments;
    // Splitting comes before decoding, so an encoded slash does not separate:
    // "u-1008/objects/A%2F1" gives "u-1008", "objects" and "A/1".
    for (const QByteArray& part : path.mid(start + kUsers.size()).split('/'))
        segments << QUrl::fromPercentEncoding(part);
    return segments;
}

CannedReply fault(int status, const QString& message)
{
    return CannedReply::envelope(QJsonValue::Null, status, message, status);
}

} // namespace demoreadonly

using namespace demoreadonly;

void DemoReadonlyAccess::addDemoData()
{
    const QString company = QStringLiteral("c-100");
    addOperator(company,
                QJsonObject{{"id", "u-1008"},
                            {"firstName", QStringLiteral("Әсел")},
                            {"lastName", QStringLiteral("Қасымова")},
                            {"email", "readonly@zorvel.test"}},
                {{QStringLiteral("2002-1"), true}, {QStringLiteral("2001-1"), false}});
    addOperator(company, QJsonObject{{"userId", "u-1011"}, {"email", "night-watch@zorvel.test"}},
                {{QStringLiteral("2003-1"), false}});
    addOperator(company, QJsonObject{{"id", 1012}}, {{QStringLiteral("2004-1"), true}});
}

void DemoReadonlyAccess::addOperator(const QString& companyId, const QJsonObject& entry,
                                     const QList<Grant>& grants)
{
    // Appends without looking for the same id, so adding an operator twice lists it twice, and
    // find() then returns the first.
    m_operators[companyId].append(Operator{entry, grants});
}

QList<DemoReadonlyAccess::Grant> DemoReadonlyAccess::grantsOf(const QString& companyId,
                                                              const QString& operatorId) const
{
    for (const Operator& entry : m_operators.value(companyId)) {
        if (idOf(entry.entry) == operatorId)
            return entry.grants;
    }
    return {};
}

void DemoReadonlyAccess::put(Operator& entry, const Grant& grant)
{
    // Keeps one grant per object number: a known one changes its flag in place and holds its
    // position, a new one goes to the end.
    for (Grant& granted : entry.grants) {
        if (granted.objectNumber == grant.objectNumber) {
            granted.canProcessIncidents = grant.canProcessIncidents;
            return;
        }
    }
    entry.grants.append(grant);
}

void DemoReadonlyAccess::grant(const QString& companyId, const QString& operatorId,
                               const Grant& grant)
{
    if (Operator* entry = find(companyId, operatorId))
        put(*entry, grant);
}

DemoReadonlyAccess::Operator* DemoReadonlyAccess::find(const QString& companyId,
                                                       const QString& operatorId)
{
    // Uses find() rather than the index operator, so asking about an unknown company does not
    // create an empty list for it. The returned pointer leads into the stored list and is good
    // only until that list changes.
    auto company = m_operators.find(companyId);
    if (company == m_operators.end())
        return nullptr;
    for (Operator& entry : *company) {
        if (idOf(entry.entry) == operatorId)
            return &entry;
    }
    return nullptr;
}

CannedReply DemoReadonlyAccess::list(const QJsonArray& items) const
{
    return m_bare ? CannedReply::json(200, items) : CannedReply::envelope(items);
}

CannedReply DemoReadonlyAccess::usersCall(const ReceivedRequest& request, const DemoCaller& caller)
{
    const QStringList segments = segmentsAfterUsers(request.rawPath);
    if (segments.size() < 2 || segments.at(1) != QLatin1String("objects"))
        return fault(404, QStringLiteral("Not found"));
    const QString operatorId = segments.at(0);
    Operator* entry = find(caller.companyId, operatorId);
    // Joins what follows "objects" back together, so a number sent with a plain slash gives the
    // same text as one with an encoded slash.
    const QString tail = segments.mid(2).join(u'/');
    if (request.method == "GET" && tail == QLatin1String("detailed")) {
        // Each branch checks the operator itself, so a call of an unsupported form gets the
        // general 404 at the end whether or not the operator exists.
        if (!entry)
            return fault(404, QStringLiteral("User not found"));
        QJsonArray objects;
        for (const Grant& grant : entry->grants)
            objects.append(QJsonObject{{"objectNumber", grant.objectNumber},
                                       {"canProcessIncidents", grant.canProcessIncidents}});
        return list(objects);
    }
    if (request.method == "POST" && segments.size() == 2) {
        if (!entry)
            return fault(404, QStringLiteral("User not found"));
        const QJsonObject body = request.json().toObject();
        // A body that is not an object, or a number sent as a JSON number instead of a string,
        // also ends up empty here and is answered with 400.
        const QString number = body.value(QLatin1String("objectNumber")).toString().trimmed();
        if (number.isEmpty())
            return fault(400, QStringLiteral("Object number is empty"));
        put(*entry, Grant{number, body.value(QLatin1String("canProcessIncidents")).toBool(false)});
        return CannedReply::envelope(QJsonValue::Null);
    }
    if (request.method == "DELETE" && segments.size() >= 3) {
        if (!entry)
            return fault(404, QStringLiteral("User not found"));
        const qsizetype before = entry->grants.size();
        // Compared with the stored number exactly as decoded, without the trimming done on POST.
        // The size before and after tells whether anything was revoked.
        entry->grants.removeIf([&](const Grant& grant) { return grant.objectNumber == tail; });
        if (entry->grants.size() == before)
            return fault(404, QStringLiteral("Object is not granted"));
        // Removing the operator invalidates the entry pointer, so it must not be used after this;
        // the comparison relies on the separate operatorId string. Example: u-1011 holds only
        // 2003-1, so revoking it drops u-1011, and the next call for that id is a 404.
        if (entry->grants.isEmpty()) {
            m_operators[caller.companyId].removeIf(
                [&](const Operator& other) { return idOf(other.entry) == operatorId; });
        }
        return CannedReply::envelope(QJsonValue::Null);
    }
    return fault(404, QStringLiteral("Not found"));
}

void DemoReadonlyAccess::install(DevServer& server, const DemoAccess& access)
{
    server.route("GET", access.prefix + QStringLiteral("readonly-access/operators"),
                 [this, access](const ReceivedRequest& request) {
                     // The caller's own refusal goes first, so a scripted refusal is seen only by
                     // callers who pass identification.
                     const DemoCaller caller = access.identify(request);
                     if (caller.refusal)
                         return *caller.refusal;
                     if (m_refusal)
                         return *m_refusal;
                     QJsonArray operators;
                     for (const Operator& entry : m_operators.value(caller.companyId))
                         operators.append(entry.entry);
                     return list(operators);
                 });
    // The three methods get the same handler because usersCall() tells them apart by the request's
    // method.
    for (const char* method : {"GET", "POST", "DELETE"}) {
        server.routePrefix(method, access.prefix + kUsers,
                           [this, access](const ReceivedRequest& request) {
                               const DemoCaller caller = access.identify(request);
                               if (caller.refusal)
                                   return *caller.refusal;
                               if (m_refusal)
                                   return *m_refusal;
                               return usersCall(request, caller);
                           });
    }
    server.route("GET", access.prefix + QStringLiteral("readonly-access/me/processable-objects"),
                 [this, access](const ReceivedRequest& request) {
                     const DemoCaller caller = access.identify(request);
                     if (caller.refusal)
                         return *caller.refusal;
                     QJsonArray numbers;
                     // A caller who is not among the company's operators has no grants and gets an
                     // empty list, not a 404. For u-1008 of the demo data the answer holds 2002-1
                     // alone.
                     for (const Grant& grant : grantsOf(caller.companyId, caller.userId)) {
                         if (grant.canProcessIncidents)
                             numbers.append(grant.objectNumber);
                     }
                     return list(numbers);
                 });
}

} // namespace zt::dev
