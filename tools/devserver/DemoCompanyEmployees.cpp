/*
 * Keeps rosters, roles and photos in memory by company and answers the employee calls from them,
 * so a change made by one call shows in the next roster. install() registers the routes; the gated
 * ones identify the caller first and pass the caller's company on, which keeps lookups inside that
 * company. Writes go through employee(), which points into the stored roster. Photos are kept by
 * address, apart from the employees, and servePhoto() joins the two stages: before install() it
 * just stores them, afterwards it adds their routes too.
 */
#include "devserver/DemoCompanyEmployees.h"

#include "devserver/DemoObjectPhotos.h"
#include "devserver/DemoPictureFiles.h"
#include "devserver/DevServer.h"
#include "devserver/MultipartForm.h"

#include <QtCore/QFileInfo>
#include <QtCore/QUrlQuery>

namespace zt::dev {

namespace demoemployees {

QJsonObject demoRole(const QString& id, const QString& name, const QString& description)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("description"), description}};
}

// A role here is matched by its "id", the key of the offered roles; roster entries may write the
// same thing as "roleId".
bool offersRole(const QJsonArray& roles, const QString& roleId)
{
    for (const QJsonValue& role : roles) {
        if (role.toObject().value(QStringLiteral("id")).toString() == roleId)
            return true;
    }
    return false;
}

// Going through QVariant also turns a number into text, where QJsonValue::toString() would give an
// empty string. A missing key gives an empty string, so callers compare without testing for the
// key first.
QString textOf(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toVariant().toString();
}

// The number is both the HTTP status and the "code" in the body, and the undefined data leaves
// "data" out altogether.
CannedReply refusal(int status, const QString& message)
{
    return CannedReply::envelope(QJsonValue::Undefined, status, message, status);
}

