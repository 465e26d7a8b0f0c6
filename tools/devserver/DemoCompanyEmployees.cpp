#include "devserver/DemoCompanyEmployees.h"

#include "devserver/DevServer.h"

#include <QtCore/QJsonObject>

namespace zt::dev {

namespace {

QJsonObject demoRole(const QString& id, const QString& name, const QString& description)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name},
            {QStringLiteral("description"), description}};
}

bool offersRole(const QJsonArray& roles, const QString& roleId)
{
    for (const QJsonValue& role : roles) {
        if (role.toObject().value(QStringLiteral("id")).toString() == roleId)
            return true;
    }
    return false;
}

} // namespace

void DemoCompanyEmployees::addDemoData()
{
    const QJsonArray roles{demoRole(QStringLiteral("role-operator"), QStringLiteral("OPERATOR"),
                                    QStringLiteral("Оператор пульта")),
                           demoRole(QStringLiteral("role-engineer"), QStringLiteral("ENGINEER"),
                                    QStringLiteral("Инженер-монтажник")),
                           demoRole(QStringLiteral("role-gbr"), QStringLiteral("RESPONSE_TEAM"),
                                    QStringLiteral("Группа реагирования (ГБР)")),
                           demoRole(QStringLiteral("role-head"),
                                    QStringLiteral("HEAD_OF_OPERATORS"),
                                    QStringLiteral("Старший оператор"))};
    setRoles(QStringLiteral("c-100"), roles);
    setRoles(QStringLiteral("c-200"), roles);
}

void DemoCompanyEmployees::setRoles(const QString& companyId, QJsonArray roles)
{
    m_roles.insert(companyId, std::move(roles));
}

CannedReply DemoCompanyEmployees::invite(const ReceivedRequest& request, const DemoCaller& caller)
{
    const QJsonObject body = request.json().toObject();
    const QString email = body.value(QStringLiteral("email")).toString();
    const QString roleId = body.value(QStringLiteral("roleId")).toString();
    if (email.trimmed().compare(unknownAddress(), Qt::CaseInsensitive) == 0)
        return CannedReply::envelope(QJsonValue::Undefined, 400,
                                     QStringLiteral("Пользователь с таким email не найден"), 400);
    if (!offersRole(m_roles.value(caller.companyId), roleId))
        return CannedReply::envelope(QJsonValue::Undefined, 400, QStringLiteral("Роль не найдена"),
                                     400);
    m_invitations.append({caller.companyId, email, roleId});
    return CannedReply::envelope(QJsonValue::Null);
}

void DemoCompanyEmployees::install(DevServer& server, const DemoAccess& access)
{
    server.route("GET", access.prefix + QStringLiteral("company/employee/invite/roles"),
                 [this, access](const ReceivedRequest& request) {
                     const DemoCaller caller = access.identify(request);
                     if (caller.refusal)
                         return *caller.refusal;
                     if (m_rolesReply)
                         return *m_rolesReply;
                     return CannedReply::envelope(m_roles.value(caller.companyId));
                 });
    server.route("POST", access.prefix + QStringLiteral("company/employee/invite/existing"),
                 [this, access](const ReceivedRequest& request) {
                     const DemoCaller caller = access.identify(request);
                     if (caller.refusal)
                         return *caller.refusal;
                     return invite(request, caller);
                 });
}

} // namespace zt::dev