// The roster of the demo company: every form in which the service writes an employee.
QList<QJsonObject> demoRoster()
{
    // These addresses are paths without a host. The leading slash is what addDemoData() and
    // upload() go by to tell a photo served here from one elsewhere.
    const auto photo = [](const QString& id, const char* kind) {
        return DemoCompanyEmployees::photoPath(id, QLatin1String(kind));
    };
    // The first eight differ in shape on purpose of coverage: access is "hasAccess", "enabled",
    // "active", "isActive" or absent; roles are objects keyed by "roleId" or "id", a plain string,
    // a single "role" or a bare "roleId"; names are whole, split, empty or missing. Making them
    // uniform would lose those cases for the client.
    QList<QJsonObject> roster = {
        {{"id", "e-1"},
         {"name", "Аружан Сапарова"},
         {"firstName", "Аружан"},
         {"lastName", "Сапарова"},
         {"email", "owner@zorvel.test"},
         {"phone", "+7 701 100 00 01"},
         {"photoUrl", photo("e-1", "png")},
         {"roles",
          QJsonArray{QJsonObject{{"roleId", "role-owner"}, {"description", "Владелец компании"}}}},
         {"hasAccess", true}},
        {{"id", "e-2"},
         {"name", "Бауыржан Ермеков"},
         {"email", "head.cms@zorvel.test"},
         {"contactPhone", "+7 701 100 00 02"},
         {"photoUrl", photo("e-2", "webp")},
         {"roles",
          QJsonArray{QJsonObject{{"roleId", "role-head-pcn"}, {"description", "Руководитель ПЦН"}},
                     QJsonObject{{"id", "role-engineer-pcn"}, {"name", "Инженер ПЦН"}}}},
         {"enabled", true}},
        {{"id", "e-3"},
         {"fullName", "Вера Ким"},
         {"email", "operator@zorvel.test"},
         {"phone", "+7 701 100 00 03"},
         {"photoUrl", DemoObjectPhotos::otherHostAddress()},
         {"roles", QJsonArray{"Оператор"}},
         {"roleId", "role-operator"}},
        {{"id", "e-4"},
         {"username", "g.nurlanov"},
         {"email", "installer@zorvel.test"},
         {"role", QJsonObject{{"id", "role-installer"}, {"description", "Инженер монтажа"}}},
         {"active", true}},
        {{"id", "e-5"},
         {"email", "readonly@zorvel.test"},
         {"roleId", "role-readonly"},
         {"roleName", "Оператор (только просмотр)"},
         {"hasAccess", false}},
        {{"id", "e-6"},
         {"name", "Дина Омарова"},
         {"firstName", ""},
         {"lastName", ""},
         {"email", "dina@zorvel.test"},
         {"phone", ""},
         {"roles", QJsonArray{}}},
        {{"id", "e-7"},
         {"name", "Ерлан Серікұлы Тоқаев"},
         {"email", "head.ops@zorvel.test"},
         {"phone", "+7 701 100 00 07"},
         {"photoUrl", photo("e-7", "png")},
         {"roles",
          QJsonArray{
              QJsonObject{{"roleId", "role-head"}, {"description", "Руководитель операторов"}},
              QJsonObject{{"roleId", "role-operator"}, {"description", "Оператор"}}}},
         {"isActive", true}},
        {{"id", "e-8"},
         {"name", "Жанна Ли"},
         {"email", "night@zorvel.test"},
         {"roles",
          QJsonArray{QJsonObject{{"roleId", "role-night"}, {"description", "Ночная смена"}}}}},
    };
    const QStringList firstNames = {"Айдос",  "Гульнара", "Марат", "Салтанат", "Тимур",
                                    "Камила", "Руслан",   "Асель", "Нурлан",   "Алия"};
    const QStringList lastNames = {"Ахметов", "Жумабаева", "Исаев", "Кенжебаева", "Лукин"};
    const QList<QPair<const char*, const char*>> roles = {{"role-operator", "Оператор"},
                                                          {"role-gbr", "ГБР"},
                                                          {"role-engineer-pcn", "Инженер ПЦН"},
                                                          {"role-installer", "Инженер монтажа"}};
    // Adds e-9 to e-30 in one plain shape. The remainders make the variety repeatable: names recur
    // after ten people, so e-9, e-19 and e-29 are namesakes, and i % 7 == 3 leaves e-12, e-19 and
    // e-26 without access.
    for (int i = 0; i < 22; ++i) {
        const QString id = QStringLiteral("e-%1").arg(9 + i);
        const QString first = firstNames.at(i % firstNames.size());
        const QString last = lastNames.at(i % lastNames.size());
        const auto role = roles.at(i % roles.size());
        QJsonObject employee{{"id", id},
                             {"name", first + u' ' + last},
                             {"firstName", first},
                             {"lastName", last},
                             {"email", QStringLiteral("staff%1@zorvel.test").arg(9 + i)},
                             {"phone", QStringLiteral("+7 702 200 %1").arg(10 + i)},
                             {"roles", QJsonArray{QJsonObject{{"roleId", role.first},
                                                              {"description", role.second}}}},
                             {"hasAccess", i % 7 != 3}};
        // Gives a photo to e-9, e-13, e-17, e-21, e-25 and e-29; the rest have no "photoUrl" key
        // at all.
        if (i % 4 == 0)
            employee.insert("photoUrl", photo(id, "png"));
        roster.append(employee);
    }
    return roster;
}

} // namespace demoemployees

using demoemployees::refusal;
using demoemployees::textOf;

QString DemoCompanyEmployees::photoPath(const QString& employeeId, const QString& kind)
{
    return QStringLiteral("/files/employee-photos/%1.%2").arg(employeeId, kind);
}

void DemoCompanyEmployees::addDemoData()
{
    using demoemployees::demoRole;
    // The ids have to agree with those in demoRoster(), while the descriptions may differ:
    // "role-head" is worded one way here and another way in the entry of e-7.
    const QJsonArray roles{
        demoRole("role-owner", "OWNER", "Владелец компании"),
        demoRole("role-head-pcn", "HEAD_OF_PCN", "Руководитель ПЦН"),
        demoRole("role-engineer-pcn", "ENGINEER_PCN", "Инженер ПЦН"),
        demoRole("role-gbr", "GBR", "Группа реагирования (ГБР)"),
        demoRole("role-head", "HEAD_OF_OPERATORS", "Старший оператор"),
        demoRole("role-operator", "OPERATOR", "Оператор пульта"),
        demoRole("role-head-inst", "HEAD_OF_INSTALLATION", "Руководитель монтажа"),
        demoRole("role-installer", "INSTALLATION_ENGINEER", "Инженер-монтажник"),
        demoRole("role-readonly", "READONLY_OPERATOR", "Только просмотр"),
        demoRole("role-night", "NIGHT_SHIFT", "Ночная смена"),
        QJsonObject{{"name", "GHOST"}, {"description", "Роль без id"}}};
    setRoles(QStringLiteral("c-100"), roles);
    setRoles(QStringLiteral("c-200"), roles);
    // Just c-100 gets people. c-200 has roles but no roster, so its list is empty until someone is
    // invited.
    setEmployees(QStringLiteral("c-100"), demoemployees::demoRoster());
    const QList<QJsonObject> roster = m_employees.value(QStringLiteral("c-100"));
    // Stores a picture for the addresses the roster names. The colour shifts with the index to
    // tell the pictures apart: e-1 gets 0x2563EB, e-7 at index 6 gets 0x8018F9. An employee
    // without a photo has an empty address, which passes neither test.
    for (int i = 0; i < roster.size(); ++i) {
        const QString address = textOf(roster.at(i), "photoUrl");
        if (address.endsWith(QStringLiteral(".webp")))
            servePhoto(address, demoWebp(), "image/webp");
        else if (address.startsWith(u'/'))
            servePhoto(address, DemoObjectPhotos::solidPng(120, 120, 0x2563EB + 0x0F1E2D * i),
                       "image/png");
    }
}

void DemoCompanyEmployees::setRoles(const QString& companyId, QJsonArray roles)
{
    m_roles.insert(companyId, std::move(roles));
}

void DemoCompanyEmployees::setEmployees(const QString& companyId, QList<QJsonObject> employees)
{
    m_employees.insert(companyId, std::move(employees));
}

// An unknown company gets a shared empty list, so the returned reference is valid in that case
// too. A reference to a real roster should not be kept across changes to the rosters.
const QList<QJsonObject>& DemoCompanyEmployees::employees(const QString& companyId) const
{
    static const QList<QJsonObject> none;
    const auto found = m_employees.constFind(companyId);
    return found == m_employees.constEnd() ? none : *found;
}

// The pointer leads into the stored list, so writing through it changes the roster itself. Adding
// or removing employees can invalidate it; look the employee up again after that. Null means that
// the company or the id is unknown.
QJsonObject* DemoCompanyEmployees::employee(const QString& companyId, const QString& employeeId)
{
    auto found = m_employees.find(companyId);
    if (found == m_employees.end())
        return nullptr;
    for (QJsonObject& one : *found) {
        if (textOf(one, "id") == employeeId)
            return &one;
    }
    return nullptr;
}

// Turns bare ids into the form the roster stores, taking the description from the company's offer
// and keeping the order of the ids. An id that is not on offer is dropped silently: ["role-gbr",
// "x"] gives one object.
QJsonArray DemoCompanyEmployees::roleObjects(const QString& companyId,
                                             const QJsonArray& roleIds) const
{
    QJsonArray objects;
    for (const QJsonValue& id : roleIds) {
        for (const QJsonValue& role : m_roles.value(companyId)) {
            const QJsonObject offered = role.toObject();
            if (textOf(offered, "id") == id.toString())
                objects.append(QJsonObject{{"roleId", id.toString()},
                                           {"description", textOf(offered, "description")}});
        }
    }
    return objects;
}

CannedReply DemoCompanyEmployees::invite(const ReceivedRequest& request, const DemoCaller& caller)
{
    const QJsonObject body = request.json().toObject();
    const QString email = body.value(QStringLiteral("email")).toString();
    const QString roleId = body.value(QStringLiteral("roleId")).toString();
    // Counted before any check, so refused invitations count as well. After three invitations
    // refuseInvite(2) sets the mark to 5, and the fifth is refused. The initial mark of -1 is
    // never reached, as the count starts at 0 and rises.
    ++m_inviteCount;
    if (m_inviteCount == m_refusedInvite)
        return refusal(400, QStringLiteral("Приглашение отклонено"));
    if (email.trimmed().compare(unknownAddress(), Qt::CaseInsensitive) == 0)
        return refusal(400, QStringLiteral("Пользователь с таким email не найден"));
    if (!demoemployees::offersRole(m_roles.value(caller.companyId), roleId))
        return refusal(400, QStringLiteral("Роль не найдена"));
    // Reached after all the refusals, so a refused invitation is neither recorded nor put on the
    // roster. The address is recorded as it was sent, spaces included, while the roster gets it
    // trimmed.
    m_invitations.append({caller.companyId, email, roleId});
    // The [] creates an empty roster for a company that has none, which lets the first invitation
    // to c-200 start one.
    QList<QJsonObject>& roster = m_employees[caller.companyId];
    QJsonObject* known = nullptr;
    for (QJsonObject& one : roster) {
        if (textOf(one, "email").compare(email.trimmed(), Qt::CaseInsensitive) == 0)
            known = &one;
    }
    if (!known) {
        // Numbering goes on from 1000, so the first newcomer is e-1001 and cannot collide with the
        // demo ids up to e-30.
        roster.append({{"id", QStringLiteral("e-%1").arg(++m_nextId)},
                       {"email", email.trimmed()},
                       {"roles", QJsonArray{}},
                       {"hasAccess", true}});
        // Taken after the append, which may move the list's elements.
        known = &roster.last();
    }
    // The array is copied out, extended and put back below, since value() returns a copy. Someone
    // without a "roles" array, such as e-4 with a single "role", starts from an empty one.
    QJsonArray roles = known->value(QStringLiteral("roles")).toArray();
    for (const QJsonValue& role : roleObjects(caller.companyId, QJsonArray{roleId}))
        roles.append(role);
    known->insert(QStringLiteral("roles"), roles);
    return CannedReply::envelope(QJsonValue::Null);
}

CannedReply DemoCompanyEmployees::roster(const ReceivedRequest& request,
                                         const DemoCaller& caller) const
{
    // The preset reply comes before the company check, so it answers whichever company was asked
    // for.
    if (m_employeesReply)
        return *m_employeesReply;
    const QString asked = request.query.queryItemValue(QStringLiteral("companyId"));
    // A missing parameter reads as an empty string, so a caller whose session has a company is
    // refused without it.
    if (asked != caller.companyId)
        return refusal(403, QStringLiteral("Нет доступа к компании"));
    QJsonArray listed;
    for (const QJsonObject& one : employees(caller.companyId))
        listed.append(one);
    // The port is read per request from the server that install() stored; the roster itself keeps
    // its addresses unchanged.
    return CannedReply::envelope(DemoObjectPhotos::withServedPort(listed, m_server->port()));
}

// "company/employee/<id>/<action>": enable, disable, delete.
CannedReply DemoCompanyEmployees::employeeCall(const ReceivedRequest& request,
                                               const DemoCaller& caller)
{
    // The id and action are taken from the end, so the service prefix may have any depth:
    // ".../employee/e-2/disable" gives "disable" and "e-2".
    const QStringList parts = request.path.split(u'/');
    if (parts.size() < 2)
        return refusal(404, QStringLiteral("Не найдено"));
    const QString action = parts.last();
    const QString employeeId = parts.at(parts.size() - 2);
    QJsonObject* found = employee(caller.companyId, employeeId);
    if (!found)
        return refusal(404, QStringLiteral("Сотрудник не найден"));
    // Comes after the lookup, so an unknown employee is still a 404 while writes are being
    // refused.
    if (m_writeRefusal)
        return refusal(*m_writeRefusal, QStringLiteral("Отказано"));
    if (request.method == "DELETE" && action == QLatin1String("delete")) {
        QList<QJsonObject>& roster = m_employees[caller.companyId];
        // This ends the life of what found points to, so found must not be used from here on. A
        // stored photo of the employee stays in m_photos.
        roster.removeIf(
            [&employeeId](const QJsonObject& one) { return textOf(one, "id") == employeeId; });
        return CannedReply::envelope(QJsonValue::Null);
    }
    if (request.method == "POST" &&
        (action == QLatin1String("enable") || action == QLatin1String("disable"))) {
        // Leaves "hasAccess" as the one access flag. Without this, disabling e-2 would give
        // "hasAccess" false beside "enabled" true.
        for (const char* key : {"enabled", "active", "isActive"})
            found->remove(QLatin1String(key));
        found->insert(QStringLiteral("hasAccess"), action == QLatin1String("enable"));
        return CannedReply::envelope(QJsonValue::Null);
    }
    // Also the answer to a known action with the wrong method, such as DELETE with "enable".
    return refusal(404, QStringLiteral("Не найдено"));
}

// "web/user/employee/<id>/<action>": admin-update, upload.
CannedReply DemoCompanyEmployees::userCall(const ReceivedRequest& request, const DemoCaller& caller)
{
    const QStringList parts = request.path.split(u'/');
    if (parts.size() < 2)
        return refusal(404, QStringLiteral("Не найдено"));
    const QString action = parts.last();
    const QString employeeId = parts.at(parts.size() - 2);
    // update() and upload() use the result of employee() without a null test, so this check has to
    // stay ahead of both.
    if (!employee(caller.companyId, employeeId))
        return refusal(404, QStringLiteral("Сотрудник не найден"));
    if (m_writeRefusal)
        return refusal(*m_writeRefusal, QStringLiteral("Отказано"));
    if (request.method == "PUT" && action == QLatin1String("admin-update"))
        return update(caller.companyId, employeeId, request);
    if (request.method == "POST" && action == QLatin1String("upload"))
        return upload(caller.companyId, employeeId, request);
    return refusal(404, QStringLiteral("Не найдено"));
}

CannedReply DemoCompanyEmployees::update(const QString& companyId, const QString& employeeId,
                                         const ReceivedRequest& request)
{
    const QJsonObject body = request.json().toObject();
    // Recorded before the e-mail check, so updates() also lists a change that is then answered
    // with 409.
    m_updates.append({employeeId, body});
    if (body.contains(QStringLiteral("email"))) {
        const QString email = body.value(QStringLiteral("email")).toString();
        // Runs before anything is stored, so a 409 leaves the employee untouched. The employee's
        // own address is no clash, nor is an empty one, which several people may have; letter case
        // makes no difference.
        for (const QJsonObject& one : employees(companyId)) {
            if (textOf(one, "id") != employeeId && !email.isEmpty() &&
                textOf(one, "email").compare(email, Qt::CaseInsensitive) == 0)
                return refusal(409, QStringLiteral("Email уже используется"));
        }
    }
    QJsonObject* stored = employee(companyId, employeeId);
    // A key that is absent keeps its stored value, while one sent empty overwrites it.
    for (const char* key : {"email", "firstName", "lastName"}) {
        if (body.contains(QLatin1String(key)))
            stored->insert(QLatin1String(key), body.value(QLatin1String(key)));
    }
    // The call says "contactPhone" but the value is stored as "phone". The old "contactPhone",
    // which e-2 has, is removed so that two different numbers cannot stand side by side.
    if (body.contains(QStringLiteral("contactPhone"))) {
        stored->remove(QStringLiteral("contactPhone"));
        stored->insert(QStringLiteral("phone"), body.value(QStringLiteral("contactPhone")));
    }
    // Rebuilt from the stored parts, after the loop above has updated them, so one part is enough:
    // sending "lastName" "Ким" for e-1 gives "Аружан Ким". Trimming drops the space left when a
    // part is missing.
    if (body.contains(QStringLiteral("firstName")) || body.contains(QStringLiteral("lastName")))
        stored->insert(
            QStringLiteral("name"),
            (textOf(*stored, "firstName") + u' ' + textOf(*stored, "lastName")).trimmed());
    // The new list replaces the roles in whichever form they were held; a leftover "role" or
    // "roleId" would contradict it. An empty array takes all roles away, and anything but an array
    // leaves them alone.
    if (body.value(QStringLiteral("roleIds")).isArray()) {
        stored->remove(QStringLiteral("role"));
        stored->remove(QStringLiteral("roleId"));
        stored->remove(QStringLiteral("roleName"));
        stored->insert(QStringLiteral("roles"),
                       roleObjects(companyId, body.value(QStringLiteral("roleIds")).toArray()));
    }
    return CannedReply::envelope(QJsonValue::Null);
}

CannedReply DemoCompanyEmployees::upload(const QString& companyId, const QString& employeeId,
                                         const ReceivedRequest& request)
{
    const std::optional<QList<MultipartPart>> parts = readMultipartForm(request);
    if (!parts)
        return refusal(400, QStringLiteral("Ожидается файл"));
    const MultipartPart* file = nullptr;
    // With several such parts the last one counts. The pointer leads into parts, which lives until
    // the method returns.
    for (const MultipartPart& part : *parts) {
        if (part.isFile && part.name == QLatin1String("file"))
            file = &part;
    }
    if (!file || file->bytes.isEmpty())
        return refusal(400, QStringLiteral("Пустой файл"));
    QJsonObject* stored = employee(companyId, employeeId);
    QString address = textOf(*stored, "photoUrl");
    // The photo keeps its address, as the service's does: only a new revision shows it.
    if (!address.startsWith(u'/')) {
        // Reached when there is no photo yet or its address is on another host. The extension
        // comes from the file name in lower case: "Me.JPG" for e-8 gives
        // "/files/employee-photos/e-8.jpg", and a name without one gives "png".
        const QString kind = QFileInfo(file->fileName).suffix().toLower();
        address = photoPath(employeeId, kind.isEmpty() ? QStringLiteral("png") : kind);
        stored->insert(QStringLiteral("photoUrl"), address);
    }
    // The content type is replaced with the bytes, so it follows the uploaded file even where the
    // kept address ends in another extension.
    servePhoto(address, file->bytes, file->contentType.toLatin1());
    return CannedReply::envelope(QJsonObject{{"url", address}});
}

void DemoCompanyEmployees::servePhoto(const QString& address, const QByteArray& bytes,
                                      const QByteArray& type)
{
    // Has to be read before the insert, which makes the address known in any case. A known address
    // counts as routed, so a replacement does not register a second route.
    const bool routed = m_photos.contains(address);
    m_photos.insert(address, Photo{bytes, type});
    if (!m_server || routed)
        return;
    // The handler looks the photo up by address when asked, so it serves the latest upload rather
    // than the bytes present at registration. It captures this, so the object has to outlive the
    // route. Being signed in is enough; the company is not compared.
    m_server->route("GET", address, [this, address](const ReceivedRequest& request) {
        if (const std::optional<CannedReply> refused = m_identify(request).refusal)
            return *refused;
        const Photo& photo = m_photos[address];
        CannedReply reply;
        reply.status = 200;
        reply.body = photo.bytes;
        return reply.withHeader("Content-Type", photo.contentType);
    });
}

void DemoCompanyEmployees::install(DevServer& server, const DemoAccess& access)
{
    // Both are set before the photos at the end, as servePhoto() adds no route without a server
    // and its handlers call m_identify.
    m_server = &server;
    m_identify = access.identify;
    // Wraps a member function as a route handler that returns the refusal of a caller who is not
    // signed in before the member runs. The parameter is auto because the members differ in type:
    // roster() is const and the others are not.
    const auto gated = [this, access](auto call) {
        return [this, access, call](const ReceivedRequest& request) {
            const DemoCaller caller = access.identify(request);
            if (caller.refusal)
                return *caller.refusal;
            return (this->*call)(request, caller);
        };
    };
    server.route("GET", access.prefix + QStringLiteral("company/employee/invite/roles"),
                 [this, access](const ReceivedRequest& request) {
                     const DemoCaller caller = access.identify(request);
                     if (caller.refusal)
                         return *caller.refusal;
                     // Checked after the sign-in, so a preset reply does not hide the refusal of a
                     // caller who is not signed in.
                     if (m_rolesReply)
                         return *m_rolesReply;
                     return CannedReply::envelope(m_roles.value(caller.companyId));
                 });
    server.route("POST", access.prefix + QStringLiteral("company/employee/invite/existing"),
                 gated(&DemoCompanyEmployees::invite));
    server.route("GET", access.prefix + QStringLiteral("company/employee/by-company"),
                 gated(&DemoCompanyEmployees::roster));
    // Both methods share one handler, which sorts them out by method and action together.
    for (const QByteArray& method : {QByteArray("POST"), QByteArray("DELETE")})
        server.routePrefix(method, access.prefix + QStringLiteral("company/employee/"),
                           gated(&DemoCompanyEmployees::employeeCall));
    for (const QByteArray& method : {QByteArray("PUT"), QByteArray("POST")})
        server.routePrefix(method, access.prefix + QStringLiteral("web/user/employee/"),
                           gated(&DemoCompanyEmployees::userCall));
    // Photos stored before now have no routes, yet servePhoto() would take their addresses as
    // routed. They are therefore set aside and the map is emptied, so that storing them again
    // registers each address.
    const QHash<QString, Photo> photos = m_photos;
    m_photos.clear();
    for (auto it = photos.cbegin(); it != photos.cend(); ++it)
        servePhoto(it.key(), it->bytes, it->contentType);
}

} // namespace zt::dev
